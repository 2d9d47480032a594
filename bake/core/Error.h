#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace bake {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `place` before the text of any error, so that nested calls spell the path to it.
template <class Work>
auto Within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

}  // namespace bake

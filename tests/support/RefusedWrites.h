#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/Files.h"

/// While it lives, the data folder refuses to replace one of its files, as a full or read-only one would, even for a
/// user whom permissions do not stop.
class RefusedWrites {
public:
    RefusedWrites(const std::filesystem::path& folder, std::string_view file) : path_((folder / file).string()) {
        platform::Files::Obstruct(path_, [](std::string_view) {
            throw std::system_error(ENOSPC, std::generic_category(), "the disk is full");
        });
    }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;
    ~RefusedWrites() { Lift(); }

    /// Makes room again.
    void Lift() { platform::Files::Obstruct(path_, {}); }

private:
    std::string path_;
};

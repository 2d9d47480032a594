#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/Files.h"

/// The file's next write waits at its flush until `Release`, and then fails, as on a disk that stalls and then errs;
/// or lands, if so released. A write must come, as `Release` waits for one.
class HeldWrite {
public:
    enum class Ending { Fails, Lands };

    HeldWrite(const std::filesystem::path& folder, std::string_view file) : path_((folder / file).string()) {
        platform::Files::Obstruct(path_, [this, released = released_.get_future().share()](std::string_view text) {
            if (taken_.exchange(true)) return;
            using namespace std::chrono_literals;
            // Should the caller wait for the write, it would wait here for ever; the time out lets it go on and fail.
            const bool inTime = released.wait_for(20s) == std::future_status::ready;
            const bool lands = inTime && released.get() == Ending::Lands;
            sent_.set_value(inTime ? std::string(text) : std::string());
            if (!lands) throw std::system_error(EIO, std::generic_category(), "the disk failed");
        });
    }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;
    ~HeldWrite() {
        if (!isReleased_) Release();
        platform::Files::Obstruct(path_, {});
    }

    /// Lets the write go on to its end, and gives what it sent: nothing if its caller waited for it.
    std::string Release(Ending ending = Ending::Fails) {
        isReleased_ = true;
        released_.set_value(ending);
        using namespace std::chrono_literals;
        auto sent = sent_.get_future();
        return sent.wait_for(20s) == std::future_status::ready ? sent.get() : std::string();
    }

private:
    std::string path_;
    std::promise<Ending> released_;
    std::promise<std::string> sent_;
    std::atomic<bool> taken_ = false;
    bool isReleased_ = false;
};

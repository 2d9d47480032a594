#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <string_view>
#include <system_error>

/// A pipe in the place of a file's draft: the file's next write waits at it until `Release`, and then fails its
/// flush, as on a disk that stalls and then errs. A write must come, as the pipe waits for one.
class HeldWrite {
public:
    HeldWrite(const std::filesystem::path& folder, std::string_view file)
        : draft_(folder / (std::string(file) + ".new")) {
        if (mkfifo(draft_.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), draft_);
        sent_ = std::async(std::launch::async, [this, released = release_.get_future()] {
            using namespace std::chrono_literals;
            // Should the caller wait for the write, it would wait here for ever; the time out lets it go on and fail.
            const bool inTime = released.wait_for(20s) == std::future_status::ready;
            std::ifstream pipe(draft_);
            const std::string text(std::istreambuf_iterator<char>(pipe), {});
            return inTime ? text : std::string();
        });
    }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;
    ~HeldWrite() {
        if (sent_.valid()) Release();
    }

    /// Lets the write go on to its failure, and gives what it sent: nothing if its caller waited for it.
    std::string Release() {
        release_.set_value();
        return sent_.get();
    }

private:
    std::filesystem::path draft_;
    std::promise<void> release_;
    std::future<std::string> sent_;
};

#pragma once

#include <filesystem>
#include <string_view>

namespace playtest {

/// A new empty folder that is removed, with all in it, at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    /// Makes the folders on the way, and returns the file's full path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path path_;
};

}  // namespace playtest

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Writes the file, and makes its folder first.
void WriteFile(const Path& file, std::string_view bytes);

/// Every file in `folder` and below it, relative to it and sorted; none if there is no such folder.
std::vector<std::string> ListFiles(const Path& folder);

/// A new folder under `parent` that is removed with its contents when this goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace bake

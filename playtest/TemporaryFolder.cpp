/*
 * Makes the folder in the system's temporary directory under a name that no other folder has,
 * keeps its path, and deletes the tree when the object ends.
 */
#include "playtest/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace playtest {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tanko-gulpa-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps remove_all from throwing on a filesystem error, as a destructor
    // must not.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::path full = path_ / file;
    std::filesystem::create_directories(full.parent_path());
    // The flush brings a full disk to light here, before the stream closes.
    if (!(std::ofstream(full) << text << std::flush)) throw std::runtime_error("cannot write " + full.string());
    return full;
}

}  // namespace playtest

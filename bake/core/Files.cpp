/*
 * Basic file access for the bake, where failures to read, write or make a scratch folder become
 * exceptions that name the path.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bake/core/Error.h"

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the end.
    out.close();
    if (!out) Fail("cannot write {}", file.string());
}

std::vector<std::string> ListFiles(const Path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory order is unspecified; sorting gives every run the same order of jobs and palettes.
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder(const Path& parent) {
    std::string pattern = (parent / "scratch-XXXXXX").string();
    // Replaces the X's in the string itself, which then holds the real name.
    if (!mkdtemp(pattern.data())) Fail("cannot make a folder in {}", parent.string());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so failures to clean up are dropped.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace bake

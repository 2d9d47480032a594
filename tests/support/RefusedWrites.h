#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// While it lives, the data folder refuses to replace one of its files, as a full or read-only one would.
///
/// A file is written beside itself first and then renamed, so a folder in the way of that draft stops every write,
/// even for a user whom permissions do not stop.
class RefusedWrites {
public:
    RefusedWrites(const std::filesystem::path& folder, std::string_view file)
        : draft_(folder / (std::string(file) + ".new")) {
        std::filesystem::create_directory(draft_);
    }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;
    ~RefusedWrites() { Lift(); }

    /// Makes room again.
    void Lift() { std::filesystem::remove(draft_); }

private:
    std::filesystem::path draft_;
};

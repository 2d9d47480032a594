#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

/// While it lives, a folder is read-only, as a file system mounted so would be: a read-only bind mount of the folder on
/// itself, in a mount namespace of the test's process alone, so that nothing is left mounted when the process ends.
/// Where mounting is not allowed, the folder's permissions stop any user but root; `why` then says why neither could.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        if (Mount()) {
            way_ = Way::Mount;
        } else if (geteuid() != 0) {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
            way_ = Way::Permissions;
        } else {
            why_ = "no read-only file system can be mounted here: " + why_;
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { Lift(); }

    /// Empty when the folder could be made read-only.
    std::string why() const { return way_ == Way::None ? why_ : ""; }

    /// Makes it writable again.
    void Lift() {
        const Way way = std::exchange(way_, Way::None);
        if (way == Way::Mount) umount2(folder_.c_str(), MNT_DETACH);
        if (way == Way::Permissions) {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
    }

private:
    bool Mount() {
        // Once in a namespace of its own, the process stays there; its mounts reach no other.
        static const std::string apartFailure = [] {
            const bool apart =
                unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
            return apart ? std::string() : std::strerror(errno);
        }();
        const char* path = folder_.c_str();
        if (!apartFailure.empty()) {
            why_ = apartFailure;
            return false;
        }
        if (mount(path, path, nullptr, MS_BIND, nullptr) != 0) {
            why_ = std::strerror(errno);
            return false;
        }
        if (mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            why_ = std::strerror(errno);
            umount2(path, MNT_DETACH);
            return false;
        }
        return true;
    }

    enum class Way { None, Mount, Permissions };

    std::filesystem::path folder_;
    Way way_ = Way::None;
    std::string why_;
};

/*
 * Stores each job's files in a folder named by the hash of its inputs. Fetch returns an existing
 * entry at once, or else takes a lock, produces into a scratch folder and renames that into place,
 * so an entry appears only when complete.
 */
#include "bake/core/Cache.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Makes a second run wait for the entry that the first is producing. It only saves work, so failing to lock is no
/// error.
class FileLock {
public:
    // Closing on exec keeps child programs from inheriting the handle and holding the lock.
    explicit FileLock(Path file)
        : file_(std::move(file)), handle_(open(file_.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
        if (handle_ >= 0) flock(handle_, LOCK_EX);
    }
    ~FileLock() {
        unlink(file_.c_str());
        if (handle_ >= 0) close(handle_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    Path file_;
    int handle_;
};

}  // namespace

Cache::Cache(Path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error || access(folder_.c_str(), W_OK) != 0) folder_ = standIn_.emplace().path();
}

Path Cache::DefaultFolder() { return Path(g_get_user_cache_dir()) / "tanko-gulpa" / "bake"; }

std::string Cache::KeyOf(const Job& job) {
    // The length is passed because inputs may hold zero bytes, as a font's do.
    const std::unique_ptr<char, decltype(&g_free)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, job.inputs.data(), std::ssize(job.inputs)), g_free);
    return hash.get();
}

Path Cache::Fetch(const Job& job) const {
    const std::string key = KeyOf(job);
    Path entry = folder_ / key;
    if (fs::exists(entry)) return entry;

    const FileLock lock(folder_ / (key + ".lock"));
    // Another run may have filled the entry while this one waited.
    if (fs::exists(entry)) return entry;

    // Made inside the cache folder, so that the rename stays within one file system. If producing
    // throws, the scratch folder is removed and no entry is left.
    const ScratchFolder scratch(folder_);
    job.produce(scratch.path());
    std::error_code error;
    fs::rename(scratch.path(), entry, error);
    // A failed rename is fine if someone else put the entry there first.
    if (!fs::exists(entry)) throw fs::filesystem_error("cannot fill the cache", entry, error);
    return entry;
}

}  // namespace bake

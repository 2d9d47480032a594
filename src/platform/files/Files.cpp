#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/Worker.h"

namespace platform::Files {
namespace {

constexpr std::size_t maxFileBytes = 16 << 20;
constexpr mode_t onlyTheUser = 0600;
constexpr int keptAside = 3;  ///< Copies of texts from elsewhere, for each name.

std::string dataFolder;

/// The outcome of a write, and what it found in the way.
struct WriteOutcome {
    std::optional<std::string> failure;
    std::string note;

    void Log() const {
        if (!note.empty()) engine::Log::Warning(note);
        if (failure) engine::Log::Warning(*failure);
    }
};

template <class Result>
Result Check(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// An open file whose every operation throws on failure.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : fd_(Check(open(path.c_str(), flags | O_CLOEXEC, onlyTheUser))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(fd_); }

    std::string ReadAll() const {
        std::string text;
        std::array<char, 16384> block{};
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(fd_, block.data(), block.size())))) {
            text.append(block.data(), count);
            if (text.size() > maxFileBytes) throw std::runtime_error("it is too large");
        }
        return text;
    }

    void WriteAll(std::string_view text) const {
        while (!text.empty()) text.remove_prefix(Check(TEMP_FAILURE_RETRY(write(fd_, text.data(), text.size()))));
    }

    /// Whether the file holds exactly `text`.
    bool Holds(std::string_view text) const {
        std::array<char, 16384> block{};
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(fd_, block.data(), block.size())))) {
            const auto size = static_cast<std::size_t>(count);
            if (size > text.size() || text.compare(0, size, block.data(), size) != 0) return false;
            text.remove_prefix(size);
        }
        return text.empty();
    }

    void Sync() const { Check(fsync(fd_)); }
    void MakePrivate(mode_t mode) const { Check(fchmod(fd_, mode)); }

    struct stat Status() const {
        struct stat status {};
        Check(fstat(fd_, &status));
        return status;
    }

private:
    int fd_;
};

/// What stands in the way of the tests' files' writes, by path.
struct Obstacles {
    std::mutex mutex;
    std::map<std::string, Obstacle, std::less<>> byPath;
};

// Never destroyed, as the writer's thread may still meet one while the app ends.
Obstacles& obstacles() {
    static auto* const instance = new Obstacles;
    return *instance;
}

std::string Normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

void MeetObstacle(const std::string& path, std::string_view text) {
    Obstacle obstacle;
    {
        const std::scoped_lock lock(obstacles().mutex);
        if (obstacles().byPath.empty()) return;
        const auto found = obstacles().byPath.find(Normal(path));
        if (found == obstacles().byPath.end()) return;
        obstacle = found->second;
    }
    obstacle(text);
}

/// DRAFT.unreadable, DRAFT.unreadable2, ...: the first free one.
std::string FreeAsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = path + ".unreadable" + (number > 1 ? std::to_string(number) : "");
        struct stat status {};
        if (lstat(aside.c_str(), &status) != 0) return aside;
    }
}

/// Takes away whatever stands where the draft goes: a draft that a crash left, or anything else, which is never opened,
/// as a pipe would hold the writer up and a link would lead the save elsewhere. A folder that holds something is kept
/// beside it. Says what it did, where that is worth a word.
std::string ClearPlace(const std::string& draft) {
    struct stat status {};
    if (lstat(draft.c_str(), &status) != 0) return {};
    if (!S_ISDIR(status.st_mode)) {
        Check(unlink(draft.c_str()));
        return S_ISREG(status.st_mode)
                   ? ""
                   : "Something that was no file stood in the place of " + draft + ": it is removed";
    }
    if (rmdir(draft.c_str()) == 0) return "A folder stood in the place of " + draft + ": it is removed";
    const std::string aside = FreeAsidePath(draft);
    Check(rename(draft.c_str(), aside.c_str()));
    return "A folder stood in the place of " + draft + ": it is kept as " + aside;
}

/// The draft, made afresh and only by this call: never a file that stood there, nor one that a link leads to.
std::unique_ptr<Descriptor> MakeDraft(const std::string& draft, std::string& note) {
    // Something that comes back at once, between the clearing and the making, is given one more try.
    constexpr int tries = 2;
    for (int left = tries;; --left) {
        note = ClearPlace(draft);
        try {
            return std::make_unique<Descriptor>(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || left == 1) throw;
        }
    }
}

/// Writes a draft beside the file, flushes it, puts it in the file's place and flushes the folder.
WriteOutcome WriteAt(const std::string& folder, const std::string& path, std::string_view text) {
    const std::string draft = path + ".new";
    WriteOutcome outcome;
    bool made = false;
    try {
        const auto file = MakeDraft(draft, outcome.note);
        made = true;
        file->WriteAll(text);
        MeetObstacle(path, text);
        file->Sync();
        Check(rename(draft.c_str(), path.c_str()));
        Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        if (made) unlink(draft.c_str());
        outcome.failure = "Cannot write " + path + ": " + error.what();
    }
    return outcome;
}

/// A write that has not begun. A newer one of the same file takes its place and adds its listener.
struct Draft {
    std::string folder, path, text;
    std::vector<std::function<void(bool)>> done;
    int round = 0;  ///< The writer's `round` when it was asked for.
};

/// The thread that writes, from the first write until the platform closes, and what it has left to write.
struct Writer {
    std::mutex mutex;
    std::condition_variable finished;
    std::map<std::string, Draft, std::less<>> waiting;   ///< By path.
    std::map<std::string, int, std::less<>> unfinished;  ///< Writes asked for and not yet made, by path.
    std::unique_ptr<Worker> thread;
    /// Counts the closes that left writes unfinished. What those writes lead to has nobody left to hear it, and the
    /// main thread's queue may be gone by the time the disk lets them end.
    int round = 0;
};

// Never destroyed: a write that the disk never finishes keeps its thread, which must find it there until the app ends.
Writer& writer() {
    static auto* const instance = new Writer;
    return *instance;
}

void WriteWaiting(const std::string& path) {
    Writer& writer = Files::writer();
    Draft draft;
    {
        const std::scoped_lock lock(writer.mutex);
        draft = std::move(writer.waiting.extract(path).mapped());
    }
    auto outcome = WriteAt(draft.folder, draft.path, draft.text);
    {
        const std::scoped_lock lock(writer.mutex);
        if (draft.round == writer.round) {
            engine::MainThread::Post([done = std::move(draft.done), outcome = std::move(outcome)] {
                outcome.Log();
                for (const auto& listener : done) {
                    if (listener) listener(!outcome.failure);
                }
            });
        }
        if (--writer.unfinished[path] == 0) writer.unfinished.erase(path);
    }
    writer.finished.notify_all();
}

/// Waits for the writes of that file that were asked for before.
void Await(const std::string& path) {
    Writer& writer = Files::writer();
    std::unique_lock lock(writer.mutex);
    writer.finished.wait(lock, [&] { return !writer.unfinished.contains(path); });
}

}  // namespace

void SetFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) engine::Log::Warning("Cannot make the data folder " + folder + ": " + error.message());
    dataFolder = folder;
}

std::string Path(std::string_view name) {
    if (dataFolder.empty()) throw std::logic_error("The platform has not been set up");
    return dataFolder + std::string(name);
}

bool Exists(std::string_view name) {
    const std::string path = Path(name);
    Await(path);
    return access(path.c_str(), F_OK) == 0;
}

std::string Read(std::string_view name) {
    const std::string path = Path(name);
    Await(path);
    return ReadPath(path);
}

namespace {

/// Opened to be read without a wait, which only a pipe or a device would make.
constexpr int toRead = O_RDONLY | O_NONBLOCK;

/// Anything but a file in its place, such as a pipe that nothing writes to, would hold the reading up or give no text.
void ExpectFile(const Descriptor& opened) {
    if (!S_ISREG(opened.Status().st_mode)) throw std::runtime_error("it is not a file");
}

}  // namespace

std::string ReadPath(const std::string& path) {
    const Descriptor file(path, toRead);
    ExpectFile(file);
    return file.ReadAll();
}

void ReadOrSetAside(std::string_view name, const std::function<void(const std::string&)>& use) {
    if (!Exists(name)) return;
    try {
        use(Read(name));
    } catch (const std::runtime_error& error) {
        SetAside(name, error.what());
    }
}

bool Write(std::string_view name, std::string_view text) {
    const std::string path = Path(name);
    Await(path);
    const auto outcome = WriteAt(dataFolder, path, text);
    outcome.Log();
    return !outcome.failure;
}

void WriteLater(std::string_view name, std::string text, std::function<void(bool written)> done) {
    Writer& writer = Files::writer();
    const std::string path = Path(name);
    const std::scoped_lock lock(writer.mutex);
    const auto [draft, isNew] =
        writer.waiting.try_emplace(path, Draft{.folder = dataFolder, .path = path, .round = writer.round});
    if (isNew) {
        ++writer.unfinished[path];
        if (!writer.thread) writer.thread = std::make_unique<Worker>();
        writer.thread->Post([path] { WriteWaiting(path); });
    }
    draft->second.text = std::move(text);
    draft->second.done.push_back(std::move(done));
}

void Settle() {
    Writer& writer = Files::writer();
    std::unique_lock lock(writer.mutex);
    writer.finished.wait(lock, [&] { return writer.unfinished.empty(); });
}

bool Settle(std::chrono::milliseconds limit) {
    Writer& writer = Files::writer();
    std::unique_lock lock(writer.mutex);
    return writer.finished.wait_for(lock, limit, [&] { return writer.unfinished.empty(); });
}

bool StopWriting(std::chrono::milliseconds limit) {
    if (!Settle(limit)) {
        const std::scoped_lock lock(writer().mutex);
        for (const auto& [path, count] : writer().unfinished) {
            engine::Log::Warning("The disk has not finished writing " + path + " after " +
                                 std::to_string(limit.count()) + " ms, and leaves the file as it was");
        }
        // The thread stays with what it has left, and ends with the app.
        ++writer().round;
        return false;
    }
    // Taken out first, as its last job may still be on its way out of the lock.
    std::unique_ptr<Worker> thread;
    {
        const std::scoped_lock lock(writer().mutex);
        thread = std::move(writer().thread);
    }
    return true;
}

void Obstruct(std::string_view path, Obstacle obstacle) {
    const std::scoped_lock lock(obstacles().mutex);
    if (obstacle) {
        obstacles().byPath.insert_or_assign(Normal(std::string(path)), std::move(obstacle));
    } else {
        obstacles().byPath.erase(Normal(std::string(path)));
    }
}

void Delete(std::string_view name) {
    const std::string path = Path(name);
    Await(path);
    unlink(path.c_str());
}

namespace {

/// NAME.unreadable, NAME.unreadable2, ...
std::string AsideName(std::string_view name, int number) {
    return std::string(name) + ".unreadable" + (number > 1 ? std::to_string(number) : "");
}

/// The first free one.
std::string AsideName(std::string_view name) {
    int number = 1;
    while (Exists(AsideName(name, number))) ++number;
    return AsideName(name, number);
}

/// Another file that cannot be read is no copy of the text.
bool Holds(const std::string& path, std::string_view text) {
    try {
        const Descriptor file(path, toRead);
        ExpectFile(file);
        return static_cast<std::size_t>(file.Status().st_size) == text.size() && file.Holds(text);
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

bool SetAside(std::string_view name, std::string_view reason) {
    Await(Path(name));
    const std::string aside = AsideName(name);
    const bool moved = rename(Path(name).c_str(), Path(aside).c_str()) == 0;
    engine::Log::Warning("Cannot read " + Path(name) + ": " + std::string(reason) +
                         (moved ? ". It is kept as " + Path(aside) : ""));
    return moved;
}

/// The same text met again, as at every start until the next save replaces it, is kept once. Texts that come from
/// elsewhere could fill the disk, so only the first few are kept.
void KeepAside(std::string_view name, std::string_view text, std::string_view reason) {
    int number = 1;
    for (; Exists(AsideName(name, number)); ++number) {
        if (Holds(Path(AsideName(name, number)), text)) {
            engine::Log::Warning(std::string(reason) + ". It is kept already as " + Path(AsideName(name, number)));
            return;
        }
    }
    if (number > keptAside) {
        engine::Log::Warning(std::string(reason) + ". It is not kept, as " + std::to_string(keptAside) +
                             " other copies are kept already");
        return;
    }
    const std::string aside = AsideName(name, number);
    const bool kept = Write(aside, text);
    engine::Log::Warning(std::string(reason) + (kept ? ". It is kept as " + Path(aside) : ""));
}

bool MakePrivate(std::string_view name) {
    const std::string path = Path(name);
    try {
        // A folder that cannot be written may still hold the file, and one that is private already is left as it is.
        const auto opened = [&] {
            try {
                return std::make_unique<Descriptor>(path, O_RDONLY);
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::no_such_file_or_directory) throw;
                return std::make_unique<Descriptor>(path, O_RDONLY | O_CREAT | O_EXCL);
            }
        }();
        const struct stat status = opened->Status();
        if (S_ISREG(status.st_mode) && (status.st_mode & ~onlyTheUser & 0777) != 0) {
            opened->MakePrivate(status.st_mode & onlyTheUser);
        }
        return true;
    } catch (const std::system_error& error) {
        engine::Log::Warning("Cannot make " + path + " private: " + error.what());
        return Exists(name);
    }
}

}  // namespace platform::Files

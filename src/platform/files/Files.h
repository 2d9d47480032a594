#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

/// The files in the app's data folder, named like "/PlayerData.gdn". Only the user can read them.
namespace platform::Files {

/// Creates the folder if need be. Where it cannot be made, nothing can be read or written in it.
void SetFolder(const std::string& folder);
std::string Path(std::string_view name);

bool Exists(std::string_view name);
/// Throws when the file cannot be read, or is larger than any that the app writes.
std::string Read(std::string_view name);
/// The same for a file anywhere.
std::string ReadPath(const std::string& path);
/// Hands the text of the file, if there is one, to `use`. When either throws, the file is set aside.
void ReadOrSetAside(std::string_view name, const std::function<void(const std::string& text)>& use);

/// Replaces the file in one step, so that a crash leaves the old or the new. A failure is logged.
bool Write(std::string_view name, std::string_view text);
/// The same on the writer's thread, so that the caller does not wait for the disk; `done` then hears through the
/// main-thread queue whether the file was written. A file's writes are made in the order asked: one that has not begun
/// when a newer one is asked for gives way to it, and both hear the newer one's outcome. The other functions here wait
/// for the writes of their file that were asked for before them.
void WriteLater(std::string_view name, std::string text, std::function<void(bool written)> done = {});
/// Waits until every write asked for is made. Their outcomes are in the main-thread queue by then.
void Settle();
/// The same, but for no longer than `limit`. Says whether they were all made.
bool Settle(std::chrono::milliseconds limit);

/// How long quitting, and a screen that waits for a save, give the disk to finish a write before they take it as
/// unfinished: a disk that is merely busy has finished by then, one that hangs may never finish.
constexpr std::chrono::seconds writeWait{10};

/// Settles for no longer than `limit`, and then ends the writer's thread; the next write starts another. The platform
/// does this as it closes, so that quitting waits for the writes and leaves no thread behind. A write that the disk has
/// not finished by then is logged and left to its thread, which ends with the app: its file stays as it was, whole.
/// Says whether every write was made.
bool StopWriting(std::chrono::milliseconds limit = writeWait);
void Delete(std::string_view name);
/// Renames a damaged file, so that it counts as absent but is not lost, and logs why. Says whether it could.
bool SetAside(std::string_view name, std::string_view reason);
/// Keeps damaged text from elsewhere as a damaged file of that name would be kept, once, and logs `reason`. Only the
/// first few such texts of a name are kept.
void KeepAside(std::string_view name, std::string_view text, std::string_view reason);
/// Creates the file when it is missing, and lets only the user read it, for files that another library writes. Says
/// whether it is there; what cannot be changed, as in a read-only folder, is logged and left as it is.
bool MakePrivate(std::string_view name);

/// Stands in the way of a file's writes, for tests of a disk that stalls or fails: it is called with the text on the
/// thread that writes, once the draft holds it and before it is flushed, and may wait, or throw std::system_error to
/// fail the write. By the file's whole path; an empty one takes the obstacle away.
using Obstacle = std::function<void(std::string_view text)>;
void Obstruct(std::string_view path, Obstacle obstacle);

}  // namespace platform::Files

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

/// What weighs in the choice between two copies of a game's save.
struct SaveCopy {
    platform::Ticks stamp = 0;
    /// Its progress was out of its range, and had to be repaired as it was read.
    bool wasRepaired = false;
    /// How far the player has come, compared entry by entry: the first entry that differs says which holds more.
    std::vector<std::int64_t> progress;
    /// A value of it was of the wrong kind, and was left out as it was read; the rest is as it was saved.
    bool lostValues = false;
};

/// Whether a copy of a save, `candidate`, takes the place of the one in use. The later stamp wins, except that:
/// - a stamp of 0 is a copy never saved, which any saved copy replaces; of two such, the one with more progress wins;
/// - a copy that was repaired does not win over one that was not, unless that one's stamp is far ahead (as below)
///   and it holds less progress;
/// - between a copy that lost a value and one that did not, neither wins by its stamp, which may be the value lost:
///   the one with more progress wins, and the one that lost nothing where neither holds more;
/// - a copy stamped more than a day ahead of this device's clock does not win by its stamp over one that is not: the
///   one with more progress wins, and the other where neither does. A clock once set wrong must neither let blank
///   progress undo real progress, nor cost the progress made while it was wrong.
/// `candidateName` names the candidate in the log, as in "Gulpa's progress in the cloud".
bool IsNewerCopy(const SaveCopy& candidate, const SaveCopy& inUse, std::string_view candidateName);

// A record for these has a `lastModified` stamp, a `repairedStamp` and a `leftOutStamp`, a `bool Repair()` that says
// whether progress had to change, and a `std::vector<std::int64_t> TotalProgress() const`.

template <class Record>
SaveCopy CopyOf(const Record& record) {
    return {record.lastModified, record.repairedStamp == record.lastModified, record.TotalProgress(),
            record.leftOutStamp == record.lastModified};
}

template <class Record>
bool IsNewerCopy(const Record& candidate, const Record& inUse, std::string_view candidateName) {
    return IsNewerCopy(CopyOf(candidate), CopyOf(inUse), candidateName);
}

/// Logs that the copy's progress had to be repaired.
void NoteRepaired(std::string_view copyName);

/// Repairs a copy that has just been read, and marks it as repaired where its progress had to change, and as having
/// lost values where `leftOut` says that reading left one out. The marks last until a save gives the copy a new stamp.
template <class Record>
void RepairAsRead(Record& copy, std::string_view copyName, bool leftOut = false) {
    const bool progressChanged = copy.Repair();
    if (leftOut) copy.leftOutStamp = copy.lastModified;
    if (!progressChanged) return;
    copy.repairedStamp = copy.lastModified;
    NoteRepaired(copyName);
}

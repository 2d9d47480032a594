#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/records/Archive.h"

/// What weighs in the choice between two copies of a game's save.
struct SaveCopy {
    platform::Ticks stamp = 0;
    /// Its progress was out of its range, and had to be repaired as it was read.
    bool wasRepaired = false;
    /// How far the player has come, compared entry by entry: the first entry that differs says which holds more.
    std::vector<std::int64_t> progress;
    /// A value of it was of the wrong kind, and was left out as it was read; the rest is as it was saved.
    bool lostValues = false;
    /// Its repair lowered a value, or took one out: it held more than can be reached, and its progress tells nothing.
    bool heldTooMuch = false;
};

/// Whether a copy of a save, `candidate`, takes the place of the one in use. The later stamp wins, except that:
/// - a stamp of 0 is a copy never saved, which any saved copy replaces; of two such, the one with more progress wins;
/// - between a copy that was repaired and one that was not, neither wins by its stamp, which was saved beside values
///   that cannot be trusted: the one with more progress wins, and the one that needed no repair where neither holds
///   more. But a repaired copy that held more than can be reached does not win over one that needed no repair,
///   unless that one's stamp is far ahead (as below) and it holds less progress;
/// - between a copy that lost a value and one that did not, the same, as its stamp may be the value lost: the one
///   with more progress wins, and the one that lost nothing where neither holds more;
/// - a copy stamped more than a day ahead of this device's clock does not win by its stamp over one that is not: the
///   one with more progress wins, and the other where neither does. A clock once set wrong must neither let blank
///   progress undo real progress, nor cost the progress made while it was wrong.
/// `candidateName` names the candidate in the log, as in "Gulpa's progress in the cloud".
bool IsNewerCopy(const SaveCopy& candidate, const SaveCopy& inUse, std::string_view candidateName);

/// Whether `after`, a record's text once repaired, holds less than `before` anywhere: a number or a flag lowered, or a
/// value taken out.
bool HoldsLess(std::string_view before, std::string_view after);

// A record for these has a `lastModified` stamp, a `repairedStamp`, a `loweredStamp`, a `leftOutStamp` and a
// `latestStampSeen`, a `bool Repair()` that says whether progress had to change, and a
// `std::vector<std::int64_t> TotalProgress() const`.

template <class Record>
SaveCopy CopyOf(const Record& record) {
    return {record.lastModified, record.repairedStamp == record.lastModified, record.TotalProgress(),
            record.leftOutStamp == record.lastModified, record.loweredStamp == record.lastModified};
}

template <class Record>
bool IsNewerCopy(const Record& candidate, const Record& inUse, std::string_view candidateName) {
    return IsNewerCopy(CopyOf(candidate), CopyOf(inUse), candidateName);
}

/// Whether `candidate` takes the place of `inUse`, as `IsNewerCopy` says. The copy that is kept remembers the stamp of
/// the other, so that `NextStamp` puts its next save after both: a copy that lost by its progress, or by a stamp
/// ahead of a clock that is behind, must not win back by its stamp the progress made from the one that was kept.
template <class Record>
bool TakesThePlaceOf(Record& candidate, Record& inUse, std::string_view candidateName) {
    const bool takesPlace = IsNewerCopy(candidate, inUse, candidateName);
    Record& kept = takesPlace ? candidate : inUse;
    const Record& other = takesPlace ? inUse : candidate;
    kept.latestStampSeen = std::max({kept.latestStampSeen, other.latestStampSeen, other.lastModified});
    return takesPlace;
}

/// The stamp for the next save of `copy`: now, unless the clock is behind the copy or a copy that it was weighed
/// against.
template <class Record>
platform::Ticks NextStamp(const Record& copy) {
    return platform::Clock::StampAfter(std::max(copy.lastModified, copy.latestStampSeen));
}

/// Logs that the copy's progress had to be repaired.
void NoteRepaired(std::string_view copyName);

/// Repairs a copy that has just been read, and marks it as repaired where its progress had to change, and as having
/// lost values where `leftOut` says that reading left one out. The marks last until a save gives the copy a new stamp.
template <class Record>
void RepairAsRead(Record& copy, std::string_view copyName, bool leftOut = false) {
    const std::string asRead = platform::Serialize(copy, platform::Form::Plain);
    const bool progressChanged = copy.Repair();
    if (leftOut) copy.leftOutStamp = copy.lastModified;
    if (!progressChanged) return;
    copy.repairedStamp = copy.lastModified;
    if (HoldsLess(asRead, platform::Serialize(copy, platform::Form::Plain))) copy.loweredStamp = copy.lastModified;
    NoteRepaired(copyName);
}

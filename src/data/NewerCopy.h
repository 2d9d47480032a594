#pragma once

#include <string_view>

#include "platform/Clock.h"

/// Whether a copy of a save stamped `candidate` takes the place of the one in use, stamped `inUse`. The later stamp
/// wins, but a copy stamped more than a day ahead of this device's clock does not win by its stamp over one that is
/// not: a clock once set wrong must not let blank progress undo real progress. A stamp of 0 is a copy never saved,
/// which any saved copy replaces. `candidateName` names the candidate in the log, as in "Gulpa's progress in the
/// cloud".
bool IsNewerCopy(platform::Ticks candidate, platform::Ticks inUse, std::string_view candidateName);

template <class Record>
bool IsNewerCopy(const Record& candidate, const Record& inUse, std::string_view candidateName) {
    return IsNewerCopy(candidate.lastModified, inUse.lastModified, candidateName);
}

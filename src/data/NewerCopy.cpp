#include "data/NewerCopy.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

using platform::Ticks;

constexpr Ticks aheadAllowed = platform::ticksPerDay;

bool IsFarAhead(Ticks stamp) { return stamp > platform::Clock::Now() + aheadAllowed; }

std::string DateText(Ticks stamp) {
    const auto [year, month, day] = platform::Clock::DateOf(stamp);
    return engine::Padded(year, 4) + "-" + engine::Padded(month, 2) + "-" + engine::Padded(day, 2);
}

}  // namespace

bool IsNewerCopy(Ticks candidate, Ticks inUse, std::string_view candidateName) {
    const bool isLater = inUse < candidate;
    if (candidate == 0 || inUse == 0 || IsFarAhead(candidate) == IsFarAhead(inUse)) return isLater;

    const std::string named(candidateName);
    const std::string ahead = ", more than a day ahead of this device's clock, so ";
    if (isLater) {
        engine::Log::Warning(named + " is dated " + DateText(candidate) + ahead + "the copy in use, dated " +
                             DateText(inUse) + ", is kept");
    } else {
        engine::Log::Warning("The copy in use is dated " + DateText(inUse) + ahead + named + ", dated " +
                             DateText(candidate) + ", takes its place");
    }
    return !isLater;
}

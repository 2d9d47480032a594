/*
 * Turns the system's local time, or the frame count in a simulated run, into ticks, adds the
 * shared test shift, and turns ticks into dates by counting days from firstDay.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Time.h"
#include "platform/Platform.h"

namespace platform::Clock {
namespace {

using namespace std::chrono;

constexpr sys_days firstDay = year(1) / January / 1;

constexpr Ticks TicksOf(sys_days day) { return (day - firstDay).count() * ticksPerDay; }

constexpr Ticks lastMoment = TicksOf(year(10000) / January / 1) - 1;
constexpr Ticks simulationStart = TicksOf(year(2030) / January / 7) + 9 * ticksPerHour;
constexpr int framesPerSecond = 60;

Ticks shift = 0;

Ticks LocalNow() {
    constexpr int nanosecondsPerTick = 100;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm_gmtoff is in seconds east of UTC, with daylight saving included: 7200 at UTC+2.
    const Ticks seconds = static_cast<Ticks>(now.tv_sec) + local.tm_gmtoff;
    return TicksOf(year(1970) / January / 1) + seconds * ticksPerSecond + now.tv_nsec / nanosecondsPerTick;
}

}  // namespace

Ticks Now() {
    if (!IsSimulated()) return LocalNow() + shift;
    // Multiplying before dividing keeps fractions of a second: frame 90 gives 15,000,000 ticks,
    // which is 1.5 s.
    return simulationStart + engine::Time::frame() * ticksPerSecond / framesPerSecond + shift;
}

Date DateOf(Ticks moment) {
    const year_month_day date(firstDay + days(Clamp(moment) / ticksPerDay));
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

Ticks Clamp(Ticks moment) { return std::clamp<Ticks>(moment, 0, lastMoment); }

// When the previous stamp is ahead of the clock, the result is one millisecond past it, so stamps
// keep rising.
Ticks StampAfter(Ticks previous) { return std::max(Now(), Clamp(previous) + ticksPerMillisecond); }

void Shift(Ticks span) { shift += span; }

void ResetShift() { shift = 0; }

}  // namespace platform::Clock

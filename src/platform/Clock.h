#pragma once

#include <cstdint>

namespace platform {

/// A moment, in 100 ns since 1 January of the year 1 in local time; or a span in the same unit. 0 means never.
using Ticks = std::int64_t;

inline constexpr Ticks ticksPerMillisecond = 10'000;
inline constexpr Ticks ticksPerSecond = 1000 * ticksPerMillisecond;
inline constexpr Ticks ticksPerMinute = 60 * ticksPerSecond;
inline constexpr Ticks ticksPerHour = 60 * ticksPerMinute;
inline constexpr Ticks ticksPerDay = 24 * ticksPerHour;

/// The calendar clock. In a simulated run it starts on a fixed morning and moves with the frames.
namespace Clock {

Ticks Now();

/// Midnight of the day that the moment falls in.
constexpr Ticks StartOfDay(Ticks moment) { return moment - moment % ticksPerDay; }

/// A day of the calendar.
struct Date {
    int year;
    int month;  ///< From 1.
    int day;    ///< From 1.
};

Date DateOf(Ticks moment);

/// The nearest moment within the years 1 to 9999, so that differences of stored moments cannot overflow.
Ticks Clamp(Ticks moment);
/// Whether the moment lies within those years, or is 0.
inline bool IsWithinYears(Ticks moment) { return Clamp(moment) == moment; }

/// The stamp for a save that follows `previous`: now, unless the clock has been moved back since.
Ticks StampAfter(Ticks previous);

/// Moves the clock, for tests; `ResetShift` undoes every move so far.
void Shift(Ticks span);
void ResetShift();

}  // namespace Clock
}  // namespace platform

/*
 * Decides which of two copies of a save to use, and whether one record holds less than another.
 * IsNewerCopy goes by the stamps while both copies deserve the same trust; otherwise Weigh
 * decides, mostly by progress, and the choice is logged with its reasons. HoldsLess stands apart
 * and compares the JSON itself.
 */
#include "data/NewerCopy.h"

#include <compare>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/records/Document.h"

namespace {

using platform::Ticks;

constexpr Ticks aheadAllowed = platform::ticksPerDay;

// A stamp exactly a day ahead still passes.
bool IsFarAhead(Ticks stamp) { return stamp > platform::Clock::Now() + aheadAllowed; }

std::string DateText(Ticks stamp) {
    const auto [year, month, day] = platform::Clock::DateOf(stamp);
    return engine::Padded(year, 4) + "-" + engine::Padded(month, 2) + "-" + engine::Padded(day, 2);
}

std::string Described(std::string_view name, const SaveCopy& copy) {
    std::string text = std::string(name) + (copy.stamp == 0 ? " bears no date" : " is dated " + DateText(copy.stamp));
    if (IsFarAhead(copy.stamp)) text += ", more than a day ahead of this device's clock";
    if (copy.wasRepaired) text += ", and had to be repaired as it was read";
    if (copy.heldTooMuch) text += ", as it held more than can be reached";
    if (copy.lostValues) text += ", and lost a value as it was read";
    return text;
}

struct Choice {
    bool takesPlace;
    std::string_view why;
};

/// Between copies that are not alike in whether their stamps can be trusted. A copy that was repaired or lost a value
/// wins by its progress alone, and yields to the one that needed neither where neither holds more; but progress
/// repaired from more than can be reached is no progress that the player made.
Choice Weigh(const SaveCopy& candidate, const SaveCopy& inUse) {
    const auto more = candidate.progress <=> inUse.progress;
    // Here just one copy was repaired, and too much was held. The whole copy wins unless it is
    // dated far ahead and also holds less. With a repaired candidate at 90 and a whole copy in use
    // at 40, the one in use stays; were its stamp far ahead, the candidate would take its place.
    if (candidate.wasRepaired != inUse.wasRepaired && (candidate.heldTooMuch || inUse.heldTooMuch)) {
        const bool candidateIsWhole = inUse.wasRepaired;
        const SaveCopy& whole = candidateIsWhole ? candidate : inUse;
        const bool wholeHoldsLess = candidateIsWhole ? std::is_lt(more) : std::is_gt(more);
        if (!IsFarAhead(whole.stamp) || !wholeHoldsLess) return {candidateIsWhole, "as it needed no repair"};
        return {!candidateIsWhole, "as it holds more progress"};
    }
    if (std::is_neq(more)) return {std::is_gt(more), "as it holds more progress"};
    if (candidate.wasRepaired != inUse.wasRepaired) {
        return {inUse.wasRepaired, "as neither holds more progress, and it needed no repair"};
    }
    if (candidate.lostValues != inUse.lostValues) {
        return {inUse.lostValues, "as neither holds more progress, and it lost no value"};
    }
    // Progress, repairs and losses are equal by now, so the copies differ only in that one is
    // dated far ahead. The other one wins.
    return {!IsFarAhead(candidate.stamp), "as neither holds more progress"};
}

/// As `HoldsLess`, of the trees.
bool TreeHoldsLess(const platform::Json& before, const platform::Json& after) {
    // A value of another kind counts as less, as does a lower number or a true that became false.
    // Text and null fall through to the end, so a changed text is no loss.
    if (before.is_number()) return !after.is_number() || after < before;
    if (before.is_boolean()) return !after.is_boolean() || after < before;
    if (before.is_array()) {
        if (!after.is_array() || after.size() < before.size()) return true;
        // Elements are compared by position, so a reordered list can count as less: [1, 2] against
        // [2, 1] fails at the second place. Elements added at the end do not matter.
        for (std::size_t index = 0; index < before.size(); ++index) {
            if (TreeHoldsLess(before[index], after[index])) return true;
        }
    }
    if (before.is_object()) {
        for (const auto& [name, value] : before.items()) {
            // A name that is gone counts as a loss unless its value was null. Names that only the
            // later tree has are ignored.
            if (!value.is_null() &&
                (!after.is_object() || !after.contains(name) || TreeHoldsLess(value, after[name]))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool HoldsLess(std::string_view before, std::string_view after) {
    return TreeHoldsLess(platform::ParseJson(before), platform::ParseJson(after));
}

void NoteRepaired(std::string_view copyName) {
    engine::Log::Warning(std::string(copyName) + " had values out of their range, which were repaired");
}

bool IsNewerCopy(const SaveCopy& candidate, const SaveCopy& inUse, std::string_view candidateName) {
    // Strictly later, so with equal stamps the copy in use stays.
    const bool isLater = inUse.stamp < candidate.stamp;
    if (candidate.stamp == 0 && inUse.stamp == 0) return candidate.progress > inUse.progress;
    // A stamp that was left out is no sign of a copy never saved.
    const SaveCopy* unsaved = candidate.stamp == 0 ? &candidate : inUse.stamp == 0 ? &inUse : nullptr;
    // Without lost values, a stamp of 0 means that the copy was never saved, and the dated one
    // wins whatever the progress.
    if (unsaved && !unsaved->lostValues) return isLater;
    const bool alike = candidate.wasRepaired == inUse.wasRepaired && candidate.lostValues == inUse.lostValues &&
                       IsFarAhead(candidate.stamp) == IsFarAhead(inUse.stamp);
    // Equal doubts cancel out: even when both are dated far ahead, the later stamp decides.
    if (alike) return isLater;

    const auto [takesPlace, why] = Weigh(candidate, inUse);
    const std::string named(candidateName);
    engine::Log::Warning(Described(named, candidate) + "; " + Described("the copy in use", inUse) + "; so " +
                         (takesPlace ? named + " takes its place, " : "the copy in use is kept, ") + std::string(why));
    return takesPlace;
}

/*
 * Repeats a level's attempt until it is won or five tries are spent, then prints the result with
 * the last try's seconds.
 */
#include "playtest/Campaign.h"

#include <fmt/format.h>

#include <cstdio>

namespace playtest {

bool PlayLevel(std::string_view name, const std::function<Attempt(int number)>& attempt) {
    constexpr int mostTries = 5;
    Attempt last;
    int tries = 0;
    while (!last.won && tries < mostTries) last = attempt(++tries);
    fmt::print("{} {} {:.0f} {}\n", name, last.won ? "won" : "lost", last.seconds, tries);
    std::fflush(stdout);
    return last.won;
}

}  // namespace playtest

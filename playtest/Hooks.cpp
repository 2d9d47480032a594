/*
 * Builds the table of hooks once, on first use, by passing one object through five Add functions.
 */
#include "playtest/Hooks.h"

namespace playtest {

const Hooks& hooks() {
    static const Hooks all = [] {
        Hooks hooks;
        AddBasicSteps(hooks);
        AddServiceHooks(hooks);
        AddConfigChecks(hooks);
        AddTankoHooks(hooks);
        AddGulpaHooks(hooks);
        return hooks;
    }();
    return all;
}

}  // namespace playtest

/*
 * Passes a component's requests on to Lifecycle and Routines, which keep the state and make the
 * callbacks.
 */
#include "engine/scene/Component.h"

#include "engine/content/Schema.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Takes its parameters by value, so that they live in the coroutine's frame after the caller has
// returned.
Routine WaitThen(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::Describe(Schema<Component>& schema) { schema.Field<&Component::enabled_>("enabled"); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Disabling does not stop the component's routines.
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(WaitThen(seconds, std::move(action)));
}

void Component::StopAllRoutines() { Routines::StopAll(*this); }

}  // namespace engine

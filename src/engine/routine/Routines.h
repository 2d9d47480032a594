#pragma once

#include "engine/routine/Routine.h"

namespace engine {

class Component;

/// Keeps the started routines, and resumes them in the order they were started.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineState& state);
    static void StopAll(Component& owner);
    static void Run();
    static void Reset();

private:
    static void Resume(RoutineState& state);
};

}  // namespace engine

/*
 * Registers the managers and testing controllers of both games with the engine in one call, along
 * with StillSaving, which stands outside either game's namespace.
 */
#include "data/Components.h"

#include "data/StillSaving.h"
#include "data/gulpa/GameManager.h"
#include "data/gulpa/RandomSoundLoopController.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"

void RegisterDataComponents() {
    engine::Register<Tanko::GameManager, Tanko::TestingController, StillSaving>();
    engine::Register<Gulpa::GameManager, Gulpa::AudioManager, Gulpa::TimeManager, Gulpa::RandomSoundLoopController,
                     Gulpa::TestingController, Gulpa::DebugLogController>();
}

#include "data/gulpa/RandomSoundLoopController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace Gulpa {

void RandomSoundLoopController::Describe(engine::Schema<RandomSoundLoopController>& schema) {
    ENGINE_FIELDS(schema, audioSource, soundList);
}

void RandomSoundLoopController::OnFrame() {
    if (!audioSource->isPlaying() && !soundList.empty()) audioSource->PlayOneShot(engine::Random::Pick(soundList));
}

}  // namespace Gulpa

#include "data/gulpa/RandomSoundLoopController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace Gulpa {

void RandomSoundLoopController::Describe(engine::Schema<RandomSoundLoopController>& schema) {
    ENGINE_FIELDS(schema, audioSource, soundList);
}

void RandomSoundLoopController::OnFrame() {
    if (audioSource->isPlaying() || soundList.empty()) return;
    // As the source's clip, since a one-shot does not count as playing.
    audioSource->clip = engine::Random::Pick(soundList);
    audioSource->Play();
}

}  // namespace Gulpa

#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace Gulpa {

/// Keeps a sound source busy with random clips, for ambience.
class RandomSoundLoopController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Sound> soundList;

    static void Describe(engine::Schema<RandomSoundLoopController>& schema);

protected:
    void OnFrame() override;
};

}  // namespace Gulpa

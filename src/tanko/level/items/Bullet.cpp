/*
 * Gives the flash of a shot its look and removes it after `time` seconds.
 */
#include "tanko/level/items/Bullet.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace Tanko {

void Bullet::Describe(Schema<Bullet>& schema) { ENGINE_FIELDS(schema, damgePerShot, damgeUpPerLevel, time, level); }

std::vector<float> Bullet::GetParameter() const {
    return {static_cast<float>(damgePerShot), static_cast<float>(damgeUpPerLevel)};
}

void Bullet::OnFirstFrame() {
    // The top guns flash in the colours of the lower ones.
    constexpr int firstMixedLevel = 9;
    constexpr int mixedLooks = 8;
    // Level 8 is passed on unchanged; from level 9 on, each flash draws its look at random when it
    // appears.
    Get<engine::Animator>()->SetInt("Level", level < firstMixedLevel ? level : engine::Random::Int(0, mixedLooks));
    object().DestroyAfter(time);
}

}  // namespace Tanko

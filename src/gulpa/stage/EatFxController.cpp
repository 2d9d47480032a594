/*
 * Shows a randomly picked sprite from the group that belongs to the prey's level.
 */
#include "gulpa/stage/EatFxController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace Gulpa {

using namespace engine;

void EatFxController::Describe(Schema<EatFxController>& schema) {
    schema.Extends<AutoDestroyGameObject>();
    ENGINE_FIELDS(schema, eatFxSprites);
}

void EatFxController::SetSprite(int eatedFishLv) {
    constexpr int placesPerLevel = 4, picturesPerLevel = 3, lastPicture = 15;
    // Level 2 starts at index 4; level 5 would start at 16, so it is held at 15.
    const int picture = placesPerLevel * (eatedFishLv - 1) + Random::Int(0, picturesPerLevel);
    spriteRenderer->sprite = eatFxSprites.at(std::min(picture, lastPicture));
}

}  // namespace Gulpa

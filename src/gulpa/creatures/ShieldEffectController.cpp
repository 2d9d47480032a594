/*
 * Waits for emissionTime to pass and then creates a sparkle in every unpaused frame, scattered
 * around sparklePos. The timer is not reset, so the wait happens once for each component.
 */
#include "gulpa/creatures/ShieldEffectController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/stage/AutoDestroyGameObject.h"

namespace Gulpa {

using namespace engine;

void ShieldEffectController::Describe(Schema<ShieldEffectController>& schema) {
    ENGINE_FIELDS(schema, sparklePrefab, sparkleSprite, sparklePos, sparkleContainer, sparkleScale, sparkleOrder,
                  sparkleMinSize, sparkleMaxSize, emissionTime, emissionOffset);
}

void ShieldEffectController::OnFrame() {
    // Frames go on while the game is paused, but sparkles would not fade.
    if (Time::delta() <= 0) return;
    currentEmissionTime += Time::delta();
    if (currentEmissionTime >= emissionTime) CreateSparkle();
}

void ShieldEffectController::CreateSparkle() {
    constexpr float longestStay = 0.3F;
    const float ownScale = object().localScale().x;
    // Scatter grows with the shield: scale 2, sparkleScale 1 and an offset of 0.03 give up to 0.06
    // on each axis.
    const float reach = ownScale * sparkleScale * emissionOffset;
    const Vec2 scatter{Random::Float(-reach, reach), Random::Float(-reach, reach)};
    Object& sparkle = Instantiate(sparklePrefab, sparklePos->position() + scatter, sparkleContainer);
    sparkle.SetLocalScale(Random::Float(sparkleMinSize, sparkleMaxSize) * sparkleScale);
    // The time also follows the object's scale, up to 0.6 at scale 2, while the sparkle's size
    // above depends on sparkleScale alone. The prefab needs both this component and a
    // SpriteRenderer.
    sparkle.Get<AutoDestroyGameObject>()->Init(Random::Float(0, longestStay) * ownScale);
    const auto picture = sparkle.Get<SpriteRenderer>();
    picture->order = sparkleOrder;
    picture->sprite = Random::Pick(sparkleSprite);
}

}  // namespace Gulpa

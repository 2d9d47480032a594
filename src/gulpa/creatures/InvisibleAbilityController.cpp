/*
 * Hides the fish for a time: the start tells the fish and the stage and fades the sprite to half
 * alpha, and the end takes the ability off the stage again and fades the sprite back to 1.
 */
#include "gulpa/creatures/InvisibleAbilityController.h"

#include "engine/content/Schema.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

using namespace engine;

void InvisibleAbilityController::Describe(Schema<InvisibleAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, invisibleClip, invisibleOffClip, vanishEffect);
}

bool InvisibleAbilityController::StartAbility(float abilityDuration, const ParameterRows&, int level) {
    constexpr float faintAlpha = 0.5F;
    if (!ActiveAbility(level, abilityDuration)) return false;
    fish().Invisible_Start(abilityDuration);
    vanishEffect->Play();
    PlaySound(invisibleClip);
    Start(ChangeColorEffect(faintAlpha));
    Stage().AddCurrentAbility(abilityName);
    return true;
}

void InvisibleAbilityController::EndAbility() {
    PlaySound(invisibleOffClip);
    DisableAbility();
    Stage().RemoveCurrentAbility(abilityName);
    Start(ChangeColorEffect(1));
}

Routine InvisibleAbilityController::ChangeColorEffect(float value) {
    constexpr float fadeTime = 2;
    const Ref<SpriteRenderer> fishRenderer = fish().spriteRenderer;
    targetAlpha = value;
    for (float time = 0; time < fadeTime; time += Time::delta()) {
        // Each step starts from the alpha of the last, so the fade runs ahead of a straight line:
        // from 1 towards 0.5, a share of 0.25 gives 0.875, and the next step goes on from there.
        fishRenderer->color.a = Lerp(fishRenderer->color.a, targetAlpha, time / fadeTime);
        co_await NextFrame();
    }
    // The last share is below 1, so the exact value is set here.
    fishRenderer->color.a = targetAlpha;
}

}  // namespace Gulpa

#pragma once

#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/AutoFollowGameObject.h"

namespace Gulpa {

/// A thought bubble over the player's fish, with its next prey or a word of thanks in it.
class YummyBubbleController : public AutoFollowGameObject {
public:
    engine::Ref<engine::SpriteRenderer> yummyBubbleSprite, yummyFishSprite;

    static void Describe(engine::Schema<YummyBubbleController>& schema);

    void Init() override;
    void ShowYummyFish(engine::Sprite newSprite, const engine::Material& newMaterial);
    void ShowWatchedAdBubble(engine::Sprite thankYouTextSprite, float duration);
    void HideBubble();

private:
    engine::Routine YummyFishEffect(engine::Sprite newSprite, engine::Material newMaterial, float displayDuration);
    void SetVisibility(float share);
};

}  // namespace Gulpa

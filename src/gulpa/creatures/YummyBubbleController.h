#pragma once

#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/AutoFollowGameObject.h"

namespace Gulpa {

/// The thought bubble over the player's fish.
class YummyBubbleController : public AutoFollowGameObject {
public:
    void HideBubble() {}
    void ShowYummyFish(engine::Sprite, const engine::Material&) {}
    void ShowWatchedAdBubble(engine::Sprite, float) {}
};

}  // namespace Gulpa

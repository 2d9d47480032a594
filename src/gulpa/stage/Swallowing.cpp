/*
 * Runs one step a frame for about a tenth of a second, moving and shrinking an object together.
 */
#include "gulpa/stage/Swallowing.h"

#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

Routine Swallow(Ref<Object> prey, Ref<Collider> mouth) {
    constexpr float duration = 0.1F;
    const Vec2 start = prey->position();
    const float size = prey->localScale().x;
    Instantiate(Prefabs().GetEatBubbleEffectPrefab(), start);
    for (float left = duration; left > 0; left -= Time::delta()) {
        // The weight falls from 1 towards 0, so 0.05 s before the end the prey is halfway.
        if (mouth) prey->SetPosition(Lerp(mouth->bounds().center(), start, left / duration));
        prey->SetLocalScale(size * left / duration);
        co_await NextFrame();
    }
}

}  // namespace Gulpa

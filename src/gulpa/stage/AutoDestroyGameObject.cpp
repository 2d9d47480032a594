/*
 * Brings an object in, holds it for a while, takes it out and destroys it. One share from 0 to 1
 * drives scale and opacity, and flags choose which of them changes in each phase.
 */
#include "gulpa/stage/AutoDestroyGameObject.h"

#include "engine/content/Schema.h"
#include "engine/render/Particles.h"

namespace Gulpa {

using namespace engine;

void AutoDestroyGameObject::Describe(Schema<AutoDestroyGameObject>& schema) {
    ENGINE_FIELDS(schema, autoDestroyDuration, startDuration, endDuration, changeScale_Start, changeScale_End,
                  changeColor_Start, changeColor_End);
    ENGINE_OPTIONAL(schema, spriteRenderer);
}

void AutoDestroyGameObject::OnCreate() {
    // Without a fade-in the sprite stays invisible until the start phase is over.
    if (spriteRenderer) spriteRenderer->color = Color::White().WithAlpha(0);
}

void AutoDestroyGameObject::LetGo() {
    for (const auto& particles : object().GetAllInChildren<Particles>()) particles->Stop();
    SetEnabled(true);
    // Without a parent, the object no longer goes when its former owner is destroyed.
    object().SetParent({});
}

Routine AutoDestroyGameObject::Effect() {
    // Read before the first change, as each share is taken of the full size.
    const Vec2 fullScale = object().localScale();
    const auto show = [&](float share, bool scale, bool fade) {
        if (scale) object().SetLocalScale(fullScale * share);
        if (fade && spriteRenderer) spriteRenderer->color = Color::White().WithAlpha(share);
    };
    // With a duration of 0.5 and 0.1 left, the share is 0.8. A duration of 0 skips the loop and
    // its division.
    for (float left = startDuration; left > 0; left -= Time::delta()) {
        show(1 - left / startDuration, changeScale_Start, changeColor_Start);
        co_await NextFrame();
    }
    // The loop stops short of a full share, so full size and opacity are set here whatever the
    // flags say.
    show(1, true, true);
    if (autoDestroyDuration > 0) co_await Seconds(autoDestroyDuration);
    for (float left = endDuration; left > 0; left -= Time::delta()) {
        show(left / endDuration, changeScale_End, changeColor_End);
        co_await NextFrame();
    }
    object().Destroy();
}

}  // namespace Gulpa

/*
 * Holds a warning sign at one side of the view, level with the fish it announces, flashes it and
 * then destroys it. ShowAlert works out the offset and starts the routine that does the rest.
 */
#include "gulpa/creatures/AlertController.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "gulpa/creatures/Motion.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using namespace engine;

void AlertController::Describe(Schema<AlertController>& schema) { ENGINE_FIELDS(schema, alertClip); }

void AlertController::ShowAlert(Ref<Object> cameraTransform, float cameraOffset, Ref<Object> fishTransform,
                                bool isLeftAlert) {
    // Half the sign's width is taken off so that it stays inside the edge: 9 with a sign 2 wide
    // gives 8.
    const float offset = cameraOffset - Get<BoxCollider>()->size.x / 2;
    Start(FlashEffect(cameraTransform, isLeftAlert ? -offset : offset, fishTransform));
    PlaySound(alertClip);
}

Routine AlertController::FlashEffect(Ref<Object> camera, float offset, Ref<Object> fish) {
    constexpr int fades = 6;
    constexpr float fadeTime = 0.5F;
    co_await Ramp(fades * fadeTime, [&](float t) {
        // A triangle wave: alpha is 0 at t = 0, 1 at 1/6 and 0 again at 1/3, which makes three
        // flashes in three seconds.
        Get<SpriteRenderer>()->color.a = 1 - std::abs(std::fmod(t * fades, 2.0F) - 1);
        // Follows both each frame; if either is gone, the sign keeps its last place and goes on
        // fading.
        if (camera && fish) SetPosition({camera->position().x + offset, fish->position().y});
    });
    object().Destroy();
}

}  // namespace Gulpa

/*
 * Small self-contained behaviours cover dragging, a floor shadow, timed removal and an animated
 * button. The button's effects all drive the same object scale, so its tweens are killed before
 * another one takes over.
 */
#include "tanko/level/Behaviours.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Pointer.h"
#include "tanko/level/GamePlayController.h"

namespace Tanko {
namespace {

using engine::Tween;

constexpr float popSeconds = 0.35F;
constexpr float wobbleSeconds = 1.5F;
const Vec2 wobbleScale{1.1F, 0.9F};

}  // namespace

void DraggableObject::OnFrame() {
    const Vec2 pointer = engine::Input::pointerWorldPosition();
    if (engine::Input::pointerWentDown()) held_ = Get<Collider>()->Contains(pointer);
    held_ = held_ && engine::Input::pointerHeld();
    // Instance is tested first because Tank() needs a running tank, and dragging also works
    // without one.
    const bool inBattle = GamePlayController::Instance && Tank().currentMode == Mode::Battle;
    if (held_ && !inBattle && !engine::Ui::selected()) SetPosition(pointer);
}

void Shadow::OnFirstFrame() { yValue = Tank().tank_minY; }

void AutoDestroyEffect::Describe(Schema<AutoDestroyEffect>& schema) { ENGINE_FIELDS(schema, time); }

void BubbleButtonEffect::Describe(Schema<BubbleButtonEffect>& schema) { ENGINE_HANDLERS(schema, ClickEffect); }

void BubbleButtonEffect::OnEnable() {
    // The endless wobble starts only after the swelling has finished, so the two never compete for
    // the scale.
    Tween::Scale(object(), {1, 1}, popSeconds).OnComplete([this] {
        Tween::Scale(object(), wobbleScale, wobbleSeconds).With(engine::Ease::InOutSine).Loops(Tween::forever, true);
    });
}

void BubbleButtonEffect::OnDisable() {
    // The wobble loops forever and would go on changing the scale after the reset to 0.
    Tween::KillAll(object());
    object().SetLocalScale(0);
}

void BubbleButtonEffect::ClickEffect() {
    Tween::KillAll(object());
    Tween::Scale(object(), {0, 0}, popSeconds);
}

}  // namespace Tanko

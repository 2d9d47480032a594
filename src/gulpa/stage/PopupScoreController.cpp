/*
 * Flies a signed number to a target and adds it to the score on arrival.
 */
#include "gulpa/stage/PopupScoreController.h"

#include "engine/content/Schema.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void PopupScoreController::Describe(Schema<PopupScoreController>& schema) {
    ENGINE_FIELDS(schema, scoreText, moveSpeed);
}

void PopupScoreController::Init(int value, Ref<Object> target) {
    constexpr Color lossColor{1, 0.2F, 0, 0.8F};
    scoreText->color = value < 0 ? lossColor : Color::White();
    scoreText->text = (value < 0 ? "" : "+") + std::to_string(value);
    Start(Move(value, target));
}

// The target is followed as it moves, so it must exist until the number arrives. With whole at 4
// and left at 2 the scale is 1.25. A start within 0.2 skips the loop, and with it a division by
// zero.
Routine PopupScoreController::Move(int value, Ref<Object> target) {
    constexpr float arrived = 0.2F;
    constexpr float growthAtStart = 0.5F;  // It shrinks to its own size on the way.
    const float whole = Distance(position(), target->position());
    for (float left = whole; left > arrived; left = Distance(position(), target->position())) {
        object().SetLocalScale(1 + growthAtStart * left / whole);
        SetPosition(MoveTowards(position(), target->position(), moveSpeed * Time::delta()));
        co_await NextFrame();
    }
    Stage().UpdateScore(value);
    object().Destroy();
}

}  // namespace Gulpa

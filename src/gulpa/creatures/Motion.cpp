/*
 * Advances fades, bobbing and drifting by one frame at a time, so each relies on being called or
 * resumed every frame.
 */
#include "gulpa/creatures/Motion.h"

namespace Gulpa {

using namespace engine;

// With zero seconds the loop is skipped, so nothing is divided by zero and `apply` gets just the
// final 1.
Routine Ramp(float seconds, std::function<void(float)> apply) {
    for (float time = 0; time < seconds; time += Time::delta()) {
        apply(time / seconds);
        co_await NextFrame();
    }
    apply(1);
}

void Bob::Step(float rise, float fall, float highest, float lowest) {
    offsetY += swimUp ? rise : -fall;
    // Turns only after reaching a limit, so the offset can overshoot by up to one step.
    swimUp = swimUp ? offsetY < highest : offsetY <= lowest;
}

void Drift::SetTargetPos(Vec2 newPos) {
    targetPos_ = newPos;
    moveToTarget_ = true;
}

float Drift::GetSpeedChangeValue(Vec2 from) const {
    const float distance = Distance(from, targetPos_);
    return distance < closeEnough_ ? 0 : std::min(1.0F, distance / maxDistance);
}

void Drift::Move(Object& object, float speed, float maxOffsetY) {
    if (!moveToTarget_) {
        bob_.Step(deltaSpeed * Time::delta(), maxOffsetY);
        object.SetY(originalY_ + bob_.offsetY);
    } else if (const float pace = GetSpeedChangeValue(object.position()); pace > 0) {
        object.SetPosition(MoveTowards(object.position(), targetPos_, speed * pace * Time::delta()));
    } else {
        // Taking the bob's offset out avoids a jump: arriving at 2 with offset 0.05 stores 1.95,
        // and bobbing resumes from 2.
        originalY_ = object.position().y - bob_.offsetY;
        moveToTarget_ = false;
    }
}

}  // namespace Gulpa

/*
 * Bobs a letter about the height it had at creation, one fixed step per frame, until it is burst.
 */
#include "gulpa/creatures/BubbleLetterController.h"

#include "engine/animation/Animator.h"

namespace Gulpa {

void BubbleLetterController::OnEnable() {
    // A letter that is shown again starts a fresh bob about the same originalY_.
    bob_ = {};
    Place();
}

void BubbleLetterController::OnFrame() {
    constexpr float stepPerFrame = 1, reach = 25;  // Interface units.
    bob_.Step(stepPerFrame, reach);
    Place();
}

void BubbleLetterController::Place() {
    object().SetAnchoredPosition({object().anchoredPosition().x, originalY_ + bob_.offsetY});
}

void BubbleLetterController::DisableBubble() {
    constexpr float burstTime = 0.8F;
    Get<engine::Animator>()->SetTrigger("Disable");
    After(burstTime, [this] { object().SetActive(false); });
}

}  // namespace Gulpa

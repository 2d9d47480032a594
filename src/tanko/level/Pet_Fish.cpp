/*
 * Gives pets their common life: set-up, wandering, turning, leaving the tank and the damage buff.
 * A routine picks a new direction at intervals, Steer stores it and turns the pet, and each
 * physics step turns it into velocity. Test parameters are applied in OnCreate, so the upgrade and
 * the wandering that begin on the first frame already use them.
 */
#include "tanko/level/Pet_Fish.h"

#include "data/tanko/GameData.h"
#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "tanko/level/Behaviours.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Kavim.h"

namespace Tanko {

void Pet_Fish::Describe(Schema<Pet_Fish>& schema) {
    ENGINE_FIELDS(schema, petName, speed, timeChangedVelocity, isUpgraded);
    ENGINE_OPTIONAL(schema, movrikSkillAni);
}

void Pet_Fish::OnCreate() {
    myBody = Get<engine::Body>();
    myAni = object().GetInChildren<engine::Animator>();
    if (TestingController::instance) ChangeParameter();
    isVirtualMode = GamePlayHelper::IsPocketMode();
}

void Pet_Fish::ChangeParameter() {
    const Parameters& values = TestingController::instance->testingData->GetParameter(petName);
    if (!values.empty()) SetParameter(values);
}

void Pet_Fish::OnFirstFrame() {
    DecideUpgrade();
    Start(ChangedMovement(timeChangedVelocity));
}

void Pet_Fish::DecideUpgrade() {
    const auto shifter = Tank().FindPet<Kavim>();
    // The player must own the upgrade and, if there is a Kavim in the tank, it must agree as well.
    isUpgraded =
        GameData::playerData->upgradePet.at(engine::Index(petName)) && (!shifter || shifter->IsUpgradeable(object()));
    myAni->SetBool("IsUpgraded", isUpgraded);
}

void Pet_Fish::OnDestroy() {
    // A pet that goes with its whole scene was not singled out, and has nothing to take back.
    if (!object().isDoomed() || !GamePlayController::Instance) return;
    // Leaves the container before the hook runs, so that a search of the container there no longer
    // finds this pet.
    object().SetParent({});
    OnLeftTank();
}

// The interval is copied at the start; a later change of timeChangedVelocity does not reach a
// running routine. A busy pet skips its turn and is asked again after the same wait.
Routine Pet_Fish::ChangedMovement(float time) {
    for (;;) {
        if (!IsBusy()) SteerAtRandom();
        co_await engine::Seconds(time);
    }
}

// The direction is not brought to length 1, so the pace varies too: from standing still up to
// about 1.4 times speed when both parts are 1.
void Pet_Fish::SteerAtRandom() { Steer({engine::Random::Float(-1, 1), engine::Random::Float(-1, 1)}); }

void Pet_Fish::Movement() { myBody->velocity = FishMovement * speed; }

void Pet_Fish::_UpdateScale(float tempX) {
    // Turns only when x changes sign or touches zero: from 0.5 to -0.2 the product is -0.1 and
    // Face is asked, from 0.5 to 0.2 it is not. Face then decides whether the picture has to be
    // mirrored.
    if (FishMovement.x * tempX <= 0 && GamePlayHelper::Face(object(), FishMovement.x)) myAni->SetTrigger("Rotate");
}

bool Pet_Fish::TouchEbrunPunch() { return kavim ? kavim->TouchEbrunPunch() : AnswerPunch(); }

void Pet_Fish::TouchIfOverlapping(const Object& other) {
    const auto collider = other.Get<Collider>();
    if (collider && collider->IsTouching(*Get<Collider>())) OnTriggerBegin(*collider);
}

void Pet_Fish::Hold(bool& flag, float seconds) {
    flag = true;
    // Clears the caller's own flag through the reference, so a local variable would not do.
    After(seconds, [&flag] { flag = false; });
}

Routine Pet_Fish::CountDown(float& remaining) {
    // Waits at least one frame, even with nothing left. Since `remaining` is shared, CutShort can
    // set it to zero and the wait ends on the next frame.
    do {
        co_await engine::NextFrame();
        remaining -= Time::delta();
    } while (remaining > 0);
}

Tunable Pet_Fish::DragSwitch() {
    return Tunable::Switch([this] {
        if (!Get<DraggableObject>()) object().Add<DraggableObject>();
    });
}

bool Pet_Fish::MovrikBuff(Sound skillClip, float damageChange) {
    if (!movrikSkillAni) return false;
    // A buff above 1 is still running: it is neither replaced nor stacked, yet the answer is true
    // because the pet can be buffed. A change of 1.5 turns 100 damage into 150.
    if (movrikBuff > 1) return true;
    movrikBuff = damageChange;
    GamePlayHelper::PlaySound(skillClip);
    movrikSkillAni->SetBool("IsActive", true);
    return true;
}

void Pet_Fish::StopMovrikBuff() {
    if (!movrikSkillAni) return;
    movrikBuff = 1;
    movrikSkillAni->SetBool("IsActive", false);
}

}  // namespace Tanko

#include "tanko/level/Pet_Fish.h"

#include "data/tanko/GameData.h"
#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Kavim.h"

namespace Tanko {

void Pet_Fish::Describe(Schema<Pet_Fish>& schema) {
    ENGINE_FIELDS(schema, petName, speed, timeChangedVelocity, isUpgraded);
    ENGINE_OPTIONAL(schema, movrikSkillAni);
}

void Pet_Fish::OnCreate() {
    if (TestingController::instance) ChangeParameter();
    isVirtualMode = GamePlayHelper::IsPocketMode();
}

void Pet_Fish::ChangeParameter() {
    const Parameters& values = TestingController::instance->testingData->GetParameter(petName);
    if (!values.empty()) SetParameter(values);
}

void Pet_Fish::OnFirstFrame() {
    myBody = Get<engine::Body>();
    myAni = Get<engine::Animator>();
    isUpgraded = GameData::playerData->upgradePet.at(engine::Index(petName));
    if (const auto shifter = Tank().FindPet<Kavim>(); isUpgraded && shifter) {
        isUpgraded = shifter->IsUpgradeable(object());
    }
    Start(ChangedMovement(timeChangedVelocity));
}

Routine Pet_Fish::ChangedMovement(float time) {
    for (;;) {
        const float tempX = FishMovement.x;
        FishMovement = {engine::Random::Float(-1, 1), engine::Random::Float(-1, 1)};
        _UpdateScale(tempX);
        co_await engine::Seconds(time);
    }
}

void Pet_Fish::Movement() { myBody->velocity = FishMovement * speed; }

void Pet_Fish::_UpdateScale(float tempX) {
    if (FishMovement.x * tempX <= 0 && GamePlayHelper::Face(object(), FishMovement.x)) myAni->SetTrigger("Rotate");
}

bool Pet_Fish::TouchEbrunPunch() { return kavim && kavim->TouchEbrunPunch(); }

bool Pet_Fish::MovrikBuff(Sound skillClip, float damageChange) {
    if (!movrikSkillAni) return false;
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

/*
 * Steers a pet to sinking things and knocks them back up. Movement chooses a target in each step:
 * food and coins as a rule, but the shots of aliens when it is upgraded and in a battle. The
 * contact handlers do the pushing by themselves, whatever the target is. The height maxY, taken
 * from FishBound on the first frame, limits what it goes for.
 */
#include "tanko/pets/Corva.h"

#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/Missile.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/FishBound.h"
#include "tanko/level/items/Food.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float pushSeconds = 0.75F;
constexpr float swingSeconds = 0.3F;

bool IsPushable(const Object& item) {
    if (item.HasTag("Food")) return !item.Get<Food>()->_isEaten();
    return item.HasTag("Money") && !item.Get<Money>()->isCollected;
}

}  // namespace

void Corva::Describe(Schema<Corva>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, delayTime, speed_Upgraded, pushMissileSpeedChange, pushMissileDuration, pushClip,
                  pushMissileClip);
}

Tunables Corva::tunables() {
    const auto bound = Get<FishBound>();
    // Reads and writes go straight to the bound, so maxY is out of date until ShowGuideLine
    // fetches it again.
    const Tunable reach([bound] { return bound->GetScale_maxY(); },
                        [bound](float share) { bound->SetScale_maxY(share); });
    // While Corva is being created, its bound may not be known yet.
    const Tunable guide = Tunable::Switch([this] { After(0, [this] { ShowGuideLine(); }); });
    return {speed, delayTime, speed_Upgraded, pushMissileSpeedChange, pushMissileDuration, reach, guide};
}

void Corva::ShowGuideLine() {
    maxY = Get<FishBound>()->GetMaxY(true);
    if (TestingController::instance) TestingController::instance->OnGuideLine(maxY);
}

void Corva::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    maxY = Get<FishBound>()->GetMaxY(true);
}

void Corva::FindTarget() {
    // Keeps its target while that is still within reach and pushable, so that it doesn't waver
    // between items.
    if (target && target->position().y <= maxY && IsPushable(*target)) return;
    auto items = Targets::Pellets();
    std::ranges::copy_if(Tank()._Coins->children(), std::back_inserter(items),
                         [](const Ref<Object>& coin) { return IsPushable(*coin); });
    target = Targets::Deepest(items);
}

void Corva::FindMissile_EnergyBall() {
    auto shots = Tank()._EnemyWeapons->children();
    std::erase_if(shots,
                  [](const Ref<Object>& shot) { return !shot->HasTag("Missile") && !shot->HasTag("EnergyBall"); });
    // Takes the nearest shot below maxY; those higher up score endless and don't count. If none is
    // in reach, it follows the deepest one, to be near when it comes down.
    target = Targets::Lowest(
        shots, [this](const Object& shot) { return shot.position().y < maxY ? DistanceTo(shot) : engine::endless; });
    if (!target) target = Targets::Deepest(shots);
}

void Corva::Movement() {
    const bool defends = isUpgraded && Tank().currentMode == Mode::Battle;
    defends ? FindMissile_EnergyBall() : FindTarget();
    if (target) Steer(DirectionTo(*target));
    // Without a target it keeps its present direction at plain speed.
    myBody->velocity = FishMovement * (defends ? speed_Upgraded : speed) * (target ? chaseFactor : 1);
}

void Corva::OnTriggerStay(Collider& other) {
    if (!IsPushable(other.object())) return;
    // In a tank whose top is at 4, the item rises to a height of 2 within 0.75 seconds.
    engine::Tween::MoveY(other.object(), Tank().tank_maxY / 2, pushSeconds);
    // The push starts afresh in every step of the contact, but it is one swing to the eye and ear.
    if (isSwinging_) return;
    Hold(isSwinging_, swingSeconds);
    Swing(pushClip);
}

void Corva::OnTriggerBegin(Collider& other) {
    if (!isUpgraded || !other.HasTag("ShootingZone")) return;
    // The zone that is touched is a child of the shot, and the tag and component are on the
    // parent.
    const Object& shot = *other.object().parent();
    // TouchCorva tells whether the push took effect; if not, there is no swing.
    if ((shot.HasTag("Missile") && shot.Get<Missile>()->TouchCorva(pushMissileSpeedChange, pushMissileDuration)) ||
        (shot.HasTag("EnergyBall") && shot.Get<EnergyBall>()->TouchCorva())) {
        Swing(pushMissileClip);
    }
}

void Corva::Swing(Sound clip) {
    GamePlayHelper::PlaySound(clip);
    myAni->SetTrigger("Push");
}

}  // namespace Tanko

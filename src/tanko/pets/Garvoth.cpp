/*
 * Runs up to two independent loops for each Garvoth: one drops items, and the other, for upgraded
 * ones, regularly sweeps the aliens' weapons. A sweep that counters at least one weapon shakes the
 * camera and makes all the Garvoths sneeze together.
 */
#include "tanko/pets/Garvoth.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/Missile.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

constexpr float shakeSeconds = 0.5F;
constexpr float shakeStrength = 1;

}  // namespace

void Garvoth::Describe(Schema<Garvoth>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, sneezeClip, ItemHold, dropItemTime, checkAlienWeaponDuration, pizzaRate, pizzaFlySpeed,
                  timeAttackPostponed, postponeSuccessRate, attackDamage);
}

void Garvoth::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    Start(SpawnItem());
    if (isUpgraded) Start(CheckAlienWeapons());
}

Routine Garvoth::SpawnItem() {
    for (;;) {
        co_await engine::Seconds(dropItemTime);
        // An item that falls due in a battle is skipped, not saved up, since the wait starts again
        // either way.
        if (Tank().currentMode != Mode::Battle) Instantiate(ItemHold, position());
    }
}

Routine Garvoth::CheckAlienWeapons() {
    for (;;) {
        co_await engine::Seconds(checkAlienWeaponDuration);
        // Every upgraded Garvoth runs this loop, but it acts only while it is first among its
        // siblings, so that a group doesn't sweep several times over.
        if (object().siblingIndex() > 0 || !CounterWeaponSkill()) continue;
        Tank().ShakeCamera();
        for (const auto& garvoth : Tank()._Pets_Garvoth->GetAllInChildren<Garvoth>()) garvoth->Sneeze();
    }
}

bool Garvoth::CounterWeaponSkill() const {
    bool countered = false;
    for (const auto& weapon : Tank()._EnemyWeapons->children()) {
        if (!Counter(*weapon)) continue;
        // Taken out of the container, a countered weapon isn't found again by the next sweep.
        weapon->SetParent({});
        countered = true;
    }
    return countered;
}

bool Garvoth::Counter(const Object& weapon) const {
    if (weapon.HasTag("Missile")) return weapon.Get<Missile>()->ActiveGarvothSkill(attackDamage);
    if (weapon.HasTag("EnergyBall")) return weapon.Get<EnergyBall>()->ActiveGarvothSkill(attackDamage);
    // With a `pizzaRate` of 0.3, a roll of 0.25 knocks the pizza away and 0.5 leaves it for the
    // next sweep to roll again.
    return weapon.HasTag("Pizza") && engine::Random::Value() <= pizzaRate &&
           weapon.Get<Pizza>()->ActiveGarvothSkill(pizzaFlySpeed);
}

void Garvoth::Sneeze() {
    GamePlayHelper::PlaySound(sneezeClip);
    myAni->SetTrigger("UseSkill");
    engine::Tween::Shake(object(), shakeSeconds, shakeStrength);
}

}  // namespace Tanko

/*
 * Runs a charge from 0 to fullLevel and spends it on the guppies. RechargePower gives the first
 * level after a wait, LevelUp adds the next ones, and ReleasePower empties the charge, swaps
 * guppies for items and starts the wait again. Level changes go through LevelChange, which keeps
 * colour, sound and animation in step with the number. Apart from that, an upgraded and charged
 * pet hurts and slows aliens in OnTriggerStay without using up its charge.
 */
#include "tanko/pets/Zidel.h"

#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float riseHeight = 1;
constexpr float riseSeconds = 0.75F;
constexpr float dropInterval = 0.8F;
constexpr int pocketItem = 1;
constexpr int repeatedItem = 2;

void Drop(const Template& item, Vec2 spot) {
    Object& dropped = Instantiate(item, spot, Tank()._Coins);
    // The rise stops at the top of the tank: with a top of 4, an item from 3.5 goes to 4 and not
    // to 4.5.
    engine::Tween::MoveY(dropped, std::min(Tank().tank_maxY, spot.y + riseHeight), riseSeconds);
}

bool PearlsAreCollected() {
    const int tank = GameManager::currentTank;
    return GameManager::gameplayMode == GamePlayMode::Collect && (tank == 1 || tank == 2 || tank == 4);
}

}  // namespace

void Zidel::Describe(Schema<Zidel>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, ItemHold, collectModePearl, lightning, fullChargeClip, levelUpClip, releasePowerClip,
                  effectColor, effect);
    ENGINE_FIELDS(schema, level, rechargeTime, delayAttackTime, recoveryTime, alienSpeedChange, AttackDamage);
}

void Zidel::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (PearlsAreCollected()) ItemHold.at(0) = collectModePearl;
    recharge_ = Start(RechargePower());
}

Routine Zidel::RechargePower() {
    co_await engine::Seconds(rechargeTime);
    LevelChange(1, fullChargeClip);
}

void Zidel::LevelChange(int newLevel, Sound clip) {
    level = newLevel;
    // effectColor needs an entry for each level from 0 to fullLevel, four in all; at() throws if
    // one is lacking.
    effect->color = effectColor.at(level);
    GamePlayHelper::PlaySound(clip);
    myAni->SetTrigger(level > 0 ? "Charge" : "Release");
}

bool Zidel::LevelUp() {
    if (level == 0 || Tank().currentMode == Mode::Battle) return false;
    // From level 1, two calls lead to 2 and 3, and the third releases the power.
    level < fullLevel ? LevelChange(level + 1, levelUpClip) : ReleasePower();
    return true;
}

bool Zidel::AnswerPunch() {
    if (level >= fullLevel) return false;
    // A wait still pending would otherwise end later and put the full charge back to level 1.
    recharge_.Stop();
    LevelChange(fullLevel, levelUpClip);
    return true;
}

void Zidel::ReleasePower() {
    LevelChange(0, releasePowerClip);
    for (const auto& guppy : Tank()._Fishes->GetAllInChildren<Guppy>()) {
        // Guppies that are dead, at king level or carrying virtualFishData are passed over.
        if (guppy->IsDead || guppy->guppyLevel >= Guppy::kingLevel || guppy->virtualFishData) continue;
        // Taken before the guppy explodes, since the lightning and the items need the place
        // afterwards.
        const Vec2 spot = guppy->position();
        Instantiate(lightning, spot);
        guppy->Explode(true);
        if (isUpgraded && !isVirtualMode) {
            Start(DropItem_Upgraded(spot));
        } else {
            Drop(ItemHold.at(isVirtualMode ? pocketItem : 0), spot);
        }
    }
    // The explosions can leave the tank in a lost state, so a new guppy is added to let the game
    // go on.
    if (Tank().IsGameOver()) Tank().AddFish(FishName::Guppy);
    recharge_ = Start(RechargePower());
}

Routine Zidel::DropItem_Upgraded(Vec2 spot) {
    for (const Template& item : ItemHold) {
        Drop(item, spot);
        co_await engine::Seconds(dropInterval);
    }
    Drop(ItemHold.at(repeatedItem), spot);
}

void Zidel::OnTriggerStay(Collider& other) {
    if (!isUpgraded || level == 0) return;
    const auto alien = Targets::AlienOfZone(other);
    if (!alien || !alien->CanPetAttack()) return;
    // Attacked limits only the damage and its sound; the slowing below is renewed on each contact,
    // even between two shocks.
    if (!Attacked && alien->PetAttack(AttackDamage)) {
        GamePlayHelper::PlaySound(fullChargeClip);
        Hold(Attacked, delayAttackTime);
    }
    alien->TouchZidel(recoveryTime, this);
}

}  // namespace Tanko

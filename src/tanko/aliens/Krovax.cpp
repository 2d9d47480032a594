/*
 * Runs the fish eater that divides, and the larva of the mothership. When an upgraded Krovax above
 * minLevel is killed, DivideSelf puts two of the next level in its place, and all the relatives
 * share one table, cloneList. That table decides who is last and so pays the reward, and it lets
 * one member save the whole family. SetClone has to hand the table over before LeaveParent can
 * send a half on its way.
 */
#include "tanko/aliens/Krovax.h"

#include "data/tanko/TankData.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

using GamePlayHelper::IsPocketMode;

constexpr float divideSeconds = 0.7F;
// The first places of the three pairs in the table: 0 and 1, 2 and 3, 4 and 5.
constexpr int firstPair = 0, secondPair = 2, thirdPair = 4;

}  // namespace

void Krovax::Describe(Schema<Krovax>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, level, smokePrefab, cloneClip, healthBarScaleChange, minLevel);
    ENGINE_OPTIONAL(schema, krovaxPrefab);
}

void Krovax::ChangeParameter() { SetParameter(TestingController::instance->testingData->GetParameter_Krovax(level)); }

void Krovax::OnFirstFrame() {
    ScaleHealthBar(healthBarScaleChange);
    Enemies::OnFirstFrame();
    // This gives 2, so an upgraded Krovax of level 3 divides, while one of level 2 does not, as 2
    // is not above 2.
    if (isUpgraded) minLevel = topLevel - 1;
    if (level == topLevel) return;
    // A half restored from a record has left its parent long ago, so it skips the dash and only
    // turns its shooting zone on.
    if (alienData) {
        SetActiveAlienShootingZone(true);
    } else {
        Start(LeaveParent());
    }
}

void Krovax::SetClone(Family table, bool isFirst) {
    cloneList = std::move(table);
    cloneIndex = isFirst;
}

Routine Krovax::LeaveParent() {
    while (!cloneList) co_await engine::NextFrame();
    // The halves part vertically: facing right, the first goes along {1, -1} and the second along
    // {1, 1}.
    const Vec2 direction{FacesRight() ? 1 : -1, cloneIndex ? -1 : 1};
    co_await DashOut(direction);
}

void Krovax::Movement() {
    if (!isFull) CheckAlien();
    // Only a hungry Krovax is held off by a Thurnok. It drops its target and just swims.
    if (isFull || !haveThurnok) return Enemies::Movement();
    if (IsDead || IsHeldBack()) return;
    target = {};
    Swim();
}

void Krovax::CheckAlien() {
    // Searches the list on the first call and again once a known Thurnok has gone. Otherwise
    // haveThurnok is already false and the search is skipped, so a later arrival has to be
    // announced through the other overload.
    if (thurnok || !std::exchange(haveThurnok, false)) return;
    for (const auto& alien : Tank()._Enemies->children()) {
        if (alien->Get<Enemies>()->alienType == EnemyName::Thurnok) CheckAlien(alien);
    }
}

void Krovax::CheckAlien(Ref<Object> arrivedThurnok) {
    haveThurnok = true;
    thurnok = arrivedThurnok;
}

void Krovax::FindTarget_Fish() {
    if (level > 1) return Enemies::FindTarget_Fish();
    ChaseAnyOf(*Tank()._Fishes);
}

void Krovax::FindTarget_Money() {
    if (level > 1) return Enemies::FindTarget_Money();
    ChaseAnyOf(Tank()._Coins->childCount() > 0 ? *Tank()._Coins : *Tank()._SpecialMoney);
}

void Krovax::ChaseAnyOf(const Object& container) {
    // Keeps a target that is still available, so the random choice does not change from frame to
    // frame.
    if (Surroundings::IsAvailable(target)) return;
    target = container.childCount() > 0 ? engine::Random::Pick(container.children()) : Ref<Object>();
}

void Krovax::Teleport() {
    if (level == topLevel) BeginTeleport();
}

void Krovax::DiedDropItem() {
    if (IsDead) return;
    LeaveTheFight();
    const bool couldDivide = level > minLevel;
    if (isUpgraded && couldDivide) {
        // The parent leaves without AlienDie, since its halves take its place.
        Start(DivideSelf());
        return;
    }
    Tank().enemiesSpawner->AlienDie();
    // One reward for a family: only the last member to die pays.
    const bool pays = !couldDivide && IsLastOfFamily();
    if (!IsPocketMode()) {
        if (pays && ItemHold) Instantiate(ItemHold, position(), Tank()._Coins);
    } else if (!couldDivide) {
        // In the pocket tank earlier deaths drop something too, but under the kind Other.
        Tank().enemiesSpawner->DropItemVirtualMode(pays ? alienType : EnemyName::Other, isUpgraded, position());
    }
    Start(Die());
}

// The caller must have been marked dead already, or it would find itself in the table and count as
// a survivor.
bool Krovax::IsLastOfFamily() const {
    // To the lowest level, a parent that is still dividing counts too.
    const auto remains = [this](const Ref<Krovax>& member) {
        return member && (!member->IsDead || member->level > level);
    };
    return !cloneList || std::ranges::none_of(*cloneList, remains);
}

Routine Krovax::DivideSelf() {
    myBody->velocity = {0, 0};
    Instantiate(smokePrefab, position(), object());
    co_await engine::Seconds(divideSeconds);
    GamePlayHelper::PlaySound(cloneClip);
    // Only the first to divide makes the table; later ones pass on the one they share.
    if (!cloneList) cloneList = std::make_shared<Family::element_type>();
    auto& family = *cloneList;
    // A Krovax of level 3 uses places 0 and 1. A lower one uses 2 and 3, or 4 and 5 when either of
    // those is taken.
    const int pair = level == topLevel                              ? firstPair
                     : family[secondPair] || family[secondPair + 1] ? thirdPair
                                                                    : secondPair;
    for (const int place : {pair, pair + 1}) {
        family[place] = Instantiate(krovaxPrefab, position(), Tank()._Enemies).Get<Krovax>();
        family[place]->SetClone(cloneList, place == pair);
    }
    // The last other alien may have died meanwhile, which ended the battle.
    Tank().enemiesSpawner->ChangeWobbelSetting();
    // Comes last, as the routine uses its own members up to here. The table lives on through the
    // halves.
    object().Destroy();
}

std::shared_ptr<AlienData> Krovax::GetAlienData() const {
    if (!cloneList) return GetAlienData_ChildData();
    auto family = std::make_shared<KrovaxData>();
    for (const Ref<Krovax>& member : *cloneList) {
        // Dead or missing members leave a null, so the record has six entries and each keeps its
        // place.
        family->krovaxList.push_back(member && !member->IsDead ? member->GetAlienData_ChildData() : nullptr);
    }
    return family;
}

std::shared_ptr<KrovaxData> Krovax::GetAlienData_ChildData() const {
    return std::make_shared<KrovaxData>(position(), HP, level);
}

Tunables Krovax::tunables() {
    // The last value depends on the level, so the list means something different for a half.
    const Tunable last = level == topLevel ? Tunable(maxHP_Upgraded) : Tunable(healthBarScaleChange);
    return {speed, ScaleOf(object()), maxHP, delayEatingDuration, last};
}

void MiniKrovax::Describe(Schema<MiniKrovax>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, healthBarScaleChange, maxHP_virtualMode);
}

void MiniKrovax::OnFirstFrame() {
    ScaleHealthBar(healthBarScaleChange);
    // Both limits are set, so the form makes no difference, and before the base method, so that it
    // starts from them.
    if (IsPocketMode()) maxHP = maxHP_Upgraded = maxHP_virtualMode;
    Enemies::OnFirstFrame();
    Start(DashOut(EnemiesMovement));
}

bool MiniKrovax::DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) {
    // In a battle a shot takes one point, whatever the gun.
    return Enemies::DeplayWhenBeShoot(bulletPos, IsPocketMode() ? damage : 1, time);
}

Tunables MiniKrovax::tunables() { return {speed, maxHP, delayEatingDuration, healthBarScaleChange}; }

}  // namespace Tanko

/*
 * Runs the mothership in two ways, chosen by IsPocketMode on its first frame. In a battle, two
 * endless routines breed larvae and call one escort at a time, and its death kills the other
 * aliens and wins the level. In the pocket tank it fills a fixed list of places with larvae, and
 * GetAlienData and RestoreBrood carry that list and the count of larvae bred from one visit to the
 * next.
 */
#include "tanko/aliens/Haldrex.h"

#include "data/tanko/GameManager.h"
#include "data/tanko/TankData.h"
#include "engine/animation/Animator.h"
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

using GamePlayHelper::IsPocketMode;

void Haldrex::Describe(Schema<Haldrex>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, miniKrovax, AlienList, timeDelaySpawnMiniKrovax, timePortal, timeDelaySpawnAliens,
                  timeStartSpawnAliens, maxHP_virtualMode, maxMiniKrovax_VirtualMode);
}

void Haldrex::OnFirstFrame() {
    isUpgraded = RollUpgrade();
    myAni->SetBool("IsUpgraded", isUpgraded);
    if (IsPocketMode()) {
        maxHP = maxHP_virtualMode;
        speed = speed_VirtualMode;
        // The places must exist before RestoreBrood, which fills no more than there are, and the
        // breeding routine starts after it because it begins at the restored count.
        miniKrovaxList_VirtualMode.resize(maxMiniKrovax_VirtualMode);
        // The cast gives null when there is no record or one of another type, and then the brood
        // starts empty.
        if (const auto* record = dynamic_cast<HaldrexData*>(alienData.get())) RestoreBrood(*record);
        Start(_SpawnMiniKrovax_VirtualMode());
    } else {
        Tank().ChangeMode(Mode::Battle, false);
        Start(_SpawnMiniKrovax());
        Start(_SpawnAliens(timeStartSpawnAliens));
    }
    Arrive();
    StartWandering();
}

void Haldrex::RestoreBrood(const HaldrexData& record) {
    // The limit may differ from the saved one: of 5 saved larvae only the first 3 return when
    // there are 3 places.
    for (std::size_t place = 0; place < std::min(record.miniKrovaxs.size(), miniKrovaxList_VirtualMode.size());
         ++place) {
        const auto& saved = record.miniKrovaxs[place];
        if (saved) miniKrovaxList_VirtualMode[place] = RestoreFrom(miniKrovax, saved);
    }
    // The count becomes the first index in the breeding loop, so it must not be negative.
    miniKrovaxSpawned_VirtualMode = std::max(0, record.miniKrovaxSpawned_VirtualMode);
}

Ref<Enemies> Haldrex::Breed() {
    myAni->SetTrigger("Spawn");
    return Instantiate(miniKrovax, position(), Tank()._Enemies).Get<Enemies>();
}

Routine Haldrex::_SpawnMiniKrovax() {
    for (;;) {
        co_await engine::Seconds(timeDelaySpawnMiniKrovax);
        // Death may have come during the wait, so it is tested just before breeding.
        if (IsDead) co_return;
        Breed();
    }
}

Routine Haldrex::_SpawnMiniKrovax_VirtualMode() {
    co_await engine::Seconds(timeDelaySpawnMiniKrovax);
    // Each place is visited once and dead larvae are not replaced: with a count of 2 and a limit
    // of 4, it breeds for places 2 and 3 and ends.
    for (int place = miniKrovaxSpawned_VirtualMode; place < maxMiniKrovax_VirtualMode && !IsDead; ++place) {
        if (miniKrovaxList_VirtualMode.at(place)) continue;
        miniKrovaxList_VirtualMode[place] = Breed();
        ++miniKrovaxSpawned_VirtualMode;
        co_await engine::Seconds(timeDelaySpawnMiniKrovax);
    }
}

Routine Haldrex::_SpawnAliens(float wait) {
    // The caller's wait serves for the first escort only; later rounds use timeDelaySpawnAliens,
    // counted from when the last escort has gone.
    for (;; wait = timeDelaySpawnAliens) {
        while (childAlien) co_await engine::NextFrame();
        const Template escort = engine::Random::Pick(AlienList);
        co_await engine::Seconds(wait);
        if (IsDead) co_return;
        const Vec2 entry = Surroundings::ArrivalPoint(escort->Get<Enemies>()->alienType);
        Surroundings::AddOpenPortal(portalPrefab, entry).DestroyAfter(timePortal);
        childAlien = Instantiate(escort, entry, Tank()._Enemies).Get<Enemies>();
        // Escorts carry no item, so killing them one after another yields none.
        childAlien->ItemHold = {};
        co_await engine::Seconds(timePortal);
    }
}

bool Haldrex::DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) {
    if (IsPocketMode()) return Enemies::DeplayWhenBeShoot(bulletPos, damage, time);
    // The damage of the gun is ignored: 50 points of health take 50 shots.
    HPChanged(-1);
    KnockBack(position() - bulletPos, time);
    target = {};
    return true;
}

void Haldrex::DiedDropItem() {
    if (IsDead) return;
    if (IsPocketMode()) return DieInPocketTank();
    // Set before the loop, so that a call that comes back to this Haldrex through the list returns
    // at once.
    IsDead = true;
    for (const auto& alien : Tank()._Enemies->children()) alien->Get<Enemies>()->DiedDropItem();
    myBody->velocity = {0, 0};
    GameManager::MusicAudio->Stop();
    GameManager::MusicAudio->clip = {};
    healthBar->object().parent()->SetActive(false);
    Tank().Win();
}

void Haldrex::DieInPocketTank() {
    LeaveTheFight();
    Tank().enemiesSpawner->AlienDie();
    // Empty places are larvae not yet bred or already gone.
    for (const auto& larva : miniKrovaxList_VirtualMode) {
        if (larva) larva->DiedDropItem();
    }
    Tank().enemiesSpawner->DropItemVirtualMode(alienType, isUpgraded, position());
    Start(Die());
}

std::shared_ptr<AlienData> Haldrex::GetAlienData() const {
    auto record = std::make_shared<HaldrexData>(position(), HP, miniKrovaxSpawned_VirtualMode);
    // Adds an entry for empty places too, so that each larva returns to its own place.
    for (const auto& larva : miniKrovaxList_VirtualMode) record->miniKrovaxs.push_back(RecordOf(larva));
    return record;
}

Tunables Haldrex::tunables() {
    return {speed, maxHP, timeDelaySpawnMiniKrovax, timeStartSpawnAliens, timeDelaySpawnAliens};
}

}  // namespace Tanko

/*
 * Switches the squid queen between attacking and healing. Damage adds up in HPLost until CountLoss
 * starts a healing routine; FoldUp and Unfold bracket that routine and flip attackMode, which the
 * shooting, targeting and movement code reads. The plain form waits out a countdown, the upgraded
 * one releases MiniSquids and waits until they are gone. GetAlienData saves the phase with its
 * timers and brood, and Restore resumes it.
 */
#include "tanko/aliens/Quorlix.h"

#include "data/tanko/GameManager.h"
#include "data/tanko/TankData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/hud/WarningText.h"

namespace Tanko {
namespace {

constexpr int healedByShot = 120;
constexpr int shotsHealedByMeal = 2;
constexpr float healingSpeedFactor = 0.5F;
constexpr float unfoldSeconds = 0.4F;
constexpr float bobStep = 0.02F, fastestBob = 0.5F;

}  // namespace

void Quorlix::Describe(Schema<Quorlix>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, healthBar2, showTextDuration, attackMode, healingTime, healingTime_Upgraded,
                  spawnMiniSquidTime, HPLostLimit, healingEffect, miniSquidPrefabs, spawnMiniSquidClip);
    ENGINE_OPTIONAL(schema, healClip);
}

void Quorlix::OnFirstFrame() {
    Enemies::OnFirstFrame();
    if (const auto* record = dynamic_cast<QuorlixData*>(alienData.get())) Restore(*record);
}

void Quorlix::Restore(const QuorlixData& record) {
    HPLost = record.HPLost;
    // attackMode starts out true, so a record taken while attacking needs nothing more.
    if (record.attackMode) return;
    currentHealingTime = record.currentHealingTime;
    if (!isUpgraded) {
        Start(StartHealingMode());
        return;
    }
    currentSpawnMiniSquidTime = record.currentSpawnMiniSquidTime;
    for (const auto& saved : record.miniSquids.value_or(AlienDataList())) {
        if (saved)
            AddSquid(saved->type == EnemyName::MiniSquidRed, Vec2(saved->position()), {0, 0}).SetAlienData(saved);
    }
    // Continues rather than starts, since StartHealingMode_Lv2 would zero the restored timers and
    // forget the brood just added.
    Start(ContinueHealingMode_Lv2());
}

void Quorlix::HPChanged(int amount) {
    HP = std::max(0, std::min(HP + amount, 2 * maxHP));
    DrawHealthBar();
    // The second bar shows the share above maxHP: with maxHP 500, an HP of 750 gives 0.5. HP stops
    // at twice maxHP, where the share is 1. The inner max keeps a maxHP of 0 from dividing by
    // zero.
    DrawBar(*healthBar2, static_cast<float>(HP - maxHP) / static_cast<float>(std::max(maxHP, 1)));
    if (HP == 0) DiedDropItem();
    if (amount < 0) myAni->SetTrigger("Hurt");
}

bool Quorlix::DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) {
    if (IsDead) return true;
    // While she broods a shot neither hurts nor heals her.
    if (IsBrooding()) return canDamage;
    // A folded plain queen is passed a negative damage, so a hit gives her 120 whatever the
    // bullet's strength.
    if (!Enemies::DeplayWhenBeShoot(bulletPos, attackMode ? damage : -healedByShot, time)) return false;
    if (attackMode) {
        CountLoss(damage);
    } else {
        const std::string creature = GameManager::changeAsset ? "Alien" : "Monster";
        Tank().warningText->ShowInstructionText("Stop shooting! " + creature + " regains health!", showTextDuration);
        ShowHealingEffect();
    }
    return true;
}

bool Quorlix::PetAttack(int damage) {
    if (!attackMode) return false;
    HPChanged(-damage);
    CountLoss(damage);
    return true;
}

void Quorlix::CountLoss(int damage) {
    HPLost += damage;
    // The limit itself is still allowed: with a limit of 300, a total of 300 does nothing and 301
    // folds her up. The killing hit must not start a healing phase.
    if (HPLost <= HPLostLimit || IsDead) return;
    // StartHealingMode counts down from whatever is here, which lets Restore resume with the time
    // that was left.
    if (!isUpgraded) currentHealingTime = healingTime;
    Start(isUpgraded ? StartHealingMode_Lv2() : StartHealingMode());
}

void Quorlix::MiniSquidHealing(int hp) {
    if (IsDead) return;
    HPChanged(hp);
    ShowHealingEffect();
}

void Quorlix::ShowHealingEffect() {
    constexpr float rise = 0.5F, riseSeconds = 1.5F;
    const engine::Bounds scatter{{-0.3F, -0.2F}, {0.3F, 0.5F}};
    GamePlayHelper::PlaySound(healClip);
    Object& mark = Instantiate(healingEffect, position() + Surroundings::RandomPointIn(scatter));
    // Its animator fades it in.
    mark.Get<engine::SpriteRenderer>()->color = isUpgraded ? engine::Color{1, 0, 0, 0} : engine::Color{0, 1, 0, 0};
    engine::Tween::MoveY(mark, mark.position().y + rise, riseSeconds);
    mark.DestroyAfter(riseSeconds);
}

void Quorlix::FoldUp() {
    attackMode = false;
    isFull = true;
    HPLost = 0;
    myAni->SetBool("AttackMode", false);
    // Unfold divides by the same factor, so the two must run in pairs or her speed drifts.
    speed *= healingSpeedFactor;
}

Routine Quorlix::Unfold() {
    myAni->SetBool("AttackMode", true);
    co_await engine::Seconds(unfoldSeconds);
    // Set only after the unfolding pause, so until then she still counts as healing. It must come
    // before FindTarget, which clears the target outside attack mode.
    attackMode = true;
    isFull = false;
    speed /= healingSpeedFactor;
    offsetY = 0;
    FindTarget();
    BiteIfTouching();
}

Routine Quorlix::StartHealingMode() {
    FoldUp();
    while (currentHealingTime > 0) {
        co_await engine::NextFrame();
        currentHealingTime -= Time::delta();
    }
    co_await Unfold();
}

// An ordinary function and not a coroutine, so the resets take place at the call, before the
// returned routine runs.
Routine Quorlix::StartHealingMode_Lv2() {
    currentHealingTime = 0;
    currentSpawnMiniSquidTime = 0;
    miniSquids.clear();
    return ContinueHealingMode_Lv2();
}

Routine Quorlix::ContinueHealingMode_Lv2() {
    FoldUp();
    bool nextIsRed = false;
    while (currentHealingTime < healingTime_Upgraded && !IsDead) {
        currentHealingTime += Time::delta();
        // A stun holds up the next squid but not the healing time.
        if (!isStunned) currentSpawnMiniSquidTime += Time::delta();
        FaceAwayFromWalls();
        if (currentSpawnMiniSquidTime > spawnMiniSquidTime) {
            currentSpawnMiniSquidTime = 0;
            GamePlayHelper::PlaySound(spawnMiniSquidClip);
            // Blue comes first and heads down, then red heads up, and so on in turn, both towards
            // the side she faces.
            AddSquid(nextIsRed, position(), {FacesRight() ? 1 : -1, nextIsRed ? 1 : -1});
            nextIsRed = !nextIsRed;
        }
        co_await engine::NextFrame();
    }
    while (std::ranges::any_of(miniSquids, &Ref<MiniSquid>::get)) co_await engine::NextFrame();
    // Time alone does not end the phase; she stays folded while a squid of her brood still exists.
    co_await Unfold();
}

void Quorlix::FaceAwayFromWalls() {
    constexpr float shareNearWall = 1.0F / 8;
    const engine::Bounds water = Surroundings::Water();
    // In water from -8 to 8 the margin is 2, so left of -6 she is turned right and beyond 6 left.
    // Taking the absolute value leaves her heading alone when she is already swimming inward.
    const float margin = water.size().x * shareNearWall;
    if (position().x < water.min.x + margin) Steer({std::abs(EnemiesMovement.x), EnemiesMovement.y});
    if (position().x > water.max.x - margin) Steer({-std::abs(EnemiesMovement.x), EnemiesMovement.y});
}

MiniSquid& Quorlix::AddSquid(bool red, Vec2 at, Vec2 direction) {
    const auto squid = Instantiate(miniSquidPrefabs.at(red ? 0 : 1), at, Tank()._Enemies).Get<MiniSquid>();
    miniSquids.push_back(squid);
    squid->SetUp(*this, direction);
    return *squid;
}

void Quorlix::Movement() {
    if (!IsBrooding() || IsDead) return Enemies::Movement();
    // The speed, not the position, moves by 0.02 a call and turns round at 0.5 either way, so she
    // needs about 25 calls from rest to her fastest.
    offsetY += swimUp ? bobStep : -bobStep;
    if (std::abs(offsetY) >= fastestBob) swimUp = offsetY < 0;
    myBody->velocity = {0, offsetY};
}

void Quorlix::FindTarget() {
    if (attackMode) return Enemies::FindTarget();
    target = {};
}

Routine Quorlix::ChangedMovement(float period) {
    for (;;) {
        if (!IsDead && (!HasLiveTarget() || isStunned) && !IsBrooding()) Steer(Surroundings::RandomHeading());
        co_await engine::Seconds(period);
    }
}

std::shared_ptr<AlienData> Quorlix::GetAlienData() const {
    auto record = std::make_shared<QuorlixData>(position(), HP, HPLost, attackMode, currentHealingTime,
                                                currentSpawnMiniSquidTime);
    // Without a brood phase miniSquids stays unset, which Restore reads as an empty list.
    if (!IsBrooding()) return record;
    record->miniSquids.emplace();
    for (const auto& squid : miniSquids) {
        if (auto saved = RecordOf(squid)) record->miniSquids->push_back(std::move(saved));
    }
    return record;
}

Tunables Quorlix::tunables() {
    return {speed, maxHP, delayEatingDuration, HPLostLimit, healingTime, healingTime_Upgraded, spawnMiniSquidTime};
}

void MiniSquid::SetUp(Quorlix& mother, Vec2 movingDirection) {
    quorlix = mother;
    isStarted = true;
    Start(DelayStart(movingDirection));
}

Routine MiniSquid::DelayStart(Vec2 movingDirection) {
    co_await DashOut(movingDirection);
    canDamage = true;
}

void MiniSquid::FaceWhileDashing() {
    // A squid jets off tail first.
    GamePlayHelper::Face(object(), -EnemiesMovement.x);
    AlignHealthBar();
}

void MiniSquid::Movement() {
    // Before SetUp there is no mother yet, which the next check would take for a dead one.
    if (!isStarted || IsDead) return;
    if (quorlix && !quorlix->IsDead) return Enemies::Movement();
    HP = 0;
    DrawHealthBar();
    DiedDropItem();
}

void MiniSquid::OnTriggerBegin(Collider& other) {
    // The meal is devoured even when no mother is left. With a bulletDamage of 30 she gains 60.
    if (Devour(other.object()) && quorlix) quorlix->MiniSquidHealing(shotsHealedByMeal * Tank().bulletDamage);
}

Tunables MiniSquid::tunables() { return {speed, maxHP, delayEatingDuration, ScaleOf(object())}; }

}  // namespace Tanko

/*
 * Two kinds of trigger area travel with a carrier without being its children: one blocks
 * projectiles in timed phases, the other hands fish or coins to its carrier. Both remember their
 * parent, detach from it, and then copy its position each frame through Follow, which destroys the
 * zone once the carrier is gone. The parent therefore has to be stored before SetParent clears it.
 * Trigger callbacks do the work, and the carrier's own component decides what happens to an
 * offered fish or coin.
 */
#include "tanko/aliens/Zones.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/DravolothSeparatedHead.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/Missile.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Ornak.h"

namespace Tanko {
namespace {

constexpr float shieldFadeSeconds = 0.2F;
constexpr float lureFadeSeconds = 0.3F;
constexpr std::size_t mostFishOffered = 30;

/// False when the carrier is gone, and the zone goes too.
bool Follow(Object& zone, Ref<Object> carrier) {
    if (carrier) {
        zone.SetPosition(carrier->position());
    } else {
        zone.Destroy();
    }
    return static_cast<bool>(carrier);
}

}  // namespace

void ShieldZone::Describe(Schema<ShieldZone>& schema) {
    ENGINE_FIELDS(schema, rotateSpeed, activeDuration, inactiveDuration, activeClip);
}

void ShieldZone::OnCreate() {
    parent = object().parent();
    shieldCollider = Get<Collider>();
    shieldSprite = object().Child(0).Get<engine::SpriteRenderer>();
}

// Sets isActive to false so that the flip in SwitchPhase opens the cycle with the shield up, each
// time the zone is enabled.
void ShieldZone::OnEnable() {
    object().SetParent({});
    if (const auto animator = Get<engine::Animator>()) animator->SetFloat("Speed", rotateSpeed);
    GamePlayHelper::PlaySound(activeClip);
    isActive = false;
    SwitchPhase();
}

// Returns to the carrier only when the zone itself was switched off. While activeSelf is still
// true, the object stays detached.
void ShieldZone::OnDisable() {
    if (parent && !object().activeSelf()) object().SetParent(parent);
}

// The collider changes at once while the picture takes 0.2 seconds to fade, so a shield that is
// still fading out no longer blocks.
void ShieldZone::SwitchPhase() {
    isActive = !isActive;
    shieldCollider->SetEnabled(isActive);
    engine::Tween::Fade(*shieldSprite, isActive ? 1 : 0, shieldFadeSeconds);
    countTime = 0;
}

void ShieldZone::OnFrame() {
    if (!Follow(object(), parent)) return;
    countTime += Time::delta();
    // With activeDuration 3 and inactiveDuration 2, the shield is up for about three seconds of
    // every five.
    if (countTime >= (isActive ? activeDuration : inactiveDuration)) SwitchPhase();
}

void ShieldZone::OnTriggerBegin(Collider& other) {
    if (!other.HasTag("ShootingZone")) return;
    // The tag sits on a child collider, so the projectile and its scripts are found one level up.
    Object& intruder = *other.object().parent();
    if (intruder.HasTag("Missile")) {
        intruder.Get<Missile>()->DestroyMissile(true);
    } else if (intruder.HasTag("EnergyBall")) {
        intruder.Get<EnergyBall>()->DestroyEnergyBall(true);
    } else if (const auto head = intruder.Get<DravolothSeparatedHead>(); head && head->IsDead) {
        Tank().AddSmoke(other.position(), true);
        intruder.Destroy();
    }
}

Tunables ShieldZone::tunables() { return {rotateSpeed, activeDuration, inactiveDuration}; }

void AttractZone::Describe(Schema<AttractZone>& schema) { ENGINE_FIELDS(schema, isAttracting); }

void AttractZone::OnFirstFrame() {
    parent = object().parent();
    object().SetParent({});
    attractTarget = parent->HasTag("Pizza") ? "Fish" : "Money";
    if (attractTarget != "Fish") return;
    auto fishes = engine::Physics::Overlapping(*Get<Collider>(), GamePlayHelper::GetFishLayerMask());
    // The min keeps resize from growing the list: 45 overlapping fish are cut to 30, while 12 stay
    // 12.
    fishes.resize(std::min(fishes.size(), mostFishOffered));
    parent->Get<Pizza>()->AttractFish(fishes);
    isAttracting = true;
}

void AttractZone::OnFrame() { Follow(object(), parent); }

void AttractZone::OnTriggerBegin(Collider& other) {
    if (!isAttracting || !parent) return;
    if (attractTarget == "Fish") {
        if (GamePlayHelper::IsFish(other.object().layer)) parent->Get<Pizza>()->AttractFish(other);
    } else if (other.object().parent() == Tank()._Coins) {
        parent->Get<Ornak>()->AttractMoney(other);
    }
}

void AttractZone::Destroy() {
    if (const auto animator = Get<engine::Animator>()) animator->SetBool("IsActive", false);
    object().DestroyAfter(lureFadeSeconds);
}

}  // namespace Tanko

#include "playtest/TankoFighter.h"

#include "engine/physics/Collider.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/Wobbel.h"

namespace playtest {
namespace {

using namespace Tanko;

/// The share of a shooting zone's half width by which a shot is placed off its centre, to steer the knock-back.
constexpr float offCentre = 0.4F;

/// The way to the nearest fish, as long as the distance to it.
Vec2 ToNearestFish(Vec2 from) {
    std::optional<Vec2> nearest;
    for (const auto& fish : Tank()._Fishes->childList()) {
        const Vec2 way = fish->position() - from;
        if (!nearest || engine::Length(way) < engine::Length(*nearest)) nearest = way;
    }
    return nearest.value_or(Vec2(0, 0));
}

/// False where a shot would do nothing, no more good, or harm.
bool IsWorthAShot(Object& target) {
    if (const auto alien = target.Get<Enemies>()) return alien->CanPetAttack();
    const auto projectile = target.Get<Projectile>();
    const auto ball = projectile.As<EnergyBall>();
    return projectile->isStarted && !projectile->activeGarvothSkill && !(ball && ball->isShooted);
}

/// The lower, the sooner it is shot at: the distance to a fish, with a head start for what is quick to deal with.
float Urgency(Object& target) {
    constexpr float projectileHeadStart = 4;
    constexpr float neverBites = 100;
    const float distance = engine::Length(ToNearestFish(target.position()));
    const auto alien = target.Get<Enemies>();
    if (!alien) return distance - projectileHeadStart;
    return alien->alienType == EnemyName::Haldrex ? neverBites : distance;
}

/// A hit on this side sends an energy ball back to its owner, and knocks anything else away from the fish.
Vec2 SideToHit(Object& target) {
    const auto ball = target.Get<EnergyBall>();
    const Vec2 at = Ahead(target);
    return engine::Normalized(ball && ball->owner ? at - ball->owner->position() : ToNearestFish(at));
}

Tap Shoot() {
    Ref<Collider> best;
    float lowest = engine::endless;
    for (const auto& container : {Tank()._EnemyWeapons, Tank()._Enemies}) {
        for (const auto& zone : container->GetAllInChildren<Collider>()) {
            if (!zone->HasTag("ShootingZone") || !zone->running() || zone->bounds().min.y > Tank().tank_maxY) continue;
            Object& target = *zone->object().parent();
            if (!IsWorthAShot(target) || Urgency(target) >= lowest) continue;
            lowest = Urgency(target);
            best = zone;
        }
    }
    if (!best) return {};
    Object& target = *best->object().parent();
    const engine::Bounds zone = best->bounds();
    return InWater(Ahead(target) + zone.center() - target.position() +
                   SideToHit(target) * zone.size() * (offCentre / 2));
}

/// A Wobbel goes for what is nearest, so a pellet just beyond its mouth also leads it away from the fish.
Tap FeedWobbel() {
    constexpr float lure = 0.9F;
    const auto wobbel = Tank()._Enemies->GetInChildren<Wobbel>();
    if (!wobbel || wobbel->isFull || wobbel->pizza) return {};
    const Vec2 at = Ahead(wobbel->object());
    return InWater(at - engine::Normalized(ToNearestFish(at)) * lure);
}

}  // namespace

Tap Fight() {
    if (Tank().currentMode != Mode::Battle) return {};
    return Tank().hasWobbel ? FeedWobbel() : Shoot();
}

}  // namespace playtest

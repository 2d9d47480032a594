/*
 * Carries a thrown bait from rest to removal. Settle stops it and switches on attractZone; the
 * AttractFish pair then picks fish and offers itself to them until remainFish runs out.
 * ActiveGarvothSkill ends the luring early by driving it away from its thrower. The wobbel
 * reference ties it to that thrower, and OnFrame removes it once the thrower is gone or it has
 * flown far enough out.
 */
#include "tanko/aliens/Pizza.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/aliens/Wobbel.h"
#include "tanko/aliens/Zones.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/fish/FishBound.h"

namespace Tanko {
namespace {

constexpr float secondsOrphaned = 0.5F;
constexpr float removalMargin = 2;
constexpr float exclamationSeconds = 0.5F;
const Vec2 exclamationOffset{0, 1};

bool LikesPizza(const Collider& collider) {
    const auto fish = collider.Get<Fish>();
    return fish && !fish->IsDead && !fish->IsFloorFish() && fish->fishName != FishName::Megamaw;
}

}  // namespace

void Pizza::Describe(Schema<Pizza>& schema) {
    ENGINE_FIELDS(schema, maxFish, attractZone, questionMark, exclamationMark);
}

void Pizza::OnCreate() {
    if (const auto tools = TestingController::instance) SetParameter(tools->testingData->GetParameter_Pizza());
}

void Pizza::Init(Ref<Object> thrower) {
    wobbel = thrower;
    object().SetParent(Tank()._EnemyWeapons);
}

// The knock is refused until this has run, because canActiveGarvothSkill is set here.
void Pizza::Settle() {
    object().body()->gravityScale = 0;
    object().body()->velocity = {0, 0};
    attractZone->object().SetActive(true);
    canActiveGarvothSkill = true;
}

void Pizza::OnFrame() {
    if (!wobbel) autoDestroyTime += Time::delta();
    // Being outside counts only after a knock, and only from 2 units beyond the tank's edges.
    const bool hasFlownOff = activeGarvothSkill && !Surroundings::Water(removalMargin).Contains(position());
    if (autoDestroyTime > secondsOrphaned || hasFlownOff) object().Destroy();
}

void Pizza::OnDestroy() {
    // A zone that is switched off cannot notice by itself.
    if (attractZone && !attractZone->object().activeSelf()) attractZone->object().Destroy();
}

void Pizza::AttractFish(const std::vector<Ref<Collider>>& colliders) {
    if (activeGarvothSkill) return;
    const auto distance = [this](const Ref<Collider>& fish) { return engine::Distance(fish->position(), position()); };
    std::vector<Ref<Collider>> chosen;
    // maxFish limits one call, while remainFish limits all calls together. With maxFish at 0 the
    // list stays empty, as there is nothing in it to replace.
    for (const auto& candidate : colliders) {
        if (!candidate || !LikesPizza(*candidate)) continue;
        if (std::ssize(chosen) < maxFish) {
            chosen.push_back(candidate);
            continue;
        }
        const auto isFarther = [&](const Ref<Collider>& fish) { return distance(fish) > distance(candidate); };
        if (const auto farther = std::ranges::find_if(chosen, isFarther); farther != chosen.end()) *farther = candidate;
    }
    for (const auto& fish : chosen) AttractFish(*fish);
}

void Pizza::AttractFish(Collider& collider) {
    // SetPizza comes last, so a fish that fails the other checks is not offered the bait, and one
    // that refuses uses up none of remainFish.
    if (remainFish <= 0 || !LikesPizza(collider) || !collider.Get<Fish>()->SetPizza(object())) return;
    if (--remainFish == 0) attractZone->object().SetActive(false);
    Tank().AddEffect(exclamationMark, collider.position() + exclamationOffset, exclamationSeconds);
}

bool Pizza::ActiveGarvothSkill(float speed) {
    if (!wobbel || activeGarvothSkill || !canActiveGarvothSkill) return false;
    activeGarvothSkill = true;
    garvothSkillSpeed = speed;
    object().SetParent({});
    Get<Collider>()->SetEnabled(false);
    Get<FishBound>()->SetEnabled(false);
    attractZone->object().SetActive(false);
    // If both are at the same point there is no direction away, so it leaves straight up.
    const Vec2 away = engine::Normalized(position() - wobbel->position());
    object().body()->velocity = (away == Vec2(0, 0) ? Vec2(0, 1) : away) * speed;
    // The thrower still holds this pizza here; LostPizza does nothing without it.
    wobbel->Get<Wobbel>()->LostPizza(questionMark);
    return true;
}

// Visibility travels as a number: shown reads as 1, hidden as 0, and writing anything but 0 shows
// the picture.
Tunables Pizza::tunables() {
    const auto picture = attractZone->Get<engine::SpriteRenderer>();
    const Tunable isShown([picture] { return picture->enabled() ? 1.0F : 0.0F; },
                          [picture](float value) { picture->SetEnabled(value != 0); });
    return {isShown, maxFish, ScaleOf(attractZone->object())};
}

}  // namespace Tanko

/*
 * Moves valuables through the tank and settles how each one ends: collected, eaten, exploded or
 * expired. `isCollected` is the shared switch, which stops the motion and makes pending removals
 * leave the object alone. The special kinds replace the motion, the floor contact or the delayed
 * removal, and keep the rest.
 */
#include "tanko/level/items/Money.h"

#include "data/tanko/TankData.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/pets/Dorbel.h"

namespace Tanko {
namespace {

constexpr float secondsOnFloor = 1;
constexpr float hoverReach = 0.2F;
constexpr float beetleEscapeHeight = 2;  ///< Above the tank.
constexpr int orderOverTopBar = 200;
constexpr float snotFadeSeconds = 0.8F;

}  // namespace

void Money::Describe(Schema<Money>& schema) {
    ENGINE_FIELDS(schema, type, money, money_VirtualMode, speed, dorbelLv1ChangeSpeed, isCollected);
}

// An upgraded Dorbel is preferred to the first one found. The result is computed from the
// untouched `speed`, so repeated calls do not add up: speed 2 with a factor of 0.5 gives 1 each
// time.
void Money::InitPet() {
    const auto dorbels = Tank().FindPets<Dorbel>();
    const auto upgraded = std::ranges::find_if(dorbels, [](const Ref<Dorbel>& pet) { return pet->isUpgraded; });
    changeSpeed = upgraded != dorbels.end() || (dorbelLv1ChangeSpeed && !dorbels.empty());
    if (changeSpeed) speedChange = speed * (upgraded != dorbels.end() ? *upgraded : dorbels.front())->speedChange;
}

int Money::CollectMoney() {
    // Claims the item, so a second call gets -1, which cannot be confused with a worth of 0.
    if (std::exchange(isCollected, true)) return -1;
    object().SetParent({});
    // Without colliders the item touches neither fish nor floor on its way to the counter.
    for (const auto& collider : object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    // It flies over the shop bar to the counter.
    for (const auto& picture : object().GetAllInChildren<engine::SpriteRenderer>()) {
        picture->sortingLayer = engine::SortingLayer::Effects;
        picture->order += orderOverTopBar;
    }
    return worth();
}

int Money::worth() const { return GamePlayHelper::IsPocketMode() ? money_VirtualMode : money; }

std::shared_ptr<MoneyData> Money::GetMoneyData() const {
    return std::make_shared<MoneyData>(false, object().layer == engine::Index(LayerName::Food), type, position());
}

void Money::OnFrame() {
    if (!isCollected) Move();
}

void Money::Move() { object().Translate({0, -(changeSpeed ? speedChange : speed) * Time::delta()}); }

void Money::OnCollisionBegin(Collider& other) {
    if (other.HasTag("Ground") && !isCollected) Start(DestroyForSecond(secondsOnFloor));
}

Routine Money::DestroyForSecond(float time) {
    co_await engine::Seconds(time);
    // Tested again because the item may have been collected during the wait.
    if (!isCollected) object().Destroy();
}

void Money_VirtualModeDropItem::Init(float centerY, float offset, bool up) {
    originalY = centerY;
    offsetY = offset;
    swimUp = up;
    isStarted = true;
}

void Money_VirtualModeDropItem::Move() {
    if (!isStarted) return;
    offsetY += swimUp ? speed : -speed;
    // The turn is tested after the step, so it can overshoot the reach: at a speed of 0.15, a
    // rising item goes from 0.1 to 0.25 and then turns down.
    swimUp = swimUp ? offsetY < hoverReach : offsetY <= -hoverReach;
    object().SetY(originalY + offsetY);
}

std::shared_ptr<MoneyData> Money_VirtualModeDropItem::GetMoneyData() const {
    // Stores the centre of the hovering, not the current height, because `Init` expects centre and
    // offset separately.
    return std::make_shared<MoneyData_VirtualModeDropItem>(false, type, Vec2(position().x, originalY), offsetY, swimUp);
}

bool Beetle::Sinks() const { return GamePlayHelper::IsPocketMode() && money_VirtualMode == 0; }

void Beetle::OnCreate() {
    if (Sinks()) Get<engine::SpriteRenderer>()->flipY = true;
}

void Beetle::OnFirstFrame() {
    maxY = Tank().tank_maxY + beetleEscapeHeight;
    // Changes `speed` itself, since `Move` here reads neither `changeSpeed` nor `speedChange`. Any
    // Dorbel counts, upgraded or not.
    if (const auto dorbel = Tank().FindPet<Dorbel>()) speed *= dorbel->speedChange;
}

void Beetle::Move() {
    object().Translate({0, (Sinks() ? -speed : speed) * Time::delta()});
    if (Sinks() ? position().y < Tank().tank_minY : position().y > maxY) object().Destroy();
}

void Bomb::Describe(Schema<Bomb>& schema) {
    schema.Extends<Money>();
    ENGINE_FIELDS(schema, explodeClip);
}

void Bomb::OnTriggerBegin(Collider& other) {
    if (isExploded || isCollected || !GamePlayHelper::IsFish(other.object().layer)) return;
    const auto fish = other.Get<Fish>();
    const auto guppy = fish.As<Guppy>();
    // Dead fish, fish with `virtualFishData` and king guppies do not set it off, and it stays
    // armed for the next contact.
    if (fish->IsDead || fish->virtualFishData || (guppy && guppy->guppyLevel == Guppy::kingLevel)) return;
    isExploded = true;
    fish->Explode(true);
    GamePlayHelper::PlaySound(explodeClip);
    object().Destroy();
}

// Started by the floor contact in `Money`, but ignores the time given and goes off one frame
// later, unless it is collected by then.
Routine Bomb::DestroyForSecond(float /*time*/) {
    co_await engine::NextFrame();
    if (isCollected) co_return;
    Tank().AddSmoke(position(), true);
    GamePlayHelper::PlaySound(explodeClip);
    object().Destroy();
}

void Snot::OnTriggerBegin(Collider& other) {
    const auto guppy = other.Get<Guppy>();
    // `GarvothTransform` stands last because it performs the change. A guppy that does not qualify
    // leaves the snot as it was.
    if (isEaten || !guppy || !guppy->GarvothTransform()) return;
    isEaten = true;
    Get<engine::Animator>()->SetTrigger("Transform");
    Start(DestroyForSecond(snotFadeSeconds));
}

}  // namespace Tanko

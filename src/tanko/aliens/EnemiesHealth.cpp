/*
 * Handles damage, death and the health display of an alien. Shots and pet attacks check canDamage
 * and then pass through HPChanged, which updates HP and the bar and picks between death, a hurt
 * animation and a teleport. Death marks the alien and takes it out of the container before the
 * spawner is told, because the spawner counts that container to decide what comes next. The bar is
 * drawn from HP and maxHP, and its frame is shown on boss levels or while a Harro is present.
 */
#include "tanko/aliens/Enemies.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Harro.h"

namespace Tanko {
namespace {

using engine::Color;
using GamePlayHelper::IsPocketMode;
using GamePlayHelper::PlaySound;

constexpr float barWidth = 1.15F;
constexpr float teleportBelow = 0.55F;  ///< Of its full health.

Color HealthColor(float share) {
    constexpr Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1};
    constexpr float redBelow = 0.1F, yellowAt = 0.5F;
    // Two ramps meet at yellow: a share of 0.75 lies halfway from yellow to green, 0.3 halfway
    // from red to yellow.
    return share >= yellowAt ? engine::Lerp(yellow, green, (share - yellowAt) / (1 - yellowAt))
                             : engine::Lerp(red, yellow, (share - redBelow) / (yellowAt - redBelow));
}

// Depends on the order of the enumeration: a kind added after Haldrex counts as a minion.
bool IsMinion(EnemyName kind) { return kind > EnemyName::Haldrex && kind != EnemyName::Other; }

}  // namespace

bool Enemies::DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) {
    // A dead alien still stops the shot, whereas one that cannot be damaged lets it bounce off.
    if (IsDead) return true;
    if (!canDamage) return false;
    HPChanged(-damage);
    // The push grows with the distance between the centres: 0.5 units apart gives 1 unit a second.
    // If the shot killed it, Movement ignores the push.
    if (!IsPocketMode()) KnockBack((position() - bulletPos) * knockBackFactor, time);
    target = {};
    return true;
}

bool Enemies::PetAttack(int damage) {
    if (!canDamage) return false;
    HPChanged(-damage);
    return true;
}

void Enemies::PetAttack_Folgar(int damage) {
    if (PetAttack(damage)) KnockBack({0, -bombKnockSpeed}, blastSeconds);
}

void Enemies::PetAttack_MippetBomb(int damage, Vec2 blast) {
    if (PetAttack(damage)) KnockBack((position() - blast) * knockBackFactor, blastSeconds);
}

void Enemies::HPChanged(int amount) {
    if (IsDead || !canDamage) return;
    // Stops at zero but has no upper limit; DrawBar clamps the share instead.
    HP = std::max(0, HP + amount);
    DrawHealthBar();
    // Death is handled first, so a fatal hit triggers neither the hurt animation nor a teleport.
    if (HP == 0) return DiedDropItem();
    if (amount < 0 && myAni) myAni->SetTrigger("Hurt");
    // With a maxHP of 100, a drop from 60 to 50 calls Teleport; hadTeleported prevents a repeat.
    if (isUpgraded && !hadTeleported && static_cast<float>(maxHP) * teleportBelow > static_cast<float>(HP)) Teleport();
}

void Enemies::LeaveTheFight() {
    IsDead = true;
    CancelTeleport();
    object().SetParent({});
}

void Enemies::DiedDropItem() {
    // Makes death happen once, so the spawner gets one report and one reward is dropped.
    if (IsDead) return;
    LeaveTheFight();
    Tank().enemiesSpawner->AlienDie();
    DropReward(position());
    Start(Die());
}

void Enemies::DropReward(Vec2 where) {
    if (!IsPocketMode()) {
        if (ItemHold) Instantiate(ItemHold, where, Tank()._Coins);
    } else if (ItemHold || IsMinion(alienType)) {
        Tank().enemiesSpawner->DropItemVirtualMode(alienType, isUpgraded, where);
    }
}

void Enemies::Sink() {
    currentStunDuration = 0;
    // This velocity lasts, because Movement returns early for the dead: about 0.8 units down
    // before Die destroys it.
    myBody->velocity = {0, -1};
    myAni->SetTrigger("Die");
}

Routine Enemies::Die() {
    Sink();
    PlaySound(dieClip);
    co_await engine::Seconds(deathSeconds);
    object().Destroy();
}

void Enemies::DrawBar(engine::SpriteRenderer& bar, float share) {
    share = engine::Clamp01(share);
    bar.object().SetLocalScale({share, 1});
    // Shifts the shrunken bar so that its left end stays put: a share of 0.5 moves it by -0.2875,
    // half of the lost width.
    bar.object().SetLocalPosition({(share - 1) * barWidth / 2, 0});
}

void Enemies::DrawHealthBar() {
    if (!healthBar) return;
    // The lower limit of 1 avoids a division by zero when maxHP is not set.
    const float share = static_cast<float>(HP) / static_cast<float>(std::max(maxHP, 1));
    DrawBar(*healthBar, share);
    healthBar->color = HealthColor(share);
}

void Enemies::ScaleHealthBar(float factor) {
    // Unlike its neighbours it does not check for a bar, so call it only for aliens that have one.
    Object& frame = *healthBar->object().parent();
    frame.SetLocalScale(frame.localScale() * factor);
}

void Enemies::AlignHealthBar() {
    if (!healthBar) return;
    Object& frame = *healthBar->object().parent();
    const Vec2 scale = frame.localScale();
    // A right-facing alien has a negative x scale; a negative frame scale cancels it. Taking the
    // absolute value first makes repeated calls harmless.
    frame.SetLocalScale({FacesRight() ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

void Enemies::InitPet() {
    // Must precede the clearing, since the pointer is hidden through this reference.
    ShowShootingPointer(false);
    shootingPointer = {};
    if (!healthBar) return;
    Object& frame = *healthBar->object().parent();
    // Boss levels show the bar without any Harro and leave the shooting pointer unset.
    if (GamePlayHelper::IsBossLevel()) return frame.SetActive(true);
    const auto seers = Tank().FindPets<Harro>();
    frame.SetActive(!seers.empty());
    if (std::ranges::any_of(seers, [](const Ref<Harro>& pet) { return pet->isUpgraded; })) {
        shootingPointer = frame.Child(0);
    }
}

void Enemies::ShowShootingPointer(bool show) { ShowEffect(shootingPointer, show); }

void Enemies::ShowHPValue(const LabelStyle& style, int width, int height) const {
    if (!healthBar) return;
    constexpr float digitWidth = 0.6F;  // Of the letter size.
    const Vec2 screen = engine::Screen::size();
    const Vec2 bar = engine::Camera::main()->WorldToScreen(healthBar->position());
    // Turns the y axis over to count from the top, then converts screen pixels to canvas units.
    const Vec2 fromTopLeft = Vec2(bar.x, screen.y - bar.y) * (engine::Canvas::height / screen.y);
    const std::string text = std::to_string(HP);
    // Estimates the text width to centre it: three digits at size 28 give 50.4, so the label moves
    // 25.2 to the left.
    const float shown = std::min(static_cast<float>(width), static_cast<float>(text.size()) * digitWidth * style.size);
    engine::Overlay::Label(fromTopLeft - Vec2(shown / 2, height), text, style.color, style.size);
}

}  // namespace Tanko

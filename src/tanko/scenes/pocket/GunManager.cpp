/*
 * Keeps the tank's gun level on a countdown and offers upgrades through bubbles that drift in the
 * tank. The tank controller holds the level; the manager holds the time, copies it to the saved
 * data and redraws text and icon. When the time runs out, the gun drops one level and the clock
 * starts again, until level 0. A tapped bubble opens the upgrade panel, and _UpgradeGun then
 * raises the level and removes the bubble.
 */
#include "tanko/scenes/pocket/GunManager.h"

#include "data/tanko/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "tanko/scenes/pocket/PocketFishTankController.h"

namespace Tanko {
namespace {

constexpr float bobReach = 0.1F;
constexpr float flashSeconds = 2.2F;

// Rounded up, so zero shows no earlier than the time is up: 59.2 seconds reads "01:00", and a
// negative time "00:00".
std::string MinutesAndSeconds(float time) {
    const int seconds = engine::ToInt(std::ceil(std::max(time, 0.0F)));
    return engine::Padded(seconds / 60, 2) + ":" + engine::Padded(seconds % 60, 2);
}

}  // namespace

void GunManager::Describe(Schema<GunManager>& schema) {
    ENGINE_FIELDS(schema, gunSprites, gunBubbleSprites, gunBubblePrefab, gunImage, timeCountDown, defaultTimeCountDown,
                  timeBonus, currentTime);
}

// Sets level and time directly, as ChangeLevel would replace the saved rest of the countdown with
// a full one.
void GunManager::OnFirstFrame() {
    Tank().BulletLevelUp(GameData::pocketFishData->bulletLv);
    SetTime(GameData::pocketFishData->gunCountdownTime);
    RefreshIcon();
}

void GunManager::OnFrame() {
    if (currentTime <= 0) return;
    SetTime(currentTime - Time::delta());
    // Reached once per countdown, in the frame that crosses zero; at level 0 the time stays 0 and
    // the check above stops further drops.
    if (currentTime <= 0) ChangeLevel(Tank().bulletLv - 1);
}

void GunManager::ChangeLevel(int level) {
    Tank().BulletLevelUp(level);
    // Read back, so time and icon follow the level that the tank holds. With a default of 60 and a
    // bonus of 30, level 3 gets 120 seconds.
    level = Tank().bulletLv;
    SetTime(level == 0 ? 0 : static_cast<float>(defaultTimeCountDown + timeBonus * (level - 1)));
    RefreshIcon();
}

void GunManager::SetTime(float seconds) {
    currentTime = seconds;
    GameData::pocketFishData->gunCountdownTime = seconds;
    timeCountDown->text = MinutesAndSeconds(seconds);
}

void GunManager::RefreshIcon() {
    const int level = Tank().bulletLv;
    // The sprites begin at level 1, so level 0 has none and hides the icon.
    if (level > 0) gunImage->sprite = gunSprites.at(level - 1);
    gunImage->object().SetActive(level > 0);
    timeCountDown->object().SetActive(level > 0);
}

void GunManager::CreateGunBubble(Vec2 pos) {
    // Shows the gun that the upgrade would give: level 0 picks picture 0, which is level 1. At the
    // top level the last picture is used.
    const int picture = std::min(Tank().bulletLv, GamePlayController::maxBulletLv - 1);
    Instantiate(gunBubblePrefab, pos).Get<GunBubble>()->Init(pos.y, gunBubbleSprites.at(picture));
}

void GunManager::SelectGunBubble(Ref<Object> gunBubble) {
    gunBubbleSelected = gunBubble;
    PocketTank()._ShowHideUpgradeGunPanel(true);
}

bool GunManager::_UpgradeGun() {
    if (!isUpgradeGunAds) return false;
    ChangeLevel(Tank().bulletLv + 1);
    // A bubble also expires by itself, so the reference is tested before use.
    if (gunBubbleSelected) gunBubbleSelected->Destroy();
    return true;
}

void GunBubble::Describe(Schema<GunBubble>& schema) { ENGINE_FIELDS(schema, destroyTime, speed); }

void GunBubble::Init(float centerY, engine::Sprite gunSprite) {
    originalY = centerY;
    object().Child(0).Get<engine::SpriteRenderer>()->sprite = gunSprite;
    isStarted = true;
    Start(Expire());
}

// A bubble with a destroyTime of 10 lasts 12.2 seconds, flashing for the last 2.2.
Routine GunBubble::Expire() {
    co_await engine::Seconds(destroyTime);
    object().Child(0).Get<engine::Animator>()->SetTrigger("Flash");
    co_await engine::Seconds(flashSeconds);
    object().Destroy();
}

void GunBubble::OnFrame() {
    if (!isStarted) return;
    offsetY += swimUp ? speed : -speed;
    // Turns once the reach is met or passed: with a speed of 0.04 the offset goes 0.04, 0.08, 0.12
    // and then falls until it is at or below -0.1.
    swimUp = swimUp ? offsetY < bobReach : offsetY <= -bobReach;
    object().SetY(originalY + offsetY);

    // Counts on release, while time is running and no interface element is selected, so a tap on a
    // panel does not also pick a bubble behind it.
    const bool isTapOnTank = engine::Input::pointerWentUp() && Time::scale() > 0 && !engine::Ui::selected();
    if (isTapOnTank && Get<Collider>()->Contains(engine::Input::pointerWorldPosition())) {
        PocketTank().gunManager->SelectGunBubble(object());
    }
}

}  // namespace Tanko

/*
 * Turns the pointer into actions in the tank: collecting coins, shooting, waking pets' abilities
 * and dropping food. MouseController takes a new tap to HandleTap, which offers it to the object
 * in front and, if that declines, shoots or feeds. At the highest bullet level a held pointer goes
 * on firing through AutoFire. Shots and food share the tap, and TapsShoot decides between them.
 */
#include <array>

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Pointer.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/Missile.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/items/Bullet.h"
#include "tanko/level/items/Money.h"
#include "tanko/level/shop/ShopItemManager.h"
#include "tanko/pets/Ebrun.h"
#include "tanko/pets/Quessa.h"
#include "tanko/pets/Zidel.h"

namespace Tanko {
namespace {

using GamePlayHelper::PlaySound;
namespace Input = engine::Input;

// Indexed by bullet level, from 0 to maxBulletLv. Raising maxBulletLv without adding an entry
// would leave a zero here, and shots without damage.
constexpr std::array<int, GamePlayController::maxBulletLv + 1> damageByLevel{100, 110, 120, 130, 140, 150,
                                                                             200, 220, 250, 290, 290};
constexpr float autoShootInterval = 0.14F;
constexpr float knockBackSeconds = 0.5F;
constexpr float coinFlightSeconds = 0.8F;
constexpr int foodPrice = 5;
constexpr int bestFoodPrice = 10;
constexpr int superFoodIndex = 3;
constexpr int starPotionIndex = 4;

/// Of the things under a tap, the one with the lowest rank takes it.
int TapRank(const Collider& collider) {
    const int layer = collider.object().layer;
    if (GamePlayHelper::IsMoney(layer)) return 0;
    if (collider.HasTag("ShootingZone")) return 1;
    return layer == engine::Index(LayerName::ClickablePet) ? 2 : 3;
}

/// Of equal ranks, the one drawn in front: a missile over its Zentrak is what the player aims at.
Ref<Collider> ColliderAt(Vec2 point) {
    Ref<Collider> best;
    for (const Ref<Collider>& hit : engine::Physics::AtPoint(point, GameData::layerMark)) {
        // Rank goes before depth: a coin (0) behind an enemy's shooting zone (1) still takes the
        // tap. Nothing under the point gives an empty reference.
        const bool outranks = !best || TapRank(*hit) < TapRank(*best);
        if (outranks || (TapRank(*hit) == TapRank(*best) && engine::DrawnOver(hit->object(), best->object()))) {
            best = hit;
        }
    }
    return best;
}

}  // namespace

void GamePlayController::MouseController() {
    if (Input::pointerWentDown() && Time::scale() > 0 && !engine::Ui::selected()) {
        const Vec2 point = Input::pointerWorldPosition();
        if (point.y > tank_maxY) return;
        HandleTap(point);
        // Zero or more means that automatic fire is running and holds the seconds since its last
        // shot. The tap itself has just fired the first one.
        if (bulletLv >= maxBulletLv && TapsShoot()) autoShoot = 0;
    }
    if (autoShoot >= 0 && TapsShoot()) AutoFire();
    // Asking whether it is held, not whether it went up, also catches a finger lifted while focus was lost.
    if (!Input::pointerHeld()) autoShoot = autoShootOff;
}

void GamePlayController::HandleTap(Vec2 point) {
    const Ref<Collider> hit = ColliderAt(point);
    if (hit && TapObject(*hit, point)) return;
    if (TapsShoot()) {
        Instantiate(bullet, point);
    } else {
        FeedFish(point);
    }
}

// True means that the tap is used up. False, as from a pet with nothing to give, lets HandleTap
// shoot or drop food at the same point.
bool GamePlayController::TapObject(Collider& hit, Vec2 point) {
    if (GamePlayHelper::IsMoney(hit.object().layer)) {
        CollectMoney(hit.object());
        return true;
    }
    if (hit.HasTag("ShootingZone") && TapsShoot()) {
        Instantiate(bullet, point);
        Shoot(hit, point);
        return true;
    }
    if (hit.HasTag("Quessa")) return hit.Get<Quessa>()->TakePearl();
    if (hit.HasTag("Zidel")) return hit.Get<Zidel>()->LevelUp();
    if (hit.HasTag("Ebrun")) return hit.Get<Ebrun>()->Punch();
    // These swallow the tap, so no food or bullet appears on them.
    return hit.HasTag("Ground") || hit.HasTag("UI");
}

void GamePlayController::AutoFire() {
    autoShoot += Time::delta();
    // Fires at most once a frame. At 60 frames a second, nine frames make 0.15 seconds and pass
    // the 0.14 needed.
    if (autoShoot < autoShootInterval) return;
    autoShoot = 0;
    const Vec2 point = Input::pointerWorldPosition();
    Instantiate(bullet, point);
    // Only shooting zones are hit while holding; a coin under the pointer outranks the zone and is
    // not collected, so that shot hits nothing.
    if (const Ref<Collider> hit = ColliderAt(point); hit && hit->HasTag("ShootingZone")) Shoot(*hit, point);
}

void GamePlayController::Shoot(Collider& zone, Vec2 point) {
    // The zone is a child of its target, whose tag tells what to hit. Anything that is neither a
    // missile nor an energy ball must have an Enemies component.
    Object& target = *zone.object().parent();
    if (target.HasTag("Missile")) {
        target.Get<Missile>()->Damaged(bulletLv);
    } else if (target.HasTag("EnergyBall")) {
        target.Get<EnergyBall>()->DeplayWhenBeShoot(point);
    } else {
        const bool hurt = target.Get<Enemies>()->DeplayWhenBeShoot(point, bulletDamage, knockBackSeconds);
        PlaySound(hurt ? shootingClip : shootingFailedClip);
    }
}

void GamePlayController::CollectMoney(Ref<Object> coin) {
    if (!coin) return;
    const Ref<Money> valuable = coin->Get<Money>();
    const int value = valuable->CollectMoney();
    // A negative value means that there is nothing to collect: no sound, no flight and no money.
    if (value < 0) return;
    // Counts at the tap, whereas the money is added only when the coin arrives 0.8 seconds later.
    if (GameManager::gameplayMode == GamePlayMode::Collect) shopItemManager->CollectMoney(valuable->type);
    PlaySound(coinClip);
    engine::Tween::Move(*coin, MoneyCollector->position(), coinFlightSeconds).OnComplete([this, coin, value] {
        MoneyChanged(value);
        coin->Destroy();
    });
}

void GamePlayController::FeedFish(Vec2 position) {
    const bool inBattle = currentMode == Mode::Battle;
    const bool isFree = inBattle || feedStarPotion || superFoodQuantity > 0;
    // Battle, a star potion or super food makes it free; otherwise it costs 5 below maxFoodLv and
    // 10 at it.
    const int price = isFree ? 0 : foodLv < maxFoodLv ? foodPrice : bestFoodPrice;
    if (TapsShoot() || money < price) return;
    foodLv = std::clamp(foodLv, 1, maxFoodLv);
    // Checked before anything is spent, so a tap in a tank full of food costs neither money nor a
    // potion.
    if (_Foods->childCount() >= foodLimited) return;

    PlaySound(feedClip);
    // The potion goes before super food but is kept through a battle, where super food is still
    // used up.
    if (feedStarPotion && !inBattle) {
        feedStarPotion = false;
        Instantiate(Food.at(starPotionIndex), position, _Foods);
    } else if (superFoodQuantity > 0) {
        --superFoodQuantity;
        Instantiate(Food.at(superFoodIndex), position, _Foods);
    } else {
        Instantiate(Food.at(foodLv - 1), position, _Foods);
        if (!inBattle) MoneyChanged(-price);
    }
}

// Keeps three values in step: the level that missiles are hit with, the level on the bullet that
// shots are made from, and the damage dealt to enemies.
void GamePlayController::BulletLevelUp(int bulletLevel) {
    bulletLv = std::clamp(bulletLevel, 0, maxBulletLv);
    bullet->Get<Bullet>()->level = bulletLv;
    bulletDamage = damageByLevel.at(bulletLv);
}

}  // namespace Tanko

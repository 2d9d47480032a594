/*
 * Two loops share state here. `SpawnItem` waits out `currentDropItemTime` and then drops a
 * valuable or a bomb, while `Movement` decides whether Folgar is bombing, keeps its target and
 * steers it above that alien. `Movement` also clears the timer when the bombing mode changes, so
 * that a long wait from the old mode doesn't carry over.
 */
#include "tanko/pets/Folgar.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Bomb_AttackAlien.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float hoverTolerance = 0.05F;
/// How far beside and below its target it may be when it lets a bomb go.
constexpr float aimSlackX = 0.2F;
constexpr float aimSlackY = 0.3F;
constexpr float bombLead = 0.5F;  ///< In front of it.

}  // namespace

void Folgar::Describe(Schema<Folgar>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, ItemHold, ItemHold_BattleMode, spawnItemClip, speed_BattleMode, attackDistance);
    ENGINE_FIELDS(schema, dropItemTime, dropItemTime_Upgraded, dropItemTime_BattleMode, dropItemTimeMin_VirtualMode,
                  dropItemTimeMax_VirtualMode);
}

void Folgar::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    Start(SpawnItem());  // The first wait is the plain one, even for an upgraded Folgar.
    if (isUpgraded) {
        dropItemTime = dropItemTime_Upgraded;
    } else {
        movrikSkillAni = {};
    }
}

float Folgar::DrawDropTime() const {
    // Only an upgraded Folgar gets `isBattleMode`, so in a battle a plain one still waits its
    // ordinary time.
    if (isBattleMode) return dropItemTime_BattleMode;
    return isVirtualMode ? engine::Random::Float(dropItemTimeMin_VirtualMode, dropItemTimeMax_VirtualMode)
                         : dropItemTime;
}

Routine Folgar::SpawnItem() {
    for (;;) {
        currentDropItemTime = DrawDropTime();
        co_await CountDown(currentDropItemTime);
        // If neither branch applies, as in a battle with no alien below, nothing is dropped and a
        // whole new wait begins.
        if (isBattleMode && IsOverTarget()) {
            myAni->SetTrigger("Drop");
            const Vec2 ahead = position() + Vec2(facesLeft() ? -bombLead : bombLead, 0);
            Instantiate(ItemHold_BattleMode, ahead).Get<Bomb_AttackAlien>()->MovrikBuff(movrikBuff);
        } else if (Tank().currentMode != Mode::Battle) {
            myAni->SetTrigger("Drop");
            GamePlayHelper::PlaySound(spawnItemClip);
            Instantiate(ItemHold, position(), Tank()._SpecialMoney);
        }
    }
}

bool Folgar::IsOverTarget() const {
    if (!target) return false;
    // There is no limit on height above the target. From an alien at (2, 1), a Folgar at (2.15,
    // 0.8) is in place, but one at (2.3, 3) is too far to the side.
    const Vec2 offset = position() - target->position();
    return offset.y >= -aimSlackY && std::abs(offset.x) <= aimSlackX;
}

void Folgar::Movement() {
    const bool bombs = isUpgraded && Tank().currentMode == Mode::Battle;
    // True once on entering the bombing mode and once on leaving it.
    if (std::exchange(isBattleMode, bombs) != bombs) currentDropItemTime = 0;
    if (!bombs) return Pet_Fish::Movement();
    target = Targets::KeepOrFirstAlien(target);
    if (target) return Hover();
    // With no alien to aim at, it keeps its heading at battle speed.
    myBody->velocity = FishMovement * speed_BattleMode;
}

void Folgar::Hover() {
    const Vec2 spot = target->position() + Vec2(0, attackDistance);
    // The speed doesn't drop near the spot, so without this tolerance it would keep overshooting
    // and turning back.
    if (engine::Distance(position(), spot) <= hoverTolerance) {
        myBody->velocity = {0, 0};
        return;
    }
    // The height is capped so that an alien near the top can't draw it out of the tank.
    Steer(engine::Normalized(Vec2(spot.x, std::min(spot.y, Tank().tank_maxY)) - position()));
    myBody->velocity = FishMovement * speed_BattleMode;
}

}  // namespace Tanko

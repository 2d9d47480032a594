/*
 * Adds a swelling skill to the common enemy behaviour. Shot damage gathers in activeSkillCount
 * until ActiveSkill starts; while usingSkill is set, shots start or prolong ChangeSpeed instead of
 * reaching the base class. ActiveSkill resets the count and ends the speed-up when it finishes.
 */
#include "tanko/aliens/Thurnok.h"

#include "data/tanko/TankData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Krovax.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {

void Thurnok::Describe(Schema<Thurnok>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, speedUpClip, skillDuration, speedChange, speedChangeDuration, sizeChange,
                  activeSkillCondition);
}

void Thurnok::OnFirstFrame() {
    // A configured scale of 1.5 becomes 0.5, the part that Swell adds to 1. It may be done only
    // once.
    sizeChange -= 1;
    Enemies::OnFirstFrame();
    if (const auto* record = dynamic_cast<ThurnokData*>(alienData.get())) activeSkillCount = record->activeSkillCount;
    for (const auto& krovax : Tank()._Enemies->GetAllInChildren<Krovax>()) krovax->CheckAlien(object());
}

bool Thurnok::DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) {
    if (IsDead) return true;
    if (usingSkill) {
        // A shot during the speed-up just refills its time. A second ChangeSpeed would take the
        // raised speed for the normal one and leave it in place for good.
        const bool isSpurred = currentSpeedChangeDuration > 0 || speed == speedChange;
        currentSpeedChangeDuration = speedChangeDuration;
        if (!isSpurred) Start(ChangeSpeed());
        return false;
    }
    if (isUpgraded && canDamage && activeSkillCount < activeSkillCondition) {
        activeSkillCount += damage;
        // With a condition of 100 and a count of 90, a shot of 20 starts the skill, and its damage
        // is not passed on to the base class.
        if (activeSkillCount >= activeSkillCondition) {
            Start(ActiveSkill());
            return false;
        }
    }
    return Enemies::DeplayWhenBeShoot(bulletPos, damage, time);
}

Routine Thurnok::ActiveSkill() {
    constexpr float swellSeconds = 1;
    // The sign of x holds the facing, so only its size is kept; Swell puts the sign back for the
    // current facing.
    const Vec2 normalSize{std::abs(object().localScale().x), object().localScale().y};
    GamePlayHelper::PlaySound(speedUpClip);
    usingSkill = true;
    canDamage = false;
    myAni->SetBool("UseSkill", true);
    for (float time = 0; time < swellSeconds; time += Time::delta()) {
        Swell(normalSize, time / swellSeconds);
        co_await engine::NextFrame();
    }
    Swell(normalSize, 1);
    // Swelling and shrinking count towards skillDuration: 6 seconds leave 4 at full size.
    co_await engine::Seconds(skillDuration - 2 * swellSeconds);
    for (float time = swellSeconds; time > 0; time -= Time::delta()) {
        Swell(normalSize, time / swellSeconds);
        co_await engine::NextFrame();
    }
    Swell(normalSize, 0);
    myAni->SetBool("UseSkill", false);
    activeSkillCount = 0;
    canDamage = true;
    usingSkill = false;
    // This ends the loop in ChangeSpeed, which then restores the normal speed.
    currentSpeedChangeDuration = 0;
}

void Thurnok::Swell(Vec2 normalSize, float share) {
    object().SetLocalScale(normalSize * Vec2(FacesRight() ? -1 : 1, 1) * (1 + share * sizeChange));
}

Routine Thurnok::ChangeSpeed() {
    const float normalSpeed = std::exchange(speed, speedChange);
    while (currentSpeedChangeDuration > 0) {
        co_await engine::NextFrame();
        currentSpeedChangeDuration -= Time::delta();
    }
    speed = normalSpeed;
}

std::shared_ptr<AlienData> Thurnok::GetAlienData() const {
    return std::make_shared<ThurnokData>(position(), HP, activeSkillCount);
}

Tunables Thurnok::tunables() {
    return {speed,         maxHP,       delayEatingDuration, activeSkillCondition,
            skillDuration, speedChange, speedChangeDuration, sizeChange};
}

}  // namespace Tanko

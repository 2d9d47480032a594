/*
 * Drives a melee pet that has two separate sidelines. In its plain form a hunger timer makes it
 * chase and eat small fish when no enemy is in sight. Upgraded, it watches for the tank entering
 * or leaving battle mode, and runs a short show followed by a damage buff for the pets. Movement
 * ties it all together, and isShowingSkill suspends both movement and contact fighting during the
 * show.
 */
#include "tanko/pets/Movrik.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {
namespace {

using GamePlayHelper::PlaySound;

constexpr float showBeatSeconds = 1;
constexpr float buffInterval = 0.05F;

}  // namespace

void Movrik::Describe(Schema<Movrik>& schema) {
    schema.Extends<ContactFighter>();
    ENGINE_FIELDS(schema, AttackDamage, isHungry, hungryTime, speed_Upgraded, damageBuff, eatClip, swordAppearClip,
                  activeSkillClip);
}

Tunables Movrik::tunables() {
    Tunables all{speed, AttackDamage, delayAttackTime, hungryTime, speed_Upgraded};
    all.insert(all.end(), damageBuff.begin(), damageBuff.end());
    return all;
}

void Movrik::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    movrikSkillAni->SetBool("IsMovrik", isUpgraded);
    // Upgraded or in virtual mode the timer never starts here, so isHungry keeps the value it was
    // loaded with.
    if (!isUpgraded && !isVirtualMode) Start(Hungry());
}

Routine Movrik::Hungry() {
    float remaining = hungryTime;
    while (remaining > 0) {
        co_await engine::NextFrame();
        // Hunger stands still while enemies are in sight, so a long fight does not bring the next
        // meal closer.
        if (!SeenEnemies) remaining -= Time::delta();
    }
    isHungry = true;
}

void Movrik::Movement() {
    // Returning here also skips FollowBattle. A battle that ends during the show is therefore
    // noticed only after it, and the routine is not stopped from there with isShowingSkill still
    // set.
    if (isShowingSkill) {
        myAni->SetBool("Attack", false);
        myBody->velocity = {0, 0};
        return;
    }
    Hunt();
    FindFood();
    const float chaseSpeed = (isUpgraded ? speed_Upgraded : speed) * chaseFactor;
    // speed_Upgraded and chaseFactor count only in pursuit of an enemy or food; otherwise even an
    // upgraded pet swims at plain speed.
    myBody->velocity = FishMovement * (SeenEnemies || SeenFood ? chaseSpeed : speed);
    if (isUpgraded) FollowBattle();
}

void Movrik::FindFood() {
    SeenFood = false;
    if (!isHungry || SeenEnemies) return;
    for (const auto& fish : Tank()._Fishes->children()) {
        // Fish with virtualFishData are passed over as prey. The first fish that qualifies is
        // taken, not the nearest.
        if (!fish->HasTag("Small Fish") || fish->Get<Fish>()->virtualFishData) continue;
        SeenFood = true;
        Steer(DirectionTo(*fish));
        return TouchIfOverlapping(*fish);
    }
}

void Movrik::OnTriggerBegin(Collider& other) {
    // BeEaten comes last because it acts on the fish; it must not run unless the other conditions
    // hold. If it returns false, the pet stays hungry.
    if (isHungry && !SeenEnemies && other.HasTag("Small Fish") && other.Get<Fish>()->BeEaten()) FeedFood();
}

void Movrik::FeedFood() {
    myAni->SetTrigger("Eat");
    PlaySound(eatClip);
    isHungry = SeenFood = false;
    Start(Hungry());
}

void Movrik::OnTriggerStay(Collider& other) {
    if (!isShowingSkill) ContactFighter::OnTriggerStay(other);
}

int Movrik::strikeDamage() const {
    return engine::ToInt(static_cast<float>(AttackDamage) * (activeSkill ? GetBuffValue(PetName::Movrik) : 1));
}

float Movrik::GetBuffValue(PetName pet) const {
    using enum PetName;
    // The order must match damageBuff, since the position found here is the index there: Mippet is
    // at 4 and reads the fifth multiplier. Pets not listed get 1, which changes nothing.
    static const std::vector fighters{Davlo, Tessik, Pertwick, Folgar, Mippet, Ebrun, Movrik};
    const auto found = std::ranges::find(fighters, pet);
    return found == fighters.end() ? 1 : damageBuff.at(found - fighters.begin());
}

void Movrik::FollowBattle() {
    const bool inBattle = Tank().currentMode == Mode::Battle;
    // Acts only when the battle state changes, so the skill starts once per battle and stops once
    // after it.
    if (std::exchange(activeSkill, inBattle) == inBattle) return;
    if (inBattle) {
        skill_ = Start(ActiveSkill());
    } else {
        StopSkill();
    }
}

Routine Movrik::ActiveSkill() {
    isShowingSkill = true;
    movrikSkillAni->SetBool("IsActive", true);
    myAni->SetBool("Rally", true);
    // The sounds come at 1, 2 and 3 seconds. The pet moves again after the third, and the buffs
    // begin at 4 seconds.
    for (const Sound* clip : {&swordAppearClip, &swordAppearClip, &activeSkillClip}) {
        co_await engine::Seconds(showBeatSeconds);
        PlaySound(*clip);
    }
    isShowingSkill = false;
    myAni->SetBool("Rally", false);
    co_await engine::Seconds(showBeatSeconds);

    const auto pets = Tank().FindPets<Pet_Fish>();
    for (const auto& pet : pets) {
        // A pet can vanish during the pauses between buffs, hence the test on each reference.
        // Movrik gets an empty sound for itself, and only a pet that accepts the buff causes a
        // pause.
        if (pet && pet->MovrikBuff(pet == this ? Sound() : activeSkillClip, GetBuffValue(pet->petName))) {
            co_await engine::Seconds(buffInterval);
        }
    }
}

void Movrik::StopSkill() {
    // The routine is stopped first, or it could go on handing out buffs after they were taken
    // back.
    skill_.Stop();
    for (const auto& pet : Tank().FindPets<Pet_Fish>()) pet->StopMovrikBuff();
}

void Movrik::OnLeftTank() {
    const auto other = Tank().FindPet<Movrik>();
    // The buffs stay if an upgraded Movrik is found in the tank.
    if (activeSkill && !(other && other->isUpgraded)) StopSkill();
}

}  // namespace Tanko

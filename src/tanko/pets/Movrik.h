#pragma once

#include "tanko/pets/ContactFighter.h"

namespace Tanko {

/// Fences with aliens, and eats a small guppy now and then. Upgraded, it eats none and rallies the other fighters.
class Movrik : public ContactFighter {
public:
    int AttackDamage = 100;
    bool isHungry = false;
    bool SeenFood = false;
    bool activeSkill = false;
    bool isShowingSkill = false;
    float hungryTime = 0;
    float speed_Upgraded = 0;
    /// The skill's multipliers for Davlo, Tessik, Pertwick, Folgar, Mippet, Ebrun and Movrik itself.
    std::vector<float> damageBuff;
    Sound eatClip, swordAppearClip, activeSkillClip;

    static void Describe(Schema<Movrik>& schema);

    float GetBuffValue(PetName pet) const;

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    Tunables tunables() override;
    void Movement() override;
    bool IsBusy() const override { return target || SeenFood; }
    void OnLeftTank() override;
    int strikeDamage() const override;

private:
    Routine Hungry();
    void FindFood();
    void FeedFood();
    void FollowBattle();
    Routine ActiveSkill();
    void StopSkill();

    engine::RoutineHandle skill_;
};

}  // namespace Tanko

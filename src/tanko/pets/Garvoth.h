#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Drips an item now and then, and may sneeze an attack away. Upgraded, its sneeze turns the aliens' weapons back.
class Garvoth : public Pet_Fish {
public:
    Sound sneezeClip;
    Template ItemHold;
    float dropItemTime = 0;
    float checkAlienWeaponDuration = 0;
    float pizzaRate = 0;  ///< The chance of knocking a pizza away.
    float pizzaFlySpeed = 0;
    /// The spawner reads these two from the first Garvoth.
    float timeAttackPostponed = 0, postponeSuccessRate = 0;
    int attackDamage = 0;  ///< Of a weapon that it has turned back.

    static void Describe(Schema<Garvoth>& schema);

    void Sneeze();

protected:
    void OnFirstFrame() override;
    Tunables tunables() override {
        return {speed,     dropItemTime,  timeAttackPostponed, postponeSuccessRate,
                pizzaRate, pizzaFlySpeed, attackDamage,        checkAlienWeaponDuration};
    }

private:
    Routine SpawnItem();
    Routine CheckAlienWeapons();
    bool CounterWeaponSkill() const;
    bool Counter(const Object& weapon) const;
};

}  // namespace Tanko

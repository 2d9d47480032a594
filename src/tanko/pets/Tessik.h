#pragma once

#include "tanko/pets/ContactFighter.h"

namespace Tanko {

/// Runs along the floor to the lowest alien and drills into it. Upgraded, it flies at the nearest.
class Tessik : public ContactFighter {
public:
    int attackDamage = 0, attackDamage_Upgrade = 0;
    float delayAttackTime_Upgrade = 0;
    float speed_Upgrade = 0;
    float maxY = 0;  ///< How high it reaches from the floor.

    static void Describe(Schema<Tessik>& schema);

protected:
    void OnFirstFrame() override;
    Tunables tunables() override {
        return {speed, attackDamage, delayAttackTime, speed_Upgrade, attackDamage_Upgrade, delayAttackTime_Upgrade};
    }
    Routine ChangedMovement(float time) override;
    void Movement() override;
    int strikeDamage() const override { return Buffed(attackDamage); }
    void FindEnemy() override;
    void HeadForTarget() override;
};

}  // namespace Tanko

/*
 * Adds Davlo's own values to the chase and strike of ContactFighter.
 */
#pragma once

#include "tanko/pets/ContactFighter.h"

namespace Tanko {

/// Butts the first alien in the tank.
class Davlo : public ContactFighter {
public:
    int AttackDamage = 0, AttackDamage_Upgrade = 0;
    float delayAttackTime_Upgrade = 0;
    float speed_Upgrade = 0;

    static void Describe(Schema<Davlo>& schema);

protected:
    void OnFirstFrame() override;
    Tunables tunables() override {
        // Saved parameters are matched by position, so the order matters.
        return {speed, AttackDamage, delayAttackTime, speed_Upgrade, AttackDamage_Upgrade, delayAttackTime_Upgrade};
    }
    void Movement() override;
    // Read at each strike, so the value from the upgrade counts.
    int strikeDamage() const override { return Buffed(AttackDamage); }
};

}  // namespace Tanko

#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Shows which fish are hungry and how hurt the aliens are, and unlocks the shop. Upgraded, it lowers the prices.
class Harro : public Pet_Fish {
public:
    float autoUnlockTime = 0;
    float priceChangeAmount = 1;
    Sound unlockClip;

    static void Describe(Schema<Harro>& schema);

    void ResetInitPet() override;

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {speed, autoUnlockTime, priceChangeAmount}; }
    void OnLeftTank() override;

private:
    Routine AutoUnlockItem();
};

}  // namespace Tanko

#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Runs along the floor to the nearest coin and collects it.
class Borrim : public Pet_Fish {
public:
    float velocity = -1;                ///< Its sideways direction, from -1 to 1.
    float TimeChangeWhenSeenMoney = 0;  ///< Seconds between looks while it is after a coin.
    float speed_Upgrade = 0;
    bool SeenCoin = false;
    Ref<Object> targetCoin;

    static void Describe(Schema<Borrim>& schema);

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    Tunables tunables() override { return {speed, speed_Upgrade}; }
    Routine ChangedMovement(float time) override;
    void Movement() override;

private:
    void FindCoins();
    void HeadForCoin();
};

}  // namespace Tanko

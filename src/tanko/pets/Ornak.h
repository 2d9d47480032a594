#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Bobs after the nearest coin and collects it. Upgraded, its lure pulls coins in.
class Ornak : public Pet_Fish {
public:
    Ref<Object> targetCoin;
    float offsetY = 0;  ///< What the bobbing adds to its direction.
    bool swimUp = true;
    float attractDuration = 0;
    Ref<Object> attractZone;

    static void Describe(Schema<Ornak>& schema);

    /// A coin has entered the lure.
    void AttractMoney(Collider& coin);

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    Tunables tunables() override { return {speed, ScaleOf(*attractZone), attractDuration}; }
    void _UpdateScale(float /*tempX*/) override {}
    void Movement() override;
    bool IsBusy() const override { return static_cast<bool>(targetCoin); }
};

}  // namespace Tanko

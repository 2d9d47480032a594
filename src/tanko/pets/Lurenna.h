#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Swims to dead fish, in the order in which they died, and revives them.
class Lurenna : public Pet_Fish {
public:
    float speed_Upgraded = 0;
    Sound resurrectClip;
    Ref<Object> previousTarget;  ///< The dead fish that it last steered to.
    Ref<engine::Animator> haloAni;

    static void Describe(Schema<Lurenna>& schema);

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    Tunables tunables() override { return {speed, speed_Upgraded}; }
    void Movement() override;
    bool IsBusy() const override { return static_cast<bool>(previousTarget); }
};

}  // namespace Tanko

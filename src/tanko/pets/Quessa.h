#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Sits still and grows a pearl, which a tap cashes. Upgraded, a second pearl follows each at once.
class Quessa : public Pet_Fish {
public:
    float timePearl = 0, timePearl_Upgrade = 0;
    float timePearlVirtualMode_Min = 0, timePearlVirtualMode_Max = 0;
    bool hadPearl = false;
    bool hadCollected = false;  ///< The next pearl is the quick one.
    Template Pearls;
    Sound openClip, closeClip;
    Ref<Object> raft;  ///< What she sits on where the background has no perch under her.

    static void Describe(Schema<Quessa>& schema);

    /// False without a pearl.
    bool TakePearl();

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {timePearl, timePearl_Upgrade}; }
    void Movement() override {}

private:
    Routine CreatePearl(float time);
};

}  // namespace Tanko

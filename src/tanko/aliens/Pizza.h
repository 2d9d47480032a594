#pragma once

#include "tanko/Common.h"
#include "tanko/level/Tunables.h"

namespace Tanko {

class AttractZone;

/// The bait that an upgraded Wobbel throws, to draw fish to where it is going.
class Pizza : public Component {
public:
    int maxFish = 0;
    int remainFish = 0;
    Ref<AttractZone> attractZone;
    float autoDestroyTime = 0;  ///< Seconds since its Wobbel went.
    Ref<Object> wobbel;
    bool activeGarvothSkill = false;     ///< Knocked away.
    bool canActiveGarvothSkill = false;  ///< It has come to rest.
    float garvothSkillSpeed = 0;
    Template questionMark, exclamationMark;

    static void Describe(Schema<Pizza>& schema);

    void Init(Ref<Object> thrower);
    /// Stops in mid-water and begins to lure.
    void Settle();
    void AttractFish(const std::vector<Ref<Collider>>& colliders);
    void AttractFish(Collider& collider);
    /// True when it was knocked away.
    bool ActiveGarvothSkill(float speed);
    Parameters GetParameter() { return ReadTunables(tunables()); }
    void SetParameter(const Parameters& newValue) { WriteTunables(tunables(), newValue); }

protected:
    Tunables tunables();
    void OnCreate() override;
    void OnFirstFrame() override { remainFish = maxFish; }
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace Tanko

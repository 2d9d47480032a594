#pragma once

#include "tanko/Common.h"
#include "tanko/level/Tunables.h"

namespace Tanko {

/// Yostik's shield, which blinks on and off and destroys projectiles. While it is active it follows its carrier
/// without being its child, so the carrier needs a reference to switch it off again.
class ShieldZone : public Component {
public:
    Ref<Object> parent;
    float rotateSpeed = 0;
    float activeDuration = 0, inactiveDuration = 0;
    Sound activeClip;
    float countTime = 0;
    bool isActive = false;

    static void Describe(Schema<ShieldZone>& schema);

    Parameters GetParameter() { return ReadTunables(tunables()); }
    void SetParameter(const Parameters& newValue) { WriteTunables(tunables(), newValue); }

protected:
    Tunables tunables();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void SwitchPhase();

    Ref<Collider> shieldCollider;
    Ref<engine::SpriteRenderer> shieldSprite;
};

/// Draws fish to a pizza, or coins to an Ornak. From its first frame on it follows its carrier without being its child.
class AttractZone : public Component {
public:
    Ref<Object> parent;
    std::string attractTarget;  ///< "Fish" or "Money".
    bool isAttracting = false;

    static void Describe(Schema<AttractZone>& schema);

    /// Fades out and goes.
    void Destroy();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Tanko

#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

class Dravoloth;

/// The head that an upgraded Dravoloth throws off. Once a spark has woken it, it fights as an alien of its own.
class DravolothSeparatedHead : public Enemies {
public:
    Ref<Dravoloth> dravoloth;
    float removeHeadSpeed = 0, removeHeadTime = 0;
    float destroyHeadSpeed = 0;  ///< Only the developer tools look at it.
    Template skillEffectPrefab;

    static void Describe(Schema<DravolothSeparatedHead>& schema);

    void Init(Dravoloth& body);
    void StartFindFish(float delayDuration) { Start(DelayStart(delayDuration)); }
    void DestroyHead(float delay);

    void DiedDropItem() override;

protected:
    Tunables tunables() override;
    void ChangeParameter() override;
    void OnFirstFrame() override {}
    void Movement() override;

private:
    Routine RemoveHead();
    Routine DelayStart(float delayDuration);
};

/// The spark that flies after a thrown head and wakes it.
class DravolothSkillEffect : public Component {
public:
    float speed = 0;
    float animationDuration = 0;
    Sound appearClip, hitTargetClip;
    Ref<Object> target;

    static void Describe(Schema<DravolothSkillEffect>& schema);

    void Init(Ref<Object> dravolothHead);
    Parameters GetParameter() { return ReadTunables(tunables()); }
    void SetParameter(const Parameters& newValue) { WriteTunables(tunables(), newValue); }

protected:
    Tunables tunables();
    void OnPhysicsStep() override;

private:
    void ChangeParameter();

    bool hasTouched_ = false;
};

}  // namespace Tanko

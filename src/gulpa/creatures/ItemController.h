#pragma once

#include "engine/audio/Sound.h"
#include "engine/physics/Collider.h"
#include "gulpa/stage/GameObjectController.h"

namespace Gulpa {

class SuckAreaController;

/// Something edible that is no fish. Its first child, if it has one, is an effect that outlives it for a moment.
class ItemController : public GameObjectController {
public:
    engine::Sound beEatenClip;
    int grownthPoint = 0;
    float minSpeed = 0, maxSpeed = 0;  ///< For an item that rises.

    static void Describe(engine::Schema<ItemController>& schema);

    /// A new item cannot be eaten until one of these two has brought it in.
    void StartMoveUp();
    void Appear(float appearDuration) { Start(AppearAnimation(appearDuration)); }

    /// Gives the growth points, or -1 when the item has gone already.
    virtual int BeEaten(engine::Ref<engine::Collider> fishMount, float eatenDuration);
    /// Shrinks it away, into the mouth if there is one.
    virtual void DestroyItem(engine::Ref<engine::Collider> fishMount, float destroyDuration);

    void SetBound() override;
    void BoundLimitDestroy() override;

protected:
    void OnCreate() override;
    virtual engine::Routine AppearAnimation(float duration);
    virtual void ActiveItemEffect() {}

private:
    engine::Routine DestroyAnimation(engine::Ref<engine::Collider> fishMount, float duration);
    void AutoDestroyBubbleEffect();
};

/// What an oyster offers.
class PearlController : public ItemController {
public:
    int scorePoint = 0;

    static void Describe(engine::Schema<PearlController>& schema);

protected:
    void ActiveItemEffect() override;
};

/// A star that rises through the stage in a bubble.
class StarBubbleController : public ItemController {
public:
    int scorePoint = 0;
    engine::Ref<SuckAreaController> suckArea;
    bool isSucked = false;

    static void Describe(engine::Schema<StarBubbleController>& schema);

    void BeSucked(engine::Ref<SuckAreaController> area);

    void ChangeParameter() override;
    Parameters GetParameter() const override { return {minSpeed, maxSpeed}; }
    void SetParameter(const Parameters& newValue) override;

protected:
    void OnFrame() override;
    void ActiveItemEffect() override;
};

}  // namespace Gulpa

#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "gulpa/stage/FishController.h"

namespace Gulpa {

class ItemController;

/// Opens now and then to offer a pearl, and swallows any fish that touches it.
class OysterController : public GameObjectController {
public:
    int oysterIndex = 0;  ///< Which of the background's places this is; the level says which are taken.
    float openDuration_Min = 0, openDuration_Max = 0;
    float closeDuration_Min = 0, closeDuration_Max = 0;
    std::vector<engine::Template> items;
    std::vector<float> itemAppearRate;
    engine::Ref<engine::Particles> bubbleParticle, stunEffect;
    engine::Sound eatClip;

    bool stopEating = false;
    float currentStunDuration = 0;
    engine::Ref<ItemController> itemController;

    static void Describe(engine::Schema<OysterController>& schema);

    virtual void Eat(engine::Ref<FishController> fish);
    /// A stunned oyster neither opens nor closes, but still eats.
    virtual void Stun(float stunDuration) { currentStunDuration = std::max(currentStunDuration, stunDuration); }
    void StopEating() { stopEating = true; }
    void Movement() override {}

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    static constexpr float itemTransitionDuration = 0.2F;

    engine::Routine CreateItem(float waitTime);
    engine::Routine WaitUnstunned(float seconds);
    void OfferItem();
};

}  // namespace Gulpa

#pragma once

#include "engine/audio/Sound.h"
#include "gulpa/stage/GameObjectController.h"

namespace Gulpa {

/// Swims once across the stage, and drops an ad bubble in the middle.
class MermaidController : public GameObjectController {
public:
    static constexpr std::size_t parameterCount = 6;

    float limitY_Min = 0, limitY_Max = 1;                  ///< Shares of the height that she could swim at.
    float appearDuration_Min = 0, appearDuration_Max = 0;  ///< The manager reads these from the template.
    engine::Sound dropClip;

    float speedChange = 1;
    float dropPos = 0;
    bool isDropped = false;

    static void Describe(engine::Schema<MermaidController>& schema);

    void ChangeParameter() override;
    void Movement() override;
    Parameters GetParameter() const override;
    void SetParameter(const Parameters& newValue) override;
    virtual void ChangeSpeed(float swimSpeed, float animationSpeed);
    void DropBubble();

protected:
    void OnCreate() override;
};

}  // namespace Gulpa

#pragma once

#include "gulpa/creatures/Motion.h"

namespace Gulpa {

/// One bobbing letter of a banner.
class BubbleLetterController : public engine::Component {
public:
    /// Bursts the bubble, and then hides the letter.
    void DisableBubble();

protected:
    void OnCreate() override { originalY_ = object().anchoredPosition().y; }
    void OnEnable() override;
    void OnFrame() override;

private:
    void Place();

    float originalY_ = 0;
    Bob bob_;
};

}  // namespace Gulpa

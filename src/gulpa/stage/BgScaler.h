#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// Scales a background in the world so that it covers the screen, or an image so that it fits inside.
class BgScaler : public engine::Component {
public:
    static constexpr float heightFixed = 1080;

    bool isUI = false;
    float scaleValue = 1;
    /// The axes on which an image is fitted.
    bool scaleWidth = true, scaleHeight = true;

    static void Describe(engine::Schema<BgScaler>& schema);

    void SetScaleValue(float value);
    void UpdateScale();
    void Scale_BG();
    void Scale_UI();
};

}  // namespace Gulpa

/*
 * Computes a scale from the size of the screen and that of the object, with scaleValue as an extra
 * factor on top. UpdateScale picks the world or the image variant by isUI, and the world variant
 * also reports its ratio to the stage when there is one.
 */
#include "gulpa/stage/BgScaler.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void BgScaler::Describe(Schema<BgScaler>& schema) { ENGINE_FIELDS(schema, isUI, scaleValue, scaleWidth, scaleHeight); }

void BgScaler::SetScaleValue(float value) {
    scaleValue = value;
    UpdateScale();
}

void BgScaler::UpdateScale() {
    if (isUI) {
        Scale_UI();
    } else {
        Scale_BG();
    }
}

void BgScaler::Scale_BG() {
    // The levels are designed for a screen of this shape.
    constexpr float referenceAspect = 1600.0F / 720;
    // Dividing by the current scale gives the unscaled size, so calling this again does not
    // compound the result.
    const Vec2 size = Get<Collider>()->bounds().size() / object().localScale();
    const float height = 2 * Camera::main()->halfHeight;
    // The larger ratio leaves no gap: a view 20 wide and 10 high over a 16 by 10 background gives
    // max(1.25, 1) = 1.25.
    const float cover = std::max(height * Screen::aspect() / size.x, height / size.y);
    if (GameplayController::Instance)
        Stage().bgScaleOffset = cover / std::max(height * referenceAspect / size.x, cover);
    object().SetLocalScale(cover * scaleValue);
}

void BgScaler::Scale_UI() {
    const Vec2 size = Get<Rect>()->size();
    const float fit = std::min(heightFixed * Screen::aspect() / size.x, heightFixed / size.y);
    const Vec2 now = object().localScale();
    object().SetLocalScale(Vec2(scaleWidth ? fit : now.x, scaleHeight ? fit : now.y) * scaleValue);
}

}  // namespace Gulpa

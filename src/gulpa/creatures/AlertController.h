#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Gulpa {

/// The sign that flashes at the edge of the screen where a predator is about to enter.
class AlertController : public engine::Component {
public:
    engine::Sound alertClip;

    static void Describe(engine::Schema<AlertController>& schema);

    /// `cameraOffset` is half the width of the screen.
    void ShowAlert(engine::Ref<engine::Object> cameraTransform, float cameraOffset,
                   engine::Ref<engine::Object> fishTransform, bool isLeftAlert);

private:
    engine::Routine FlashEffect(engine::Ref<engine::Object> camera, float offset, engine::Ref<engine::Object> fish);
};

}  // namespace Gulpa

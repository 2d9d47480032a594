#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// The warning at the edge where a predator is about to enter.
class AlertController : public engine::Component {
public:
    void ShowAlert(engine::Ref<engine::Object>, float, engine::Ref<engine::Object>, bool) { object().Destroy(); }
};

}  // namespace Gulpa

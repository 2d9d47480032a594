#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// One letter of a banner.
class BubbleLetterController : public engine::Component {
public:
    void DisableBubble() { object().SetActive(false); }
};

}  // namespace Gulpa

#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// Sends the mermaid with her ad bubble now and then.
class AdsBubbleManager : public engine::Component {
public:
    void StartCountDown() {}
    void StopCountDown() {}
    void AdsBubbleDestroyed(bool) {}
    void AdsBubbleResult(bool) {}
};

}  // namespace Gulpa

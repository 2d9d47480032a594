#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// Starts and stops the stage's bubble spawners.
class BubbleGroupsManager : public engine::Component {
public:
    void AddBubbles() {}
    void Pause() {}
    void DestroyBubbleGroup() {}
    void CountStarBubbleEated() {}
};

}  // namespace Gulpa

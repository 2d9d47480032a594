#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// Starts and stops the stage's mine spawners.
class BombGroupsManager : public engine::Component {
public:
    void AddBombs() {}
    void Pause() {}
    void DestroyBombGroup() {}
};

}  // namespace Gulpa

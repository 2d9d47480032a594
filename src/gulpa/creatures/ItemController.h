#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// Something edible that is no fish.
class ItemController : public GameObjectController {
public:
    int BeEaten(engine::Ref<engine::Collider>, float) { return -1; }
};

}  // namespace Gulpa

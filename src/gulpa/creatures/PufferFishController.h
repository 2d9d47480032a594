#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// A fish that puffs up now and then.
class PufferFishController : public FishController {
public:
    bool Bounce(engine::Ref<FishController>) { return false; }
};

}  // namespace Gulpa

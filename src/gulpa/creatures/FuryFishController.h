#pragma once

#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

/// A copy of the player's fish that charges beside it.
class FuryFishController : public PlayableFishController {
public:
    void Init(engine::Ref<PlayableFishController>, const std::vector<float>&, const std::vector<float>&,
              const std::vector<float>&, float) {}
};

}  // namespace Gulpa

#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// A fish that poisons whoever eats it.
class PoisonFishController : public FishController {
public:
    float poisonDuration = 0;
};

}  // namespace Gulpa

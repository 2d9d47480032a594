#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Shelters fish in its mouth.
class Hemrick : public Pet_Fish {
public:
    bool isFull = false;
    bool hasFish = false;

    void FindFish() {}
    void FinishReleaseFish(bool /*playAnimation*/, float /*speed*/) { hasFish = false; }
};

}  // namespace Tanko

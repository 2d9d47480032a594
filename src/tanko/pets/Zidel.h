#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Charges up when tapped.
class Zidel : public Pet_Fish {
public:
    float alienSpeedChange = 1;

    bool LevelUp() { return false; }
};

}  // namespace Tanko

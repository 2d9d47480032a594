#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Slows falling valuables.
class Dorbel : public Pet_Fish {
public:
    float speedChange = 1;
    float alienSpeedChange = 1;
};

}  // namespace Tanko

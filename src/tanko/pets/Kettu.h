#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Shoots pellets for hungry fish.
class Kettu : public Pet_Fish {
public:
    bool canFeedFood = false;

    void RequestFood() {}
};

}  // namespace Tanko

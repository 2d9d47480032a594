#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Collects coins.
class Ornak : public Pet_Fish {
public:
    void AttractMoney(Collider& /*coin*/) {}
};

}  // namespace Tanko

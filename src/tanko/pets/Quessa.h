#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Grows pearls.
class Quessa : public Pet_Fish {
public:
    bool TakePearl() { return false; }
};

}  // namespace Tanko

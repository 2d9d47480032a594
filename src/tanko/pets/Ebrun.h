#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Punches when tapped.
class Ebrun : public Pet_Fish {
public:
    bool Punch() { return false; }
};

}  // namespace Tanko

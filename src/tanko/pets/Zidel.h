#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Charges up when tapped.
class Zidel : public Pet_Fish {
public:
bool LevelUp() { return false; }
};

}  // namespace Tanko

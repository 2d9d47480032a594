#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Leads fish away from aliens.
class Yostik : public Pet_Fish {};

}  // namespace Tanko

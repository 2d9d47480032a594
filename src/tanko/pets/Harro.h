#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Shows hunger and health.
class Harro : public Pet_Fish {};

}  // namespace Tanko

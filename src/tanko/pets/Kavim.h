#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Takes the form of other pets.
class Kavim : public Pet_Fish {
public:
    bool IsUpgradeable(const Object& /*pet*/) const { return true; }
    bool TouchEbrunPunch() override { return false; }
};

}  // namespace Tanko

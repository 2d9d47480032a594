#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Lures fish to a Wobbel.
class Pizza : public Component {
public:
    bool activeGarvothSkill = false;
};

}  // namespace Tanko

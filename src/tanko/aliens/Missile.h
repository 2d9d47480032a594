#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Homes in on a fish.
class Missile : public Component {
public:
    void Damaged(int /*bulletLevel*/) {}
};

}  // namespace Tanko

#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

/// The two-headed boss.
class Dravoloth : public Enemies {
public:
    Ref<Object> GetCurrentHead() const { return {}; }
};

}  // namespace Tanko

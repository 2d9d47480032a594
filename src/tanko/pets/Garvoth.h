#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Sneezes attacks away.
class Garvoth : public Pet_Fish {
public:
    float timeAttackPostponed = 0;
    float postponeSuccessRate = 0;

    void Sneeze() {}
};

}  // namespace Tanko

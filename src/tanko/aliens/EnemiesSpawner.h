#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Schedules the attacks.
class EnemiesSpawner : public Component {
public:
    void Init() {}
    void SpawnEnemies(float /*waitTime*/) {}
};

}  // namespace Tanko

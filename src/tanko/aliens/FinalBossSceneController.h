#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Plays the ending.
class FinalBossSceneController : public Component {
public:
    void StartEndScene() {}
};

}  // namespace Tanko

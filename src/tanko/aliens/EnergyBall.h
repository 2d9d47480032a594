#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Can be shot back at the alien that threw it.
class EnergyBall : public Component {
public:
    virtual void DeplayWhenBeShoot(Vec2 /*bulletPos*/) {}
};

}  // namespace Tanko

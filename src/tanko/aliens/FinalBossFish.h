#pragma once

#include "tanko/level/fish/Fish.h"

namespace Tanko {

/// One of the pets that the final boss hunts. It behaves as a fish, and leaves no body.
class FinalBossFish : public Fish {
public:
    bool canRotate = true;

    static void Describe(Schema<FinalBossFish>& schema);

    void Die() override;

protected:
    void _UpdateScale(float tempX) override;
};

}  // namespace Tanko

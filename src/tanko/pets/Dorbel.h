#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Slows falling valuables, and upgraded also dead fish. They look for it themselves.
class Dorbel : public Pet_Fish {
public:
    float speedChange = 1;
    float alienSpeedChange = 1;

    static void Describe(Schema<Dorbel>& schema);

    void ResetInitPet() override;

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {speed, speedChange, alienSpeedChange}; }
    void OnLeftTank() override { ResetInitPet(); }
};

}  // namespace Tanko

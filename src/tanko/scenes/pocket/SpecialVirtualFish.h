#pragma once

#include "tanko/level/fish/Fish.h"

namespace Tanko {

/// The store's rarity, which lives on pellets and drops a string of valuables.
class SpecialVirtualFish : public Fish {
public:
    std::vector<Template> extraSpawnItems;  ///< They follow `ItemHold` one by one.

    static void Describe(Schema<SpecialVirtualFish>& schema);

protected:
    void OnTriggerBegin(Collider& other) override;
    Routine SpawnItem() override;
};

}  // namespace Tanko

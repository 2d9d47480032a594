#pragma once

#include "tanko/level/fish/GrowingFish.h"

namespace Tanko {

/// A fish whose `ItemHold` is a baby fish.
class Breeder : public GrowingFish {
public:
    Sound babyClip;
    int breederLevel = 1;
    float timeBreeding = 0;  ///< Seconds to the next birth; 0 has a new time drawn.

    static void Describe(Schema<Breeder>& schema);

    void ChangeSpawnItemTime(float time);
    bool TouchEbrunPunch() override { return false; }

protected:
    Routine SpawnItem() override;
    int stage() const override { return breederLevel; }
    void HandOver(Object& grown) override;

private:
    Routine Breed();
};

}  // namespace Tanko

#pragma once

#include "tanko/level/fish/GrowingFish.h"

namespace Tanko {

/// The tank's staple fish, which grows through four stages and drops coins.
class Guppy : public GrowingFish {
public:
    static constexpr int kingLevel = 4;

    int guppyLevel = 1;
    std::vector<Template> speedUpExtraItems;  ///< Dropped when an upgraded Pavena sings.

    static void Describe(Schema<Guppy>& schema);

    void ActivePavenaSkill(bool pavenaUpgraded);
    /// Turns a starving guppy into a Garvoth; false when this one does not qualify.
    bool GarvothTransform();

protected:
    void OnTriggerBegin(Collider& other) override;
    void FindTargetFood(std::string_view foodTag) override;
    int stage() const override { return guppyLevel; }
    bool EatsStarPotion() const override { return guppyLevel < kingLevel; }

private:
    void EatStarPotion(Collider& other);
    Routine DropForPavena(bool pavenaUpgraded);
    Routine DropForPavenaInPocket(bool pavenaUpgraded);
};

}  // namespace Tanko

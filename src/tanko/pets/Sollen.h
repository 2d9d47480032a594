#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Eats pellets when it is hungry, and pays for every few meals with a valuable.
class Sollen : public Pet_Fish {
public:
    /// Treasure, diamond, pearl and star, then two that only the upgraded drop gives.
    std::vector<Template> ItemHold;
    float hungryTime = 0, hungryTime_Upgraded = 0;
    float hungryTime_VirtualMode = 0, hungryTime_Upgraded_VirtualMode = 0;
    bool isHungry = false;
    bool SeenFood = false;
    int feedFoodNumber = 0, feedFoodNumber_Upgraded = 0;  ///< Meals to a drop.
    int feedFoodNumber_VirtualMode = 0, feedFoodNumber_Upgraded_VirtualMode = 0;
    /// One drop in this many is that item; 0 for none.
    int specialDropChance_Treasure = 0, specialDropChance_Pearl = 0;
    int specialDropChance_Diamond = 0, specialDropChance_Star = 0;
    /// Percentages for the items from the last backwards; what is left over goes to the treasure.
    std::vector<float> dropRate_Upgraded;
    int spawnItemCount = 0;
    int feedFoodCount = 0;
    Sound eatClip;

    static void Describe(Schema<Sollen>& schema);

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    Tunables tunables() override;
    void Movement() override;
    bool IsBusy() const override { return SeenFood; }

private:
    Routine Hungry();
    void FindFood();
    void FeedFood();
    void SpawnItem();
    void SpawnItem_Upgraded();
    void Drop(std::size_t item);
};

}  // namespace Tanko

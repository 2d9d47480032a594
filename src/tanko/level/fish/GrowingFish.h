#pragma once

#include "tanko/level/fish/Fish.h"

namespace Tanko {

class Kettu;

/// What guppies and breeders share: they live on pellets, grow by stages, beg from Kettu and hide behind Yostik.
class GrowingFish : public Fish {
public:
    Template GrowthFish;  ///< The next stage, if any.
    Sound growthClip;
    int growthLimited = 0;  ///< The growth at which it reaches the next stage; 0 for never.
    Ref<Object> yostik;
    std::vector<Ref<Kettu>> kettuList;

    static void Describe(Schema<GrowingFish>& schema);

    void InitPet() override;
    void FeedFood(int growthValue, FoodType foodType) override;

protected:
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;

    virtual int stage() const = 0;
    virtual bool EatsStarPotion() const { return false; }
    /// Passes on whatever the next stage inherits.
    virtual void HandOver(Object& /*grown*/) {}

private:
    void FindYostik();
    void Forage();
};

}  // namespace Tanko

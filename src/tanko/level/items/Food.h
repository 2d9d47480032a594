#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// A pellet that sinks until a fish eats it or it has lain on the floor for a moment.
class Food : public Component {
public:
    FoodType foodType = FoodType::Lv1;
    int growthpoint = 0;
    float speed = 0;         ///< World units a second.
    bool IsShooted = false;  ///< A pet shot it, and it still flies.

    static void Describe(Schema<Food>& schema);

    bool _isEaten() const { return isEaten; }
    /// An eaten pellet leaves its container at once, and is destroyed.
    void _isEaten(bool eaten);

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { object().Translate({0, -speed * Time::step()}); }
    void OnCollisionBegin(Collider& other) override;

private:
    bool isEaten = false;
};

/// Turns a large guppy into a star guppy, and kills a smaller one.
class StarPotion : public Food {
public:
    Template starGuppy;

    static void Describe(Schema<StarPotion>& schema);
};

}  // namespace Tanko

#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Keeps a fish, pet or alien inside the tank.
class FishBound : public Component {
public:
    /// The shares of the tank's height that it may use, counted from the top and from the floor.
    float scale_minY = 1, scale_maxY = 1;
    float boundOffset = 0;            ///< Extra distance from the sides and the top.
    bool canChangeDirection = false;  ///< Whether there is a `Fish` beside it to bounce off the edges.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    static void Describe(Schema<FishBound>& schema);

    float GetScale_minY() const { return scale_minY; }
    float GetScale_maxY() const { return scale_maxY; }
    float GetMinY(bool includeCollider) const { return minY - (includeCollider ? halfSize().y : 0); }
    float GetMaxY(bool includeCollider) const { return maxY + (includeCollider ? halfSize().y : 0); }
    void SetScale_minY(float scale);
    void SetScale_maxY(float scale);
    /// Takes the tank's sides again, after the screen changed shape.
    void FitTankSides();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec2 halfSize() const;
    /// How far it reaches from its position: its collider's half size, or the drawing's for a fish.
    Vec2 reach() const;
    void ChangeDirection(bool changeX);

    Ref<Collider> colli;
};

}  // namespace Tanko

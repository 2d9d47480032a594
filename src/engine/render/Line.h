#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// Draws a line through points in the world.
class Line : public Drawable {
public:
    std::vector<Vec2> points;
    float width = 0.04F;

    static void Describe(Schema<Line>& schema);
    void Draw(DrawList& list, const Pose& pose) const override;
};

}  // namespace engine

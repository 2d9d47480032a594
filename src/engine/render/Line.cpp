/*
 * Draws each segment between neighbouring points as a rectangle of the given width, and fills the
 * gap where two segments meet; fewer than two points draw nothing.
 */
#include "engine/render/Line.h"

#include "engine/content/Schema.h"
#include "engine/render/DrawList.h"

namespace engine {

void Line::Describe(Schema<Line>& schema) {
    schema.Extends<Drawable>();
    ENGINE_FIELDS(schema, points, width);
}

void Line::Draw(DrawList& list, const Pose&) const {
    Vec2 lastSide{0, 0};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const Vec2 along = Normalized(to - from);
        const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
        // The two segments' sides span a parallelogram centred on the shared point.
        if (i > 1) list.AddPlain({from - lastSide, from - side, from + lastSide, from + side});  // Closes the joint.
        list.AddPlain({from - side, from + side, to + side, to - side});
        lastSide = side;
    }
}

}  // namespace engine

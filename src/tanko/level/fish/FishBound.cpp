/*
 * Works out the rectangle in which an object may move, and each frame puts it back inside when it
 * has left. The sides and top leave room for the object's reach and an extra margin, the floor
 * only for its collider. The two scales then narrow the height from below and from above.
 */
#include "tanko/level/fish/FishBound.h"

#include <glm/common.hpp>

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {

void FishBound::Describe(Schema<FishBound>& schema) {
    ENGINE_FIELDS(schema, boundOffset, canChangeDirection, scale_minY, scale_maxY);
}

void FishBound::OnCreate() {
    colli = Get<Collider>();
    FitTankSides();
    // Must come before SetScale_minY, which measures the usable height down from maxY.
    maxY = Tank().tank_maxY - reach().y - boundOffset;
    SetScale_minY(scale_minY);
    SetScale_maxY(scale_maxY);
}

void FishBound::FitTankSides() {
    if (!colli) return;  // Its creation will work out the bound.
    const float half = reach().x;
    minX = Tank().tank_minX + half + boundOffset;
    maxX = Tank().tank_maxX - half - boundOffset;
}

Vec2 FishBound::halfSize() const { return colli->bounds().extents(); }

Vec2 FishBound::reach() const {
    // A fish's fins and tail reach past what can be touched of it, and stay on the screen too.
    Vec2 half = halfSize();
    const auto drawing = Get<engine::SpriteRenderer>();
    if (!drawing || !Get<Fish>()) return half;
    const engine::Bounds drawn = drawing->bounds();
    const Vec2 at = position();
    // Takes the longer side on each axis, since a drawing may sit off centre: one reaching 1.2 to
    // the left and 0.8 to the right counts as 1.2.
    return glm::max(half, glm::max(drawn.max - at, at - drawn.min));
}

void FishBound::SetScale_minY(float scale) {
    scale_minY = scale;
    minY = Tank().tank_minY + halfSize().y;
    // With maxY at 4, minY at -4 and a scale of 0.75, the floor rises to 4 - 8 * 0.75 = -2.
    if (scale < 1) minY = maxY - (maxY - minY) * scale;
}

void FishBound::SetScale_maxY(float scale) {
    scale_maxY = scale;
    if (!colli) return;  // Its creation will work out the bound.
    maxY = Tank().tank_maxY - reach().y - boundOffset;
    // Measures from minY as it stands, already raised by its own scale: from -2 to 4, a scale of
    // 0.5 puts the top at 1.
    if (scale < 1) maxY = minY + (maxY - minY) * scale;
}

void FishBound::OnFrame() {
    const Vec2 free = position();
    const Vec2 held{engine::Clamp(free.x, minX, maxX), engine::Clamp(free.y, minY, maxY)};
    if (held == free) return;
    SetPosition(held);
    // Only an axis that was clamped is reversed; in a corner both are.
    if (held.x != free.x) ChangeDirection(true);
    if (held.y != free.y) ChangeDirection(false);
}

void FishBound::ChangeDirection(bool changeX) {
    if (canChangeDirection) Get<Fish>()->ChangeDirection(changeX);
}

}  // namespace Tanko

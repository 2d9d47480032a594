#include "tanko/level/fish/FishBound.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {

void FishBound::Describe(Schema<FishBound>& schema) {
    ENGINE_FIELDS(schema, boundOffset, canChangeDirection, scale_minY, scale_maxY);
}

void FishBound::OnCreate() {
    colli = Get<Collider>();
    FitTankSides();
    maxY = Tank().tank_maxY - halfSize().y - boundOffset;
    SetScale_minY(scale_minY);
    SetScale_maxY(scale_maxY);
}

void FishBound::FitTankSides() {
    if (!colli) return;  // Its creation will work out the bound.
    const Vec2 half = halfSize();
    minX = Tank().tank_minX + half.x + boundOffset;
    maxX = Tank().tank_maxX - half.x - boundOffset;
}

Vec2 FishBound::halfSize() const { return colli->bounds().extents(); }

void FishBound::SetScale_minY(float scale) {
    scale_minY = scale;
    minY = Tank().tank_minY + halfSize().y;
    if (scale < 1) minY = maxY - (maxY - minY) * scale;
}

void FishBound::SetScale_maxY(float scale) {
    scale_maxY = scale;
    if (!colli) return;  // Its creation will work out the bound.
    maxY = Tank().tank_maxY - halfSize().y - boundOffset;
    if (scale < 1) maxY = minY + (maxY - minY) * scale;
}

void FishBound::OnFrame() {
    const Vec2 free = position();
    const Vec2 held{engine::Clamp(free.x, minX, maxX), engine::Clamp(free.y, minY, maxY)};
    if (held == free) return;
    SetPosition(held);
    if (held.x != free.x) ChangeDirection(true);
    if (held.y != free.y) ChangeDirection(false);
}

void FishBound::ChangeDirection(bool changeX) {
    if (canChangeDirection) Get<Fish>()->ChangeDirection(changeX);
}

}  // namespace Tanko

#pragma once

#include <optional>

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "playtest/TankoPlayer.h"
#include "tanko/level/GamePlayController.h"

/// Where the automatic player of Tanko puts its finger.
namespace playtest {

/// A world point, or none when there is nothing to do.
using Tap = std::optional<Vec2>;

/// None where a widget would take the tap.
inline Tap PastWidgets(Vec2 point) {
    return engine::Ui::WidgetAt(engine::Camera::main()->WorldToScreen(point)) ? Tap() : Tap(point);
}

/// The nearest point at which a tap counts as one in the tank.
inline Tap InWater(Vec2 point) {
    constexpr float margin = 0.15F;
    const auto& tank = Tanko::Tank();
    return PastWidgets({engine::Clamp(point.x, tank.tank_minX + margin, tank.tank_maxX - margin),
                        engine::Clamp(point.y, tank.tank_minY + margin, tank.tank_maxY - margin)});
}

/// Where it will be by the time that the finger gets there, if it keeps its course.
inline Vec2 Ahead(const engine::Object& mover) {
    return mover.position() + (mover.body() ? mover.body()->velocity * TankoPlayer::reactionSeconds : Vec2(0, 0));
}

}  // namespace playtest

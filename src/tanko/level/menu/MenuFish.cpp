#include "tanko/level/menu/MenuFish.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

constexpr float turnBeyondEdge = 2;
constexpr float waveHeight = 0.3F;
constexpr float wavesPerUnit = 0.8F;  // Radians.

}  // namespace

void MenuFish::Describe(Schema<MenuFish>& schema) { ENGINE_FIELDS(schema, speed); }

void MenuFish::OnFrame() {
    const float x = position().x + speed * Time::delta();
    if (std::abs(x) > engine::Camera::main()->view().max.x + turnBeyondEdge) speed = std::copysign(speed, -x);
    SetPosition({x, depth_ + waveHeight * std::sin(x * wavesPerUnit + depth_)});
    GamePlayHelper::Face(object(), speed);
}

}  // namespace Tanko

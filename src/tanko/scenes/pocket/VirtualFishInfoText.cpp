#include "tanko/scenes/pocket/VirtualFishInfoText.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {
namespace {

/// Keeps the name of a fish at the surface from sliding under the top bar.
constexpr float roomBelowBar = 0.15F;
/// Keeps the name of a fish at a side wall whole on the screen.
constexpr float roomBesideWall = 0.1F;
/// A label without a rectangle stands at this many of its units to the world unit.
constexpr float textUnitsPerWorldUnit = 100;

}  // namespace

void VirtualFishInfoText::Describe(Schema<VirtualFishInfoText>& schema) {
    ENGINE_FIELDS(schema, normalColor, hungryColor, coinColor);
}

void VirtualFishInfoText::Init(Object& fish, float offset, std::string content, bool showsName) {
    targetFish = fish.Get<Fish>();
    text = Get<engine::Text>();
    offsetY = offset;
    textContent = std::move(content);
    isFishName = showsName;
    if (!text) return;
    text->text = textContent;
    halfWidth = text->preferredSize().x / textUnitsPerWorldUnit / 2 + roomBesideWall;
}

void VirtualFishInfoText::OnLateFrame() {
    if (!text) return;
    if (!targetFish || !targetFish->object().active()) return text->text.clear();
    const Vec2 fish = targetFish->position();
    text->text = textContent;
    const float left = Tank().tank_minX + halfWidth, right = Tank().tank_maxX - halfWidth;
    const float x = left < right ? std::clamp(fish.x, left, right) : fish.x;
    SetPosition({x, std::min(fish.y + offsetY, Tank().tank_maxY - roomBelowBar)});
    text->color = !isFishName ? coinColor : targetFish->IsReachedHungryDangerLimit() ? hungryColor : normalColor;
}

}  // namespace Tanko

#include "tanko/scenes/pocket/VirtualFishInfoText.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
/// Between the lines of labels that would otherwise cover each other.
constexpr float gapBetweenLabels = 0.03F;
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
    halfSize = text->preferredSize() / (textUnitsPerWorldUnit * 2);
}

Vec2 VirtualFishInfoText::ClearOfEarlierLabels(Vec2 place, float top) const {
    // Labels are placed in the order they were made, so the earlier ones already stand where they
    // are drawn this frame. A label that would cover one of them moves above it, or below it under the bar.
    std::vector<const VirtualFishInfoText*> earlier;
    for (const Ref<Object>& sibling : object().parent()->children()) {
        if (!sibling || sibling.get() == &object()) break;
        const VirtualFishInfoText* label = sibling->Get<VirtualFishInfoText>().get();
        if (label && label->text && !label->text->text.empty()) earlier.push_back(label);
    }
    for (size_t tries = 0; tries <= earlier.size(); ++tries) {
        const auto covered = std::ranges::find_if(earlier, [&](const VirtualFishInfoText* label) {
            const Vec2 apart = label->position() - place, room = label->halfSize + halfSize;
            return std::abs(apart.x) < room.x && std::abs(apart.y) < room.y;
        });
        if (covered == earlier.end()) break;
        const float lift = (*covered)->halfSize.y + halfSize.y + gapBetweenLabels;
        const float above = (*covered)->position().y + lift;
        place.y = above <= top ? above : (*covered)->position().y - lift;
    }
    return place;
}

void VirtualFishInfoText::OnLateFrame() {
    if (!text) return;
    if (!targetFish || !targetFish->object().active()) return text->text.clear();
    const Vec2 fish = targetFish->position();
    text->text = textContent;
    const float margin = halfSize.x + roomBesideWall;
    const float left = Tank().tank_minX + margin, right = Tank().tank_maxX - margin;
    const float x = left < right ? std::clamp(fish.x, left, right) : fish.x;
    const float top = Tank().tank_maxY - roomBelowBar;
    SetPosition(ClearOfEarlierLabels({x, std::min(fish.y + offsetY, top)}, top));
    text->color = !isFishName ? coinColor : targetFish->IsReachedHungryDangerLimit() ? hungryColor : normalColor;
}

}  // namespace Tanko

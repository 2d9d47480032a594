#include "tanko/scenes/pocket/VirtualFishInfoText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {
namespace {

/// Between a label and the top bar, or the screen's bottom edge.
constexpr float roomAboveAndBelow = 0.03F;
/// Keeps the name of a fish at a side wall whole on the screen.
constexpr float roomBesideWall = 0.1F;
/// Between the lines of labels that would otherwise cover each other.
constexpr float gapBetweenLabels = 0.04F;
/// Labels that come this near to touching are clear of each other.
constexpr float closeEnough = 1e-4F;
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
    halfSize = (text->preferredSize() / 2.0F + Vec2(text->outline, text->outline)) / textUnitsPerWorldUnit;
}

float VirtualFishInfoText::ClearOfEarlierLabels(Vec2 place, float bottom, float top) const {
    // Labels are placed in the order they were made, so the earlier ones already stand where they are
    // drawn this frame. Of those, only the ones that share some of this label's width can be in its way.
    std::vector<const VirtualFishInfoText*> inTheWay;
    for (const Ref<Object>& sibling : object().parent()->children()) {
        if (!sibling || sibling.get() == &object()) break;
        const VirtualFishInfoText* label = sibling->Get<VirtualFishInfoText>().get();
        if (!label || !label->text || label->text->text.empty()) continue;
        if (std::abs(label->position().x - place.x) < label->halfSize.x + halfSize.x) inTheWay.push_back(label);
    }
    const auto lift = [&](const VirtualFishInfoText* label) {
        return label->halfSize.y + halfSize.y + gapBetweenLabels;
    };
    const auto isClear = [&](float y) {
        return std::ranges::none_of(inTheWay, [&](const VirtualFishInfoText* label) {
            return std::abs(label->position().y - y) < lift(label) - closeEnough;
        });
    };
    // The nearest clear height is the one wanted, or lies just above or just below a label in the way.
    std::vector<float> heights{place.y};
    for (const VirtualFishInfoText* label : inTheWay) {
        heights.push_back(label->position().y + lift(label));
        heights.push_back(label->position().y - lift(label));
    }
    float best = place.y;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const float y : heights) {
        const float distance = std::abs(y - place.y);
        if (y < bottom || y > top || distance >= bestDistance || !isClear(y)) continue;
        best = y;
        bestDistance = distance;
    }
    return best;
}

void VirtualFishInfoText::OnLateFrame() {
    if (!text) return;
    if (!targetFish || !targetFish->object().active()) return text->text.clear();
    const Vec2 fish = targetFish->position();
    text->text = textContent;
    const float margin = halfSize.x + roomBesideWall;
    const float left = Tank().tank_minX + margin, right = Tank().tank_maxX - margin;
    const float x = left < right ? std::clamp(fish.x, left, right) : fish.x;
    const float top = Tank().tank_maxY - halfSize.y - roomAboveAndBelow;
    const Ref<engine::Camera> camera = engine::Camera::main();
    const float bottom = (camera ? camera->view().min.y : Tank().tank_minY) + halfSize.y + roomAboveAndBelow;
    const float y = std::clamp(fish.y + offsetY, std::min(bottom, top), top);
    SetPosition({x, ClearOfEarlierLabels({x, y}, bottom, top)});
    text->color = !isFishName ? coinColor : targetFish->IsReachedHungryDangerLimit() ? hungryColor : normalColor;
}

}  // namespace Tanko

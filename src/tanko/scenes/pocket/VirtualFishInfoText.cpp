#include "tanko/scenes/pocket/VirtualFishInfoText.h"

#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {
namespace {

/// Keeps the name of a fish at the surface from sliding under the top bar.
constexpr float roomBelowBar = 0.15F;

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
}

void VirtualFishInfoText::OnLateFrame() {
    if (!text) return;
    if (!targetFish || !targetFish->object().active()) return text->text.clear();
    const Vec2 fish = targetFish->position();
    SetPosition({fish.x, std::min(fish.y + offsetY, Tank().tank_maxY - roomBelowBar)});
    text->text = textContent;
    text->color = !isFishName ? coinColor : targetFish->IsReachedHungryDangerLimit() ? hungryColor : normalColor;
}

}  // namespace Tanko

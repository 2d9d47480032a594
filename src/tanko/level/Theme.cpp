/*
 * Chooses the background picture for a tank and fits its size to the art set in use.
 */
#include "tanko/level/Theme.h"

#include "data/tanko/GameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko::Theme {
namespace {

constexpr int tankThemes = 4;
constexpr Vec2 newerBackgroundScale{2.5F, 2};

}  // namespace

// Tanks beyond the fourth use the themes again: tank 5 gives 1 and tank 8 gives 4.
int OfTank(int tank) { return tank > tankThemes ? tank - tankThemes : tank; }

void ShowPicture(int picture) {
    engine::Scenes::Find("Background")->Get<engine::SpriteRenderer>()->sprite = engine::Sprite::Load(
        "_Tanko/Sprites/" + GamePlayHelper::ArtFolder() + "/Background/aquarium" + std::to_string(picture));
}

void ShowBackground(int theme) {
    ShowPicture(theme);
    // The classic art and theme 1 keep the scale that the scene gives the background; only the
    // newer art's other themes are resized.
    if (GameManager::changeAsset || theme == 1) return;
    engine::Scenes::Find("Background")->SetLocalScale(newerBackgroundScale);
}

}  // namespace Tanko::Theme

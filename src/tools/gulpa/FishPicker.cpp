/*
 * Fills a form with pictures of fish, and of colours where the caller wants them, and reports each
 * pick through the caller's functions. Picking a kind either closes the form or fills it again for
 * the new kind, so that the colours below show that fish. Picking a colour always closes it.
 */
#include "tools/gulpa/FishPicker.h"

#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using engine::Button;
using engine::Object;

namespace {

bool Suits(FishName fish, FishUse use) {
    // The playable fish stands for "None" here, so only a predator can be left out.
    if (fish == FishName::PlayableFish) return use == FishUse::Predator;
    // Jellyfish are offered as single fish, not for schools or as predators.
    return fish != FishName::JellyFish || use == FishUse::Single;
}

std::string CaptionOf(FishName fish) {
    return std::string(fish == FishName::PlayableFish ? "None" : engine::NameOf(fish));
}

void FillPicker(Tools::Form& picker, const FishChoice& choice) {
    constexpr int columns = 10;
    picker.Clear();
    Object& kinds = picker.AddGrid(columns);
    for (const auto fish : engine::ValuesOf<FishName>()) {
        if (!Suits(fish, choice.use)) continue;
        // The choice is copied into the handler, which runs long after the caller's own may be
        // gone.
        Button& option = Tools::AddPicture(kinds, "Pick " + CaptionOf(fish), [&picker, choice, fish] {
            choice.changeFish(fish);
            if (!choice.changeColor) return picker.Close();
            // The new kind becomes the current one, which disables its button in the rebuilt grid.
            FillPicker(picker, {choice.use, fish, choice.changeFish, choice.changeColor});
        });
        ShowFish(option, fish, 0);
        option.interactable = fish != choice.kind;
    }
    if (!choice.changeColor) return;

    Object& colors = picker.AddGrid(columns);
    for (const int code : PrefabManager::colorCodes) {
        const std::string name = "Colour " + std::to_string(code);
        Button& option = Tools::AddPicture(colors, name, [&picker, choice, code] {
            choice.changeColor(code);
            picker.Close();
        });
        Tools::ShowPicture(option, name, GetFishSprite(choice.kind), Prefabs().GetFishMaterial(code));
    }
}

}  // namespace

engine::Sprite GetFishSprite(FishName fishName) { return SpriteOf(Prefabs().GetFishPrefab(fishName)); }

engine::Sprite SpriteOf(const engine::Template& creature) {
    // A template that is not set gives an empty sprite, for which ShowPicture hides the icon.
    return creature ? creature->GetInChildren<engine::SpriteRenderer>(true)->sprite : engine::Sprite();
}

engine::Sprite GetBubbleSprite(BubbleName bubbleName) { return SpriteOf(Prefabs().GetBubblePrefab(bubbleName)); }

void ShowFish(Button& picture, FishName fish, int color) {
    Tools::ShowPicture(picture, CaptionOf(fish), GetFishSprite(fish), Prefabs().GetFishMaterial(color));
}

void ShowFishPicker(const Tools::Form& page, const FishChoice& choice) {
    FillPicker(page.Open("Pick a fish", "Close"), choice);
}

}  // namespace Gulpa

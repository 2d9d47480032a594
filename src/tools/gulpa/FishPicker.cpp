#include "tools/gulpa/FishPicker.h"

#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using engine::Button;
using engine::Object;
using engine::Ref;

namespace {

/// A kind and colour that are being edited, and the button that shows them.
struct FishChoice {
    Ref<Button> button;
    FishUse use;
    FishName* kind;
    int* color;

    bool Offers(FishName fish) const {
        if (fish == FishName::PlayableFish) return use == FishUse::Predator;
        return fish != FishName::JellyFish || use == FishUse::Single;
    }

    void Show() const {
        Tools::ShowPicture(*button, CaptionOf(*kind), GetFishSprite(*kind),
                           Prefabs().GetFishMaterial(color ? *color : 0));
    }

    static std::string CaptionOf(FishName fish) {
        return std::string(fish == FishName::PlayableFish ? "None" : engine::NameOf(fish));
    }
};

void FillPicker(Tools::Form& picker, const FishChoice& choice) {
    constexpr int columns = 10;
    picker.Clear();
    Object& kinds = picker.AddGrid(columns);
    for (const auto fish : engine::ValuesOf<FishName>()) {
        if (!choice.Offers(fish)) continue;
        Button& option = Tools::AddPicture(kinds, "Pick " + FishChoice::CaptionOf(fish), [&picker, choice, fish] {
            *choice.kind = fish;
            choice.Show();
            if (!choice.color) return picker.Close();
            FillPicker(picker, choice);
        });
        Tools::ShowPicture(option, FishChoice::CaptionOf(fish), GetFishSprite(fish));
        option.interactable = fish != *choice.kind;
    }
    if (!choice.color) return;

    Object& colors = picker.AddGrid(columns);
    for (const int code : PrefabManager::colorCodes) {
        const std::string name = "Colour " + std::to_string(code);
        Button& option = Tools::AddPicture(colors, name, [&picker, choice, code] {
            *choice.color = code;
            choice.Show();
            picker.Close();
        });
        Tools::ShowPicture(option, name, GetFishSprite(*choice.kind), Prefabs().GetFishMaterial(code));
    }
}

}  // namespace

engine::Sprite GetFishSprite(FishName fishName) { return SpriteOf(Prefabs().GetFishPrefab(fishName)); }

engine::Sprite SpriteOf(const engine::Template& creature) {
    return creature ? creature->GetInChildren<engine::SpriteRenderer>(true)->sprite : engine::Sprite();
}

Button& AddFishButton(const Tools::Form& page, Object& row, const std::string& name, FishUse use, FishName& kind,
                      int* color) {
    const FishChoice choice{Tools::AddPicture(row, name, [] {}), use, &kind, color};
    choice.button->onClick.Add([&page, choice] { FillPicker(page.Open("Pick a fish", "Close"), choice); });
    choice.Show();
    return *choice.button;
}

}  // namespace Gulpa

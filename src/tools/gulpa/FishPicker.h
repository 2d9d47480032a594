#pragma once

#include "data/gulpa/Enums.h"
#include "tools/Form.h"

namespace Gulpa {

/// What a chosen fish is for, which decides the kinds on offer.
enum class FishUse { Single, School, Predator };

/// Empty for the kind that means "no fish".
engine::Sprite GetFishSprite(FishName fishName);
/// The picture of any creature's or item's template.
engine::Sprite SpriteOf(const engine::Template& creature);
engine::Sprite GetBubbleSprite(BubbleName bubbleName);

void ShowFish(engine::Button& picture, FishName fish, int color);

/// What a fish picker offers, and whom it tells.
struct FishChoice {
    FishUse use;
    FishName kind;
    std::function<void(FishName)> changeFish;
    std::function<void(int)> changeColor;  ///< Without it no colours are offered, and picking a kind closes the picker.
};

void ShowFishPicker(const Tools::Form& page, const FishChoice& choice);

}  // namespace Gulpa

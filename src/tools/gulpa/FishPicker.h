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

/// Adds a button that shows a fish and opens a picker over `page`, which changes `kind` and `color` at once.
/// Those two must outlive the button; without a colour, picking a kind closes the picker.
engine::Button& AddFishButton(const Tools::Form& page, engine::Object& row, const std::string& name, FishUse use,
                              FishName& kind, int* color);

}  // namespace Gulpa

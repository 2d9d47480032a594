/*
 * Picks a pet's sprite by the current art folder, its name and whether it is upgraded, and gives
 * the same sheet to the image and the animator.
 */
#include "tanko/scenes/petselect/PetPortrait.h"

#include "data/tanko/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {

bool PetPortrait::IsUpgraded(PetName pet) { return GameData::playerData->upgradePet.at(engine::Index(pet)); }

engine::Sprite PetPortrait::SpriteOf(PetName pet) {
    // An upgraded pet has its own sheet, with "@upgraded" after the name.
    return engine::Sprite::Load("_Tanko/Sprites/" + GamePlayHelper::ArtFolder() + "/Pets/" +
                                std::string(engine::NameOf(pet)) + (IsUpgraded(pet) ? "@upgraded" : ""));
}

void PetPortrait::Show(PetName pet) {
    const engine::Sprite sprite = SpriteOf(pet);
    // Undoes an earlier Clear, which hides the whole object.
    object().SetActive(true);
    Get<engine::Image>()->sprite = sprite;
    Get<engine::Animator>()->SwapSheet(sprite);
}

}  // namespace Tanko

/*
 * Asks the tank's Kavim to take this button's form, then closes the panel, even if there is no
 * Kavim.
 */
#include "tanko/pets/KavimTransformButton.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/pets/Kavim.h"

namespace Tanko {

void KavimTransformButton::Describe(Schema<KavimTransformButton>& schema) {
    ENGINE_FIELDS(schema, petName);
    ENGINE_HANDLERS(schema, _TransformPet);
}

void KavimTransformButton::OnFirstFrame() {
    // Bonus pets are counted from Sollen, which gives 0. Earlier pets come out negative and skip
    // the unlock check.
    const int bonusPet = engine::Index(petName) - engine::Index(PetName::Sollen);
    if (bonusPet >= 0 && !GameData::playerData->unlocked_BonusPets.at(bonusPet)) object().SetActive(false);
}

void KavimTransformButton::_TransformPet() {
    if (const auto kavim = Tank().FindPet<Kavim>()) kavim->TransformPet(petName);
    Tank()._ShowHideKavimPanel(false);
}

}  // namespace Tanko

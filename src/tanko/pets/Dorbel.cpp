/*
 * Has dead fish and valuables in the tank set themselves up again whenever Dorbel arrives or
 * leaves.
 */
#include "tanko/pets/Dorbel.h"

#include "engine/content/Schema.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Money.h"

namespace Tanko {

void Dorbel::Describe(Schema<Dorbel>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, speedChange, alienSpeedChange);
}

void Dorbel::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    ResetInitPet();
}

// Covers only what is there at the time of the call; both coins and special money are gone
// through.
void Dorbel::ResetInitPet() {
    for (const auto& fish : Tank()._DeadFishes->GetAllInChildren<Fish>()) fish->InitDorbelPower();
    for (const auto& container : {Tank()._Coins, Tank()._SpecialMoney}) {
        for (const auto& valuable : container->GetAllInChildren<Money>()) valuable->InitPet();
    }
}

}  // namespace Tanko

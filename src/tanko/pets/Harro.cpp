/*
 * Ties its effects to the first Harro in and the last one out, so that several don't stack. Fish
 * and aliens are set up anew by `InitPet` both times, and the shop's changes are undone on
 * leaving.
 */
#include "tanko/pets/Harro.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace Tanko {

void Harro::Describe(Schema<Harro>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, autoUnlockTime, priceChangeAmount, unlockClip);
}

void Harro::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    // The count includes this Harro, so more than 1 means that another has already done the setup.
    if (Tank().FindPets<Harro>().size() > 1) return;
    ResetInitPet();
    if (!isVirtualMode) Start(AutoUnlockItem());
}

void Harro::ResetInitPet() {
    for (const auto& fish : Tank()._Fishes->GetAllInChildren<Fish>()) fish->InitPet();
    for (const auto& alien : Tank()._Enemies->children()) alien->Get<Enemies>()->InitPet();
}

Routine Harro::AutoUnlockItem() {
    // The prices change at once; only the unlocking waits.
    if (isUpgraded) Tank().shopItemManager->ChangePrice(priceChangeAmount, false);
    co_await engine::Seconds(autoUnlockTime);
    GamePlayHelper::PlaySound(unlockClip);
    myAni->SetTrigger("Unlock");
    Tank().shopItemManager->UnlockAllItems(true);
}

void Harro::OnLeftTank() {
    if (Tank().FindPet<Harro>()) return;
    // The fish and aliens are reset even if there is no shop.
    if (const auto shop = Tank().shopItemManager) {
        shop->ResetUnlockCondition();
        if (isUpgraded) shop->ResetPrice();
    }
    ResetInitPet();
}

}  // namespace Tanko

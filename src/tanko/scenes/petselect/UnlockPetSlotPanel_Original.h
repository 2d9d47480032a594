#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

class PetSelectController;

/// Offers the next pet slot for shells.
class UnlockPetSlotPanel_Original : public Component {
public:
    Ref<Object> purchasePetSlotResultPanel, notEnoughShellPanel;
    Ref<engine::Text> purchaseText;
    Ref<PetSelectController> petSelectController;
    // For the fourth slot, and for the fifth.
    std::vector<engine::Sprite> petSlotLockSprites;
    std::vector<int> petSlotPrice;

    static void Describe(Schema<UnlockPetSlotPanel_Original>& schema);
    /// Names one of the slots that are for sale.
    static std::string Ordinal(int slot);

    void ShowUnlockPetSlotPanel();
    void PurchaseProduct();

private:
    int buttonIndex = 0;  ///< Which of the two is on offer.
};

}  // namespace Tanko

#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

class BtnSelectPetController;
class PetInfoPanel;
class PetPortrait;
class SaveErrorPanel;

/// The scene between two levels, where pets hatch and are chosen, upgraded and bought.
class PetSelectController : public Component {
public:
    Ref<Object> PetPanel;  ///< Its children 1 to 3 are the rows of pet buttons, ten to a row.
    Ref<Object> hatchingPanel, upgradePanel, upgradeSuccessfulPanel, upgradeNoticePanel, notEnoughShellPanel;
    Ref<Object> buyBonusPetPanel;
    Ref<PetInfoPanel> petInfoPanel;
    Template upgradePetInstructionPanel, unlockPetSlotInstructionPanel, unlockClassicAssetPanel, unlockGulpaPanel;
    std::vector<Ref<Object>> buttonPanel;  ///< Before Kavim is won, after that, and for the pocket tank.
    Ref<engine::Animator> hatchingEggAni, hatchingPetAni;
    Ref<PetPortrait> hatchingPet;
    Ref<Object> hatchingCard;  ///< Holds the three texts, and is shown once they are known.
    Ref<engine::Text> hatchingPetName, hatchingPetInfo;
    Ref<engine::Text> hatchingPetAbility;  ///< Its child 0 describes the ability.
    Ref<Object> hatchingFireworkEffect;
    Ref<engine::Button> btnCloseHatchingPanel;
    Ref<engine::Text> petPanelTitle;
    Ref<Object> menuButton, menuButton_VirtualMode;
    Ref<Object> unlockPetSlotAnimation;  ///< Child 0 is the lock, and child 1 its glitter.
    Ref<engine::Animator> upgradePetEffect;
    Ref<SaveErrorPanel> internetErrorPanel;
    Sound clickClip, unclickableClip, hatchClip, eggBreakClip, bossLaughClip, BGMusic, upgradeClip, fireworksClip;

    std::vector<Ref<BtnSelectPetController>> selectedPet;  ///< In the order of choosing.
    int maxNumber = 0;

    static void Describe(Schema<PetSelectController>& schema);
    static PetSelectController& InScene();

    BtnSelectPetController& PetNameToButton(PetName pet) const;
    void AddPet(BtnSelectPetController& pet, bool playSound);
    void RemovePet(BtnSelectPetController& pet, bool playSound);
    void ShowPetInfo(BtnSelectPetController& pet);
    void UpdateMaxPetSlotNumber();
    /// Upgrades, bonus pets and slots are saved at once, and a save that cannot be written says so.
    void SavePlayerData();
    void ClosePanel(Object& panel) { panel.SetActive(false); }
    void btnMenu_Click();
    void btnContinue_Click();
    void btnReturnVirtualTank_Click();

    void UpgradeButton_Click();
    /// Fills in the ability and the cost of the shown pet's upgrade.
    void DescribeUpgrade(Object& panel) const;
    void StartUpgradePet();
    void _ShowBuyBonusPetPanel(BtnSelectPetController& pet, int cost);
    void _BuyBonusPet();

    void _ShowUpgradePetHatching();
    void _ShowUnlockPetSlotAnimation(Object& unlockPetSlotPanel, engine::Sprite lockSprite);
    void btnCloseHatchingPanel_Click();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowPetPanel();
    void ShowButtons();
    void ShowOverlay();
    void RefreshSlots();
    std::vector<PetName> ChosenPets() const;
    void ShowNoticePanel(PetName first);
    Routine UpgradePet();

    void ShowEmptyHatchingPanel();
    void SetUpHatchingPanel();
    void SetUpHatchingPanel(PetName pet, bool isUpgradePet);
    Routine PlayHatchingEggAnimation(Ref<BtnSelectPetController> newPetInfo, bool isUpgradePet);
    Routine PlayHatchingEggAnimation_FinalBoss();
    Routine UnlockPetSlotAnimation();
    /// Shows the pet above the egg, coming by the animator's trigger `entrance`.
    void RevealHatchling(PetName pet, std::string_view entrance);
    void ShowCard(const std::string& name, const std::string& info);
    Routine Celebrate();

    Ref<BtnSelectPetController> currentPet;  ///< The one that the pane shows, and that an upgrade is for.
    Ref<BtnSelectPetController> bonusPet_;   ///< The one on offer.
    int bonusPetCost_ = 0;
    bool isUnlockPetSlot = false;  ///< The hatching panel shows a slot, not an egg.
    bool pocketPetsChosen_ = false;
    engine::Subscription lateFailures_;
};

}  // namespace Tanko

// Choosing, upgrading and buying pets.
#include "tanko/scenes/petselect/PetSelectController.h"

#include "data/tanko/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/GameMergeManager.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/level/menu/SaveErrorPanel.h"
#include "tanko/level/menu/UnlockClassicAssetPanel.h"
#include "tanko/scenes/Currency.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetInfoPanel.h"
#include "tanko/scenes/petselect/PetPortrait.h"

namespace Tanko {
namespace {

using engine::Index;
using GamePlayHelper::PlaySound;

constexpr int petsPerRow = 10;
constexpr float upgradeSeconds = 1;

// The panel must hold a text under this label, as the result of Find is used unchecked.
void Write(const Object& panel, std::string_view label, std::string text) {
    panel.Find(label)->Get<engine::Text>()->text = std::move(text);
}

}  // namespace

void PetSelectController::Describe(Schema<PetSelectController>& schema) {
    ENGINE_FIELDS(schema, PetPanel, hatchingPanel, upgradePanel, upgradeSuccessfulPanel, upgradeNoticePanel,
                  notEnoughShellPanel, buyBonusPetPanel, petInfoPanel, upgradePetInstructionPanel,
                  unlockPetSlotInstructionPanel, unlockClassicAssetPanel, unlockGulpaPanel, buttonPanel, hatchingEggAni,
                  hatchingPetAni, hatchingPet, hatchingCard, hatchingPetName, hatchingPetInfo, hatchingPetAbility,
                  hatchingFireworkEffect, btnCloseHatchingPanel, petPanelTitle, menuButton, menuButton_VirtualMode,
                  unlockPetSlotAnimation, upgradePetEffect, clickClip, unclickableClip, hatchClip, eggBreakClip,
                  bossLaughClip, BGMusic, upgradeClip, fireworksClip, internetErrorPanel);
    ENGINE_HANDLERS(schema, ClosePanel, btnMenu_Click, btnContinue_Click, btnReturnVirtualTank_Click,
                    UpgradeButton_Click, StartUpgradePet, _BuyBonusPet, _ShowUpgradePetHatching,
                    btnCloseHatchingPanel_Click);
}

// Relies on the scene's "Canvas" object carrying this component.
PetSelectController& PetSelectController::InScene() {
    return *engine::Scenes::Find("Canvas")->Get<PetSelectController>();
}

void PetSelectController::OnCreate() {
    // Read before either panel opens, because drawing the slots needs it.
    maxNumber = GameData::playerData->maxPetSlot;
    // Outside Adventure the scene opens on the pets, whatever IsHatching says.
    if (GameManager::gameplayMode == GamePlayMode::Adventure && LevelFlow::IsHatching()) {
        SetUpHatchingPanel();
    } else {
        ShowPetPanel();
    }
}

// The subscription is kept in a member, so that it lasts as long as this controller.
void PetSelectController::OnFirstFrame() { lateFailures_ = internetErrorPanel->ShowLateFailures(); }

BtnSelectPetController& PetSelectController::PetNameToButton(PetName pet) const {
    // Child 0 of PetPanel is not a row, hence the 1. Index 13 is found in child 2 at place 3, and
    // index 0 in child 1 at place 0.
    return *PetPanel->Child(1 + Index(pet) / petsPerRow, Index(pet) % petsPerRow).Get<BtnSelectPetController>();
}

// Also the way back from the hatching panel, so it may run more than once in a scene. ShowButtons
// has to precede ResetPetInfo, because in pocket mode it changes which upgrade button the pane
// controls.
void PetSelectController::ShowPetPanel() {
    GameManager::SoundAudio->Stop();
    GameManager::MusicAudio->clip = BGMusic;
    GameManager::MusicAudio->Play();
    ShowButtons();
    RefreshSlots();
    hatchingPanel->SetActive(false);
    PetPanel->SetActive(true);
    petInfoPanel->ResetPetInfo();
    if (!GamePlayHelper::IsPocketMode()) return ShowOverlay();
    // AddPet does not look for duplicates, so choosing the saved pets again after a hatching would
    // list them twice.
    if (std::exchange(pocketPetsChosen_, true)) return;
    for (const PetName pet : GameData::pocketFishData->selectedPets) PetNameToButton(pet).SelectSavedPetButton();
}

void PetSelectController::ShowButtons() {
    const bool isPocket = GamePlayHelper::IsPocketMode();
    const bool canUpgrade = GameData::playerData->unlocked_Kavim;
    // At most one of the three is shown; in pocket mode before Kavim is won, none is.
    buttonPanel.at(0)->SetActive(!isPocket && !canUpgrade);
    buttonPanel.at(1)->SetActive(!isPocket && canUpgrade);
    buttonPanel.at(2)->SetActive(isPocket && canUpgrade);
    menuButton->SetActive(!isPocket);
    menuButton_VirtualMode->SetActive(isPocket);
    if (!isPocket) return;
    petPanelTitle->text = "ADD/REMOVE PETS";
    // The pocket panel has an upgrade button of its own, and the pane must switch that one on and
    // off.
    petInfoPanel->upgradeButton = buttonPanel[2]->Child(0).Get<engine::Button>();
}

// Shows one overlay at most, and the order of the tests decides which. After Kavim, an upgrade
// hint for Borrim replaces a slot hint that is still due. Before Kavim, a due art reward comes
// first, then the panel that ShowUnlockPanel puts up itself, and the slot hint only if pets need
// choosing.
void PetSelectController::ShowOverlay() {
    const PlayerData& player = *GameData::playerData;
    Template overlay = player.unlockPetSlotInstruction ? Template() : unlockPetSlotInstructionPanel;
    if (player.unlocked_Kavim) {
        if (!PetPortrait::IsUpgraded(PetName::Borrim)) overlay = upgradePetInstructionPanel;
    } else if (!GameManager::isClassicVer && GameData::GetChangeAssetValue() == ArtSetChoice::rewardDue) {
        overlay = unlockClassicAssetPanel;
    } else if (GameMergeManager::ShowUnlockPanel(unlockGulpaPanel, PetPanel) || !LevelFlow::PetsNeedChoosing()) {
        return;
    }
    // An empty Template stands for nothing to show.
    if (overlay) Instantiate(overlay, PetPanel);
}

// The button has already turned its look to selected. When there is no room, as with a fourth pet
// for 3 slots, ChangeButtonStatus turns it back and calls RemovePet, so the pet must not be in the
// list yet.
void PetSelectController::AddPet(BtnSelectPetController& pet, bool playSound) {
    const bool hasRoom = std::ssize(selectedPet) < maxNumber;
    if (playSound) PlaySound(hasRoom ? clickClip : unclickableClip);
    if (!hasRoom) return pet.ChangeButtonStatus();
    selectedPet.emplace_back(pet);
    RefreshSlots();
}

void PetSelectController::RemovePet(BtnSelectPetController& pet, bool playSound) {
    // A pet that AddPet turned down ends here, before the click, so only the unclickable sound is
    // heard.
    if (std::erase(selectedPet, &pet) == 0) return;
    if (playSound) PlaySound(clickClip);
    RefreshSlots();
}

void PetSelectController::RefreshSlots() { petInfoPanel->UpdateSelectedPetNumber(maxNumber, selectedPet); }

// maxNumber is a copy, so this has to be called after maxPetSlot changes.
void PetSelectController::UpdateMaxPetSlotNumber() {
    maxNumber = GameData::playerData->maxPetSlot;
    RefreshSlots();
}

void PetSelectController::ShowPetInfo(BtnSelectPetController& pet) {
    // The upgrade methods work on this pet, so one must have been shown before they run.
    // ResetPetInfo does not clear it, but withdraws the button.
    currentPet = pet;
    petInfoPanel->ShowPetInfo(pet);
}

// Sorts a copy by PetName, so pets 5, 2 and 9 are handed on as 2, 5 and 9, while the slots keep
// the order of choosing.
std::vector<PetName> PetSelectController::ChosenPets() const {
    std::vector<PetName> pets;
    for (const auto& button : selectedPet) pets.push_back(button->petName);
    std::ranges::sort(pets);
    return pets;
}

void PetSelectController::btnMenu_Click() { GameManager::LoadScene(SceneName::MainMenu); }

void PetSelectController::btnContinue_Click() {
    // The choice has to be in GameData before LoadTank leaves this scene.
    GameData::selectedPets = ChosenPets();
    LevelFlow::LoadTank();
}

void PetSelectController::btnReturnVirtualTank_Click() {
    GameData::pocketFishData->selectedPets = ChosenPets();
    // The tank's stored pets belong to the former choice, so they are dropped together with it
    // before the save.
    GameData::pocketFishData->tankData.pets.reset();
    // The change of scene is handed to SaveThen as the step to follow the save, not made here.
    internetErrorPanel->SaveThen(GameData::SavePocketFishData,
                                 [] { GameManager::LoadScene(SceneName::PocketFish_Main); });
}

void PetSelectController::SavePlayerData() { internetErrorPanel->SaveThen(GameData::SavePlayerData); }

void PetSelectController::UpgradeButton_Click() {
    const PetName pet = currentPet->petName;
    // Ordinary pets are upgraded in the order of PetName: index 5 asks for index 4 first, and the
    // notice names that pet. Borrim and the bonus pets have no such condition.
    if (pet != PetName::Borrim && currentPet->bonusIndex() < 0) {
        const auto previous = static_cast<PetName>(Index(pet) - 1);
        if (!PetPortrait::IsUpgraded(previous)) return ShowNoticePanel(previous);
    }
    DescribeUpgrade(*upgradePanel);
    upgradePanel->SetActive(true);
}

void PetSelectController::ShowNoticePanel(PetName first) {
    Write(*upgradeNoticePanel, "Message", "You have to upgrade " + GamePlayHelper::GetDisplayName(first) + " first");
    upgradeNoticePanel->SetActive(true);
}

void PetSelectController::DescribeUpgrade(Object& panel) const {
    Write(panel, "Item", currentPet->ability);
    Write(panel, "Cost", "Cost: " + ShellsText(currentPet->cost));
}

void PetSelectController::StartUpgradePet() {
    // Having exactly the cost is enough. Nothing is taken here; UpgradePet does that after its
    // effect.
    if (GameData::playerData->shells < currentPet->cost) return notEnoughShellPanel->SetActive(true);
    Start(UpgradePet());
}

Routine PetSelectController::UpgradePet() {
    PlaySound(upgradeClip);
    // Child 0 stays hidden while the effect plays, and appears once the wait is over.
    upgradeSuccessfulPanel->Child(0).SetActive(false);
    upgradeSuccessfulPanel->SetActive(true);
    upgradePanel->SetActive(false);
    upgradePetEffect->SetTrigger("Upgrade");
    co_await engine::Seconds(upgradeSeconds);
    upgradeSuccessfulPanel->Child(0).SetActive(true);
    // Flag and payment change together before the one save, so neither is written without the
    // other. currentPet is read after the wait and must still be the pet being upgraded.
    GameData::playerData->upgradePet.at(Index(currentPet->petName)) = true;
    GameData::playerData->shells -= currentPet->cost;
    SavePlayerData();
}

void PetSelectController::_ShowBuyBonusPetPanel(BtnSelectPetController& pet, int cost) {
    // Pet and price are kept for _BuyBonusPet, which gets no arguments from its button.
    bonusPet_ = pet;
    bonusPetCost_ = cost;
    // Counted from 1 for the player, so bonusIndex 0 reads "Bonus Pet #1".
    Write(*buyBonusPetPanel, "Item", "Bonus Pet #" + std::to_string(pet.bonusIndex() + 1));
    Write(*buyBonusPetPanel, "Cost", "Cost: " + ShellsText(cost));
    PlaySound(clickClip);
    buyBonusPetPanel->SetActive(true);
}

void PetSelectController::_BuyBonusPet() {
    // Closed before the check, so the offer goes away even when the shells do not suffice.
    buyBonusPetPanel->SetActive(false);
    PlayerData& player = *GameData::playerData;
    if (player.shells < bonusPetCost_) return notEnoughShellPanel->SetActive(true);
    player.shells -= bonusPetCost_;
    player.unlocked_BonusPets.at(bonusPet_->bonusIndex()) = true;
    SavePlayerData();
    // Starts without waiting for a result from the save. With false the pet hatches as a new one,
    // without ability text or fireworks.
    SetUpHatchingPanel(bonusPet_->petName, false);
}

}  // namespace Tanko

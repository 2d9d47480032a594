// The hatching panel: eggs, and the opening of a slot.
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetPortrait.h"
#include "tanko/scenes/petselect/PetSelectController.h"
#include "tanko/scenes/petselect/UnlockPetSlotPanel_Original.h"

namespace Tanko {
namespace {

using engine::Seconds;
using GamePlayHelper::PlaySound;

constexpr float secondsBeforeEgg = 0.1F;
constexpr float eggSeconds = 2.05F;
constexpr float bossEggSeconds = 1.9F;
constexpr float bossLaughSeconds = 1.5F;
constexpr float lockRattleSeconds = 3;
constexpr float lockBurstSeconds = 1;
constexpr float fireworksSeconds = 3;

/// Each level before the current one has won a pet, and the final boss the last.
PetName NewestPet() {
    // A tank's last level wins no pet, so each tank counts one fewer than maxLevel. If maxLevel
    // were 5, tank 2 level 3 would mean 4 + 2 = 6 levels won, and the newest pet has index 5. At
    // least one level must have been won, or the index turns negative.
    constexpr int petsPerTank = GameData::maxLevel - 1;
    const int levelsWon = (GameManager::currentTank - 1) * petsPerTank + GameManager::currentLevel - 1;
    return std::min(static_cast<PetName>(levelsWon - 1), PetName::Kavim);
}

}  // namespace

// Clears what an earlier hatching left behind. isUnlockPetSlot must be set beforehand, as it
// decides between egg and lock. Closing is blocked until the animation that follows allows it
// again.
void PetSelectController::ShowEmptyHatchingPanel() {
    GameManager::MusicAudio->Stop();
    PetPanel->SetActive(false);
    hatchingPanel->SetActive(true);
    hatchingPet->Clear();
    hatchingCard->SetActive(false);
    hatchingPetAbility->object().SetActive(false);
    hatchingFireworkEffect->SetActive(false);
    hatchingEggAni->object().SetActive(!isUnlockPetSlot);
    unlockPetSlotAnimation->SetActive(isUnlockPetSlot);
    btnCloseHatchingPanel->interactable = false;
}

void PetSelectController::SetUpHatchingPanel() {
    // On a boss level the egg holds the boss instead of a pet, so NewestPet is not asked.
    if (!GamePlayHelper::IsBossLevel()) return SetUpHatchingPanel(NewestPet(), false);
    ShowEmptyHatchingPanel();
    GameManager::PlayMusic({});
    Start(PlayHatchingEggAnimation_FinalBoss());
}

void PetSelectController::SetUpHatchingPanel(PetName pet, bool isUpgradePet) {
    ShowEmptyHatchingPanel();
    // The pet's button supplies the texts for the card.
    Start(PlayHatchingEggAnimation(PetNameToButton(pet), isUpgradePet));
}

// Hatches the pet last shown in the pane, which is the one that UpgradePet has just paid for.
void PetSelectController::_ShowUpgradePetHatching() {
    upgradeSuccessfulPanel->SetActive(false);
    SetUpHatchingPanel(currentPet->petName, true);
}

// The button is taken as a Ref by value, so that the coroutine holds its own across the waits. A
// new pet can be closed after 0.1 + 2.05 = 2.15 seconds, an upgraded one 3 seconds later, after
// the fireworks.
Routine PetSelectController::PlayHatchingEggAnimation(Ref<BtnSelectPetController> newPetInfo, bool isUpgradePet) {
    co_await Seconds(secondsBeforeEgg);
    const PetName pet = newPetInfo->petName;
    // Zidel comes like a flash, once the shell is gone; the others grow out of it.
    const bool isFlash = pet == PetName::Zidel;
    if (!isFlash) RevealHatchling(pet, "Hatching");
    PlaySound(hatchClip);
    PlaySound(eggBreakClip);
    hatchingEggAni->SetTrigger("Hatching");
    co_await Seconds(eggSeconds);
    if (isFlash) RevealHatchling(pet, "Flash");

    ShowCard(GamePlayHelper::GetDisplayName(pet), newPetInfo->petInfo);
    hatchingEggAni->object().SetActive(false);
    if (isUpgradePet) {
        hatchingPetAbility->text = newPetInfo->ability;
        hatchingPetAbility->object().Child(0).Get<engine::Text>()->text = newPetInfo->abilityDescription;
        hatchingPetAbility->object().SetActive(true);
        co_await Celebrate();
    }
    btnCloseHatchingPanel->interactable = true;
}

Routine PetSelectController::PlayHatchingEggAnimation_FinalBoss() {
    PlaySound(eggBreakClip);
    hatchingEggAni->SetTrigger("Hatching_FinalBoss");
    co_await Seconds(bossEggSeconds);
    PlaySound(bossLaughClip);
    co_await Seconds(bossLaughSeconds);
    // The name follows the art set in use, and also opens the text below it.
    const std::string name = GameManager::changeAsset ? "Evil Alien Mastermind" : "Extraterrestrial Invader";
    ShowCard(name, name +
                       " actually isn't very helpful at all. Unless you consider devouring the entire contents of "
                       "your fishtank helpful.");
    btnCloseHatchingPanel->interactable = true;
}

void PetSelectController::_ShowUnlockPetSlotAnimation(Object& unlockPetSlotPanel, engine::Sprite lockSprite) {
    // Set before ShowEmptyHatchingPanel, which would otherwise bring up the egg. It stays set
    // until the panel is closed.
    isUnlockPetSlot = true;
    unlockPetSlotPanel.SetActive(false);
    unlockPetSlotAnimation->Child(0).Get<engine::Image>()->sprite = lockSprite;
    ShowEmptyHatchingPanel();
    Start(UnlockPetSlotAnimation());
}

Routine PetSelectController::UnlockPetSlotAnimation() {
    unlockPetSlotAnimation->Child(1).Get<engine::Animator>()->SetTrigger("Upgrade");
    PlaySound(upgradeClip);
    co_await Seconds(lockRattleSeconds);
    PlaySound(hatchClip);
    co_await Seconds(lockBurstSeconds);
    // Uses maxNumber for the ordinal, so UpdateMaxPetSlotNumber must have run by now for the new
    // slot to be named.
    ShowCard("Congratulation!", "You have opened the " + UnlockPetSlotPanel_Original::Ordinal(maxNumber) + " pet.");
    co_await Celebrate();
    btnCloseHatchingPanel->interactable = true;
}

void PetSelectController::RevealHatchling(PetName pet, std::string_view entrance) {
    // Comes before the trigger, because it wakes the portrait that ShowEmptyHatchingPanel hid and
    // loads the right sheet.
    hatchingPet->Show(pet);
    hatchingPetAni->SetTrigger(entrance);
}

// The texts are set before the card appears, so those of an earlier hatching are not seen.
void PetSelectController::ShowCard(const std::string& name, const std::string& info) {
    hatchingPetName->text = name;
    hatchingPetInfo->text = info;
    hatchingCard->SetActive(true);
}

// The effect is left on after the wait; the next ShowEmptyHatchingPanel switches it off.
Routine PetSelectController::Celebrate() {
    hatchingFireworkEffect->SetActive(true);
    PlaySound(fireworksClip);
    co_await Seconds(fireworksSeconds);
}

void PetSelectController::btnCloseHatchingPanel_Click() {
    // The exchange stands first so that the flag is cleared in pocket mode too, and the next
    // hatching shows an egg. An opened slot leads back to the pets in any mode.
    if (std::exchange(isUnlockPetSlot, false) || GamePlayHelper::IsPocketMode()) return ShowPetPanel();
    // Tested before the level checks, so that a player at the tank limit starts over at tank 1
    // from the menu instead of entering a level.
    if (GameData::IsReachTankLimit()) {
        GameData::ChangeCurrentTankLevel(1, 1);
        GameManager::LoadScene(SceneName::MainMenu);
    } else if (GamePlayHelper::IsBossLevel() || LevelFlow::IsBonusRound() || !LevelFlow::PetsNeedChoosing()) {
        // With a boss, a bonus round or no need to choose, the pet panel is passed over and the
        // level starts directly.
        LevelFlow::StartCurrentLevel();
    } else {
        ShowPetPanel();
    }
}

}  // namespace Tanko

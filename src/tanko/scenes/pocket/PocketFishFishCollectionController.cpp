/*
 * Spreads the bought fish over two grids of cells and keeps track of the one selected cell. A cell
 * reports its selection to the controller, which switches off the cell chosen before and shows the
 * new fish. Renaming and selling act on that selection, do nothing without one, and end with a
 * save.
 */
#include "tanko/scenes/pocket/PocketFishFishCollectionController.h"

#include "data/tanko/GameData.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/scenes/Currency.h"
#include "tanko/scenes/pocket/FishInfoPanel.h"
#include "tanko/scenes/pocket/FishLooks.h"
#include "tanko/scenes/pocket/PocketScreen.h"

namespace Tanko {
namespace {

constexpr float popupHeight = 1;
constexpr float popupSeconds = 1;

}  // namespace

void BtnSelectFish::Describe(Schema<BtnSelectFish>& schema) {
    ENGINE_FIELDS(schema, fishAni, imgSelected, imgNormal, imgLocked, buttonImg);
    ENGINE_HANDLERS(schema, ChangeButtonStatus);
}

void BtnSelectFish::Init(PocketFishFishCollectionController& collection, int index) {
    const auto& records = GameData::pocketFishData->fishPurchased;
    fishCollectionController = collection;
    // Cells beyond the last record get null and are drawn locked. With 3 records, cells 0 to 2
    // hold fish and cell 3 onwards is empty.
    fishInfo = index < std::ssize(records) ? records[index] : nullptr;
    Get<engine::Button>()->interactable = fishInfo != nullptr;
    buttonImg->sprite = fishInfo ? imgNormal : imgLocked;
    fishAni->object().SetActive(fishInfo != nullptr);
    if (fishInfo) fishAni->ChangeFish(*fishInfo);
}

// Runs for the player's choice and also when the controller switches off the cell selected before.
void BtnSelectFish::ChangeButtonStatus(bool selectFish) {
    buttonImg->sprite = selectFish ? imgSelected : imgNormal;
    ShowHideFishInfo(selectFish);
    engine::Ui::ClearSelection();
}

void BtnSelectFish::ShowHideFishInfo(bool showInfo) {
    // The controller is known only once Init has run; until then a status change alters just the
    // picture.
    if (!fishCollectionController) return;
    if (showInfo) {
        fishCollectionController->ShowFishInfo(*this);
    } else {
        fishCollectionController->ResetFishInfo();
    }
}

void PocketFishFishCollectionController::Describe(Schema<PocketFishFishCollectionController>& schema) {
    ENGINE_FIELDS(schema, fishInfoPanel, fishButtons_Left, fishButtons_Right, renameFishPanel, sellFishPanel,
                  popupTextPrefab, resaleClip);
    ENGINE_HANDLERS(schema, _RenameFish, _SellFish);
}

void PocketFishFishCollectionController::OnFirstFrame() {
    // Comes before the cells are filled, because they draw their fish from these records.
    for (const auto& record : GameData::pocketFishData->fishPurchased) record->UpdateFishLevel();
    SetupFishButtons();
}

void PocketFishFishCollectionController::SetupFishButtons() {
    // Drops the selection first, since the cells below may receive other records.
    ResetFishInfo();
    int index = 0;
    // The index runs on from the left grid into the right one, so together they show one
    // continuous list.
    for (const auto& grid : {fishButtons_Left, fishButtons_Right}) {
        for (const auto& cell : grid->children()) cell->Get<BtnSelectFish>()->Init(*this, index++);
    }
}

void PocketFishFishCollectionController::ShowFishInfo(BtnSelectFish& fishButton) {
    if (currentFishButton == &fishButton) return;
    // This calls back into ResetFishInfo, which clears currentFishButton, so the new cell must be
    // stored after it and not before.
    if (currentFishButton) currentFishButton->ChangeButtonStatus(false);
    currentFishButton = fishButton;
    const PocketFish_FishPurchasedData& fish = *fishButton.fishInfo;
    SetMessage(*sellFishPanel, "Resale value: " + ShellsText(fish.GetResaleValue()));
    fishInfoPanel->ShowFishInfo(fish);
}

void PocketFishFishCollectionController::ResetFishInfo() {
    currentFishButton = {};
    fishInfoPanel->ResetPetInfo();
}

void PocketFishFishCollectionController::_RenameFish() {
    if (!currentFishButton) return;
    currentFishButton->fishInfo->name = renameFishPanel->TakeName();
    fishInfoPanel->ShowFishInfo(*currentFishButton->fishInfo);
    Get<PocketScreen>()->SaveData();
}

void PocketFishFishCollectionController::_SellFish() {
    if (!currentFishButton) return;
    // Read while the cell still holds the sold record; SetupFishButtons clears the selection and
    // refills the cells.
    const int value = currentFishButton->fishInfo->GetResaleValue();
    ShowProceeds(value);
    GamePlayHelper::PlaySound(resaleClip);
    GameData::playerData->shells += value;
    // Compares pointers, so just this record goes, even if another fish has the same name and
    // kind.
    std::erase(GameData::pocketFishData->fishPurchased, currentFishButton->fishInfo);
    // Later fish move up one cell: selling the second of 4 leaves cells 0 to 2 filled and locks
    // cell 3.
    SetupFishButtons();
    sellFishPanel->SetActive(false);
    Get<PocketScreen>()->SaveData();
}

void PocketFishFishCollectionController::ShowProceeds(int shells) {
    const Ref<Object> popup = Instantiate(popupTextPrefab, position(), object());
    popup->Get<engine::Text>()->text = "+ " + ShellsText(shells);
    engine::Tween::MoveY(*popup, popupHeight, popupSeconds).OnComplete([popup] { popup->Destroy(); });
}

}  // namespace Tanko

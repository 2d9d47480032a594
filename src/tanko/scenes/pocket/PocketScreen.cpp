/*
 * Runs a save behind a panel and takes in a fish's name. A save starts in `SaveData`, which raises
 * the saving panel, and ends when the save event brings its result to `SaveDataResult`. Try again
 * sends the player through the same round. A late failure comes by its own event, or is found on
 * the first frame, and raises the error panel alone.
 */
#include "tanko/scenes/pocket/PocketScreen.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

constexpr int longestName = 15;

}  // namespace

void PocketScreen::Describe(Schema<PocketScreen>& schema) {
    ENGINE_FIELDS(schema, BGMusic, savingDataPanel, internetErrorPanel);
    ENGINE_HANDLERS(schema, _InternetErrorPanel_TryagainButton, _ShowPanel, _HidePanel, _Back);
}

void PocketScreen::OnCreate() {
    saveResult_ = GameManager::OnSavePocketFishDataResult.Subscribe([this](bool saved) { SaveDataResult(saved); });
    // A save whose wait ran out before the screen was opened failed later: its Try again waits for the cloud.
    lateFailures_ = GameManager::lateSaveFailure.Subscribe([this] { ShowLateFailure(); });
}

void PocketScreen::OnFirstFrame() {
    GameManager::PlayMusic(BGMusic);
    if (GameManager::lateSaveFailure.isDue()) ShowLateFailure();
}

void PocketScreen::ShowLateFailure() {
    // Cleared as it is shown, so that the next screen's first frame does not report the same
    // failure again.
    GameManager::lateSaveFailure.Clear();
    internetErrorPanel->SetActive(true);
}

void PocketScreen::SaveData() {
    savingDataPanel->SetActive(true);
    GameData::SavePocketFishData();
}

void PocketScreen::SaveDataResult(bool isSuccess) {
    savingDataPanel->SetActive(false);
    // A save that the disk took long to write was reported as not saved in the meantime.
    internetErrorPanel->SetActive(!isSuccess);
}

void PocketScreen::_InternetErrorPanel_TryagainButton() {
    internetErrorPanel->SetActive(false);
    SaveData();
}

void PocketScreen::_Back() { GameManager::LoadScene(SceneName::PocketFish_Main); }

void FishNameForm::Describe(Schema<FishNameForm>& schema) {
    ENGINE_FIELDS(schema, fishNameInput, confirmRenameFishButton);
    ENGINE_OPTIONAL(schema, typeClip);
    ENGINE_HANDLERS(schema, _CheckTypingValue, _ResetFishNameInput);
}

void FishNameForm::_CheckTypingValue() {
    // Text past the limit is cut here: a 16th character leaves the same 15, so there is no sound,
    // and `SetText` below takes it out of the field.
    const std::string name(engine::FirstCharacters(fishNameInput->text(), longestName));
    if (name != name_) GamePlayHelper::PlaySound(typeClip);
    // Stored before `SetText`, so that a change reported back by the field finds the name already
    // equal.
    name_ = name;
    fishNameInput->SetText(name_);
    confirmRenameFishButton->interactable = !name_.empty();
}

void FishNameForm::_ResetFishNameInput() {
    name_.clear();
    fishNameInput->SetText("");
    confirmRenameFishButton->interactable = false;
}

std::string FishNameForm::TakeName() {
    // Read before the reset, which empties the field.
    std::string name = fishNameInput->text();
    _ResetFishNameInput();
    object().SetActive(false);
    return name;
}

void SetMessage(Object& dialog, std::string message) {
    dialog.Find("Message")->Get<engine::Text>()->text = std::move(message);
}

}  // namespace Tanko

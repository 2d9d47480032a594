#include "tanko/level/menu/SaveErrorPanel.h"

#include <memory>
#include <utility>

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"

namespace Tanko {

void SaveErrorPanel::Describe(Schema<SaveErrorPanel>& schema) {
    ENGINE_FIELDS(schema, savingPanel);
    ENGINE_HANDLERS(schema, _InternetErrorPanel_TryagainButton, _InternetErrorPanel_ContinueButton);
}

// The cloud's answer is not awaited here: what is on the device counts, and the next save catches the cloud up.
void SaveErrorPanel::SaveThen(Save save, std::function<void()> then) {
    save_ = save;
    // The bundle is one file, so a save that is written while the dialog is open also lets its waiting step go on.
    if (then) then_ = std::move(then);
    Run();
}

void SaveErrorPanel::Run() {
    ++saving_;
    ShowWaiting();
    // A disk that is slow to answer is first heard as a failure, and then with the outcome.
    save_([self = Ref<SaveErrorPanel>(this), heard = std::make_shared<bool>()](bool written) {
        if (!self) return;
        if (!std::exchange(*heard, true)) --self->saving_;
        self->ShowWaiting();
        if (written) return self->GoOn();
        self->object().SetActive(true);
    });
}

void SaveErrorPanel::ShowWaiting() {
    // It may have gone before the dialog, with its scene.
    if (savingPanel) savingPanel->SetActive(then_ && saving_ > 0 && !object().activeSelf());
}

// Until the retry answers, the dialog that asked for it takes no more presses: its answer opens it again or goes on.
void SaveErrorPanel::_InternetErrorPanel_TryagainButton() {
    if (!save_) return;
    object().SetActive(false);
    Run();
}

void SaveErrorPanel::_InternetErrorPanel_ContinueButton() {
    watch_.reset();
    GoOn();
}

engine::Subscription SaveErrorPanel::ShowLateFailures() {
    const auto show = [self = Ref<SaveErrorPanel>(this)] {
        if (self) self->ShowLateFailure();
    };
    if (GameManager::lateSaveFailure.isDue()) show();
    return GameManager::lateSaveFailure.Subscribe(show);
}

void SaveErrorPanel::ShowLateFailure() {
    GameManager::lateSaveFailure.Clear();
    if (!save_) save_ = GameData::SavePlayerData;
    object().SetActive(true);
    watch_ = GameManager::OnSavePlayerDataResult.Subscribe([this](bool isSuccess) {
        if (isSuccess) return watch_.reset();
        object().SetActive(true);
    });
}

void SaveErrorPanel::GoOn() {
    object().SetActive(false);
    const auto then = std::exchange(then_, nullptr);
    ShowWaiting();
    if (then) then();
}

}  // namespace Tanko

#include "gulpa/menus/SaveErrorPanel.h"

#include <memory>
#include <utility>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"

namespace Gulpa {

void SaveErrorPanel::Describe(engine::Schema<SaveErrorPanel>& schema) {
    ENGINE_HANDLERS(schema, RetrySavePlayerData, ContinueWithoutSaving);
}

// The cloud's answer is not awaited here: what is on the device counts, and the next save catches the cloud up.
void SaveErrorPanel::Save() {
    ++writing_;
    // A disk that is slow to answer is first heard as a failure, and then with the outcome.
    GameData::SavePlayerData(
        [self = engine::Ref<SaveErrorPanel>(this), heard = std::make_shared<bool>()](bool written) {
            if (!self) return;
            if (!std::exchange(*heard, true)) --self->writing_;
            self->object().SetActive(!written);
        });
}

void SaveErrorPanel::ContinueWithoutSaving() {
    watch_.reset();
    object().SetActive(false);
}

engine::Subscription SaveErrorPanel::ShowLateFailures() {
    const auto show = [self = engine::Ref<SaveErrorPanel>(this)] {
        if (self) self->ShowLateFailure();
    };
    if (GameManager::lateSaveFailure.isDue()) show();
    return GameManager::lateSaveFailure.Subscribe(show);
}

void SaveErrorPanel::ShowLateFailure() {
    GameManager::lateSaveFailure.Clear();
    object().SetActive(true);
    watch_ = GameManager::OnSavePlayerDataResult.Subscribe([this](bool isSuccess) {
        if (isSuccess) return watch_.reset();
        object().SetActive(true);
    });
}

}  // namespace Gulpa

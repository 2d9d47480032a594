#pragma once

#include "gulpa/StageTest.h"
#include "gulpa/creatures/AbilityButtonController.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/AdsBubbleManager.h"

namespace Gulpa {

/// An empty sea, late enough in the game for every ability, and with no mermaid unless a test calls her.
class AbilityTest : public StageTest {
protected:
    void OpenWithAbilities(int abilityLv, int level = 28, const Edit& edit = {}) {
        OpenEmptySea(level, [&](LevelData& data) {
            GameData::playerData->abilityLv.fill(abilityLv);
            if (edit) edit(data);
        });
        Stage().adsBubbleManager->StopCountDown();
        Await([] { return player().fishBody->enabled(); });
    }

    static AbilityUIController& bar() { return *screen().abilityUIController; }
    static AbilityButtonController& button(AbilityName name) { return *bar().currentButtons.at(engine::Index(name)); }
    static bool IsActive(AbilityName name) { return player().abilityManager->IsActive(name); }

    static engine::Vec2 CenterOf(const engine::Object& widget) { return widget.Child(0).position(); }

    /// With a finger, whether the button is usable or not.
    void Tap(AbilityName name) { session().TapWorld(CenterOf(button(name).object())); }
    void AwaitEnd(AbilityName name, float seconds = 10) {
        Await([name] { return !IsActive(name); }, seconds);
    }
};

}  // namespace Gulpa

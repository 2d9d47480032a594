/*
 * Times the mermaids and keeps track of which abilities are raised to the top level for now. A
 * random wait runs down in OnFrame and creates a mermaid; the next wait is drawn when the stage
 * reports that the bubble is gone. The count stops when the stage's mermaids are used up or no
 * ability is left to raise.
 */
#include "gulpa/creatures/AdsBubbleManager.h"

#include "data/gulpa/GameData.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/AdsBubblePanel.h"
#include "gulpa/creatures/MermaidController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void AdsBubbleManager::Describe(Schema<AdsBubbleManager>& schema) { ENGINE_FIELDS(schema, adsBubblePanel); }

void AdsBubbleManager::Init(Ref<AbilityUIController> bar) {
    constexpr int mermaidsPerStage = 2;
    // The limits of the wait come from the mermaid prefab, may be replaced by testing values, and
    // must be in place before DrawWait uses them.
    SetParameter(Prefabs().GetMermaidPrefab()->Get<MermaidController>()->GetParameter());
    if (TestingController::instance) ChangeParameter();
    maxAbilityNumber = GameData::GetAbilityUnlockedNumber(GameData::currentModeProgress->unlockedLevel);
    DrawWait();
    // Needs maxAbilityNumber, which CanActiveAd compares against.
    canCreateFish = CanActiveAnyAd();
    maxFish = mermaidsPerStage;
    adsBubblePanel->adsBubbleManager = this;
    abilityManager = bar;
}

void AdsBubbleManager::SetupAdsBubbleButton(Sprite sprite, Color color, AbilityName name) {
    adsBubblePanel->SetupAdsBubbleButton(sprite, color, name);
}

void AdsBubbleManager::OnFrame() {
    // A negative wait means that none is running. It stays so after a mermaid is created, so no
    // second one follows until DrawWait.
    if (maxFish <= 0 || !canCountDown || !canCreateFish || newFishDuration < 0) return;
    newFishDuration -= Time::delta();
    if (newFishDuration < 0) CreateMermaid();
}

void AdsBubbleManager::CreateMermaid() {
    Instantiate(Prefabs().GetMermaidPrefab(), Vec2(endless, endless));
    --maxFish;
}

void AdsBubbleManager::AdsBubbleDestroyed(bool showPanel) {
    if (showPanel && !Stage().isOver()) {
        adsBubblePanel->ResetState();
        Stage().ShowPanel(adsBubblePanel->object());
    }
    // Runs with or without the panel, so a bubble that was left alone also starts the next wait.
    DrawWait();
}

void AdsBubbleManager::DrawWait() { newFishDuration = Random::Float(appearDuration_Min, appearDuration_Max); }

void AdsBubbleManager::AdsBubbleResult(bool isSuccess) { adsBubblePanel->AdsBubbleResult(isSuccess); }

void AdsBubbleManager::SetMaxLvTempState(AbilityName name, bool isOn) {
    maxLvTempState.at(Index(name)) = isOn;
    // Worked out after the flag is stored, because CanActiveAd reads it.
    canCreateFish = CanActiveAnyAd();
    abilityManager->UpdateMaxLvTempState(name, isOn);
}

bool AdsBubbleManager::CanActiveAd(AbilityName name) const {
    const int level = GameData::playerData->abilityLv.at(Index(name));
    // Level 0 has nothing to raise and the top level nothing to gain, so only the levels between
    // them qualify, and only while not raised already.
    return Index(name) < maxAbilityNumber && level > 0 && level < GameData::maxAbilityLv && !GetMaxLvTempState(name);
}

bool AdsBubbleManager::CanActiveAnyAd() const {
    return std::ranges::any_of(ValuesOf<AbilityName>(), [this](AbilityName name) { return CanActiveAd(name); });
}

void AdsBubbleManager::SetParameter(const Parameters& newValue) {
    // A list that is too short is ignored as a whole, and the earlier limits stay.
    if (newValue.size() < MermaidController::parameterCount) return;
    appearDuration_Min = newValue[4];
    appearDuration_Max = newValue[5];
}

void AdsBubbleManager::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetMermaidParameter());
}

}  // namespace Gulpa

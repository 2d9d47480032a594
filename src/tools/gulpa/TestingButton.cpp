/*
 * Runs the developer buttons and the readout over a stage. On creation the bar prints two flags
 * from the testing store; its handlers then change the time scale or load a test scene.
 * TestingController carries the shared state, including the scene that was current when the
 * parameter editor was opened. The readout keeps itself only in debug runs and adds up frame times
 * while a stage exists.
 */
#include "tools/gulpa/TestingButton.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

void TestingButton::Describe(engine::Schema<TestingButton>& schema) {
    schema.Extends<ButtonBar>();
    ENGINE_OPTIONAL(schema, localDataText);
    ENGINE_HANDLERS(schema, _LoadModifyParameterScene, _LoadTestLevelScene);
}

void TestingButton::OnCreate() {
    ButtonBar::OnCreate();
    if (!localDataText || !TestingController::instance) return;
    const Testing::TestingData& store = *TestingController::instance->testingData;
    const auto text = [](bool flag) { return std::string(flag ? "True" : "False"); };
    localDataText->text = "LocalConfig: " + text(store.localConfig) + "\nLocalData: " + text(store.localPlayerData);
}

// Buttons 0 to 8 index the table, so button 3 gives normal speed, 1.0. Any other number, such as 9
// or -1, gives 10.
void TestingButton::SetSpeed(int button) {
    constexpr std::array speeds{0.0F, 0.25F, 0.5F, 1.0F, 1.5F, 2.0F, 4.0F, 6.0F, 8.0F};
    constexpr float topSpeed = 10;
    const bool isListed = button >= 0 && button < std::ssize(speeds);
    GameManager::timeManager->ChangeTimeScale(isListed ? speeds[button] : topSpeed, true);
}

void TestingButton::_LoadModifyParameterScene() {
    TestingController::instance->lastScene = GameManager::currentScene;
    GameManager::LoadScene("[ModifyParameter]");
}

void TestingButton::_LoadTestLevelScene() {
    GameData::SavePlayerData();
    GameManager::LoadScene("[TestLevel]");
}

// Outside debug runs the whole object is destroyed, with whatever else is attached to it, not just
// this component.
void TestingGameplayPerformance::OnCreate() {
    if (GameManager::DEBUG) return;
    SetEnabled(false);
    object().Destroy();
}

void TestingGameplayPerformance::OnFrame() {
    if (!GameplayController::Instance) return;
    timeCount += engine::Time::delta();
    Tools::OverlayText::Show(1, "Time: " + std::to_string(engine::ToInt(timeCount)));
    Tools::OverlayText::Show(2, GameplayController::Instance->GetDebugText());
}

}  // namespace Gulpa

/*
 * Hands calls on to the managers, scene UI, camera, pad and fish that the controller holds. The
 * fish is missing between a death and the next spawn, so calls that need it check for it first and
 * otherwise do nothing or report failure. The other targets are used unchecked: those that
 * OnCreate looks up must be there before the first call.
 */
#include "gulpa/stage/GameplayController.h"

#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/creatures/AlertController.h"
#include "gulpa/creatures/BubbleGroupsManager.h"
#include "gulpa/stage/CameraController.h"
#include "gulpa/stage/FishGroupsManager.h"
#include "gulpa/stage/GamepadController.h"
#include "gulpa/stage/GameplaySceneController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

// Creatures, abilities and panels know only the controller, which passes their requests on.

void GameplayController::StarBubbleEated() { bubbleManager->CountStarBubbleEated(); }
// The index is the place of the row in the list. SetupBonusStageFishCount adds the rows in the
// order of the bonus tally, so callers have to count in that order too.
void GameplayController::UpdateBonusStageFishCounts(int index, int value) {
    sceneUI->UpdateBonusStageFishCounts(index, value);
}
// It takes no value, because the bar works out the boss's remaining health itself each time.
void GameplayController::UpdateHpBar() { sceneUI->UpdateHpBar(); }
void GameplayController::AddOyster(Ref<OysterController> oyster) { fishManager->AddOyster(oyster); }
void GameplayController::AddSingleFishToGroup(Ref<FishController> fish) { fishManager->AddSingleFishToGroup(fish); }
void GameplayController::StunAllFish(float duration) { fishManager->StunAllFish(duration); }

void GameplayController::ShowAlert(Ref<Object> fish, bool isLeftAlert) {
    const auto alert = Instantiate(Prefabs().GetAlertEffectPrefab()).Get<AlertController>();
    // The bounds lie evenly about the origin, so this is half the screen's width: -9 and 9 give 9.
    alert->ShowAlert(myCamera->object(), (screen_maxX - screen_minX) / 2, fish, isLeftAlert);
}

bool GameplayController::StartAbility(AbilityName abilityName, float duration, const ParameterRows& parameters,
                                      int level) {
    // Without a fish in play the ability does not start, and the caller learns so from the result.
    return playableFish && playableFish->StartAbility(abilityName, duration, parameters, level);
}

void GameplayController::StartSpeedAbilityMaxSkill(float speed) {
    fishManager->Pause();
    fishManager->ChangeFishSpeed(speed);
}

void GameplayController::EndSpeedAbilityMaxSkill() {
    fishManager->Continue();
    // The speed goes back to 1, not to what it was before the skill started, so an earlier change
    // of speed is lost here.
    fishManager->ChangeFishSpeed(1);
}

// Reached through sceneUI at each call, so the ability methods below must not run before OnCreate
// has set it.
AbilityUIController& GameplayController::abilityBar() const { return *sceneUI->abilityUIController; }
int GameplayController::GetAbilityLv(AbilityName abilityName) { return abilityBar().GetAbilityLv(abilityName); }
void GameplayController::AddCurrentAbility(AbilityName abilityName) { abilityBar().AddCurrentAbility(abilityName); }
void GameplayController::RemoveCurrentAbility(AbilityName abilityName) {
    abilityBar().RemoveCurrentAbility(abilityName);
}
void GameplayController::ActivePotionAbilityMaxLv() { abilityBar().ActivePotionAbilityMaxLv(); }
void GameplayController::StopPotionAbilityCooldown() { abilityBar().SetCoolDownTime(AbilityName::Potion, 0); }
void GameplayController::UpdateAbilityButtonDisplayType() { abilityBar().UpdateDisplayType(); }
void GameplayController::UpdateAbilityButtonDisplaySize() { abilityBar().UpdateDisplaySize(); }

void GameplayController::ShakeCamera(float amount, float duration) { myCamera->Shake(amount, duration); }
void GameplayController::StopCamera() { myCamera->StopFolowFish(); }
std::array<float, 4> GameplayController::GetCameraBound() const { return myCamera->GetCameraBound(); }

void GameplayController::ActiveCamera() {
    // With no fish to follow, the camera is left as it is.
    if (playableFish) myCamera->FolowFish(playableFish->object());
}

void GameplayController::ShowPanel(Ref<Object> panel) { sceneUI->ShowPanel(panel); }
void GameplayController::HidePanel(Ref<Object> panel) { sceneUI->HidePanel(panel); }
void GameplayController::AdsBubbleDestroyed(bool showPanel) { adsBubbleManager->AdsBubbleDestroyed(showPanel); }
void GameplayController::ShowAdsBubbleAds() { sceneUI->ShowAdsBubbleAds(); }
void GameplayController::AdsBubbleResult(bool isSuccess) { adsBubbleManager->AdsBubbleResult(isSuccess); }

void GameplayController::ShowAbilityAdsPanel(AbilityName abilityName, Color background, Sprite icon, int level) {
    sceneUI->ShowAbilityAdsPanel(abilityName, background, icon, level);
}

void GameplayController::ShowFishThankYouBubble(int type) {
    if (playableFish) playableFish->_WatchedAd(type);
}

void GameplayController::UpdatePadSize() { gamePad->UpdatePadSize(); }
// Also called on the first frame, which is how the stored volume reaches the scene's music at the
// start.
void GameplayController::MusicVolChange() { sceneUI->UpdateMusicVol(); }
std::string GameplayController::GetDebugText() const { return sceneUI->GetDebugText(); }

}  // namespace Gulpa

/*
 * Decides when aliens enter the tank and in what order. A countdown leads to a wave, picked from
 * the level's list or rolled by slots in Random mode, and a Garvoth may postpone it. An alien is
 * first announced with a portal and later brought in; in between it is listed in spawningEnemies.
 * The rest of the wave waits in currentEnemies, and AlienDie calls the next one once the tank is
 * empty. Adding or losing aliens also resets the tank's mode, which depends on whether only
 * Wobbels are present.
 */
#include "tanko/aliens/EnemiesSpawner.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/RandomAlienSlot.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/aliens/Wobbel.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/hud/WarningText.h"
#include "tanko/pets/Garvoth.h"
#include "tanko/pets/Harro.h"

namespace Tanko {
namespace {

using engine::Index;
using Surroundings::ArrivalPoint;

// Passed to Warn when the warning should not name a single kind.
constexpr int severalKinds = -1;
constexpr float tutorialPause = 0.1F;
constexpr float roarBeforeArrival = 2;  ///< Seconds.
constexpr float postponedTextSeconds = 4;
constexpr float secondsBetweenSlots = 0.5F;
constexpr float secondsAfterSlots = 1;

bool IsRandomMode() { return GameManager::gameplayMode == GamePlayMode::Random; }

}  // namespace

void EnemiesSpawner::Describe(Schema<EnemiesSpawner>& schema) {
    ENGINE_FIELDS(schema, Aliens, virtualModeDropItems, KrovaxClones, Portal, timePortal, timeDeplay, timeWarning,
                  warningClip, randomAlienSlots);
}

void EnemiesSpawner::Init() {
    // Pocket mode has no waves, only the aliens that were saved.
    if (GamePlayHelper::IsPocketMode()) return AddSavedAliens();
    levelEnemies = GameData::levelData->levelEnemies;
    levelEnemies_appearRatio = GameData::levelData->levelEnemies_appearRatio;
    SpawnEnemies(-1);
}

// A negative time means the default timeDeplay, while 0 means at once. Does nothing while an
// attack is postponed, or when the level has no waves outside Random mode.
void EnemiesSpawner::SpawnEnemies(float waitTime) {
    if (postponeAlienAttack || GamePlayHelper::IsPocketMode() || (!IsRandomMode() && levelEnemies.empty())) return;
    // Leaves at most one countdown running, so two waves cannot start side by side.
    deplayForSpawnEnemies.Stop();
    deplayForSpawnEnemies = Start(CountDown(waitTime < 0 ? timeDeplay : waitTime));
}

Routine EnemiesSpawner::CountDown(float waitTime) {
    co_await engine::Seconds(waitTime);
    // The exchange clears the request, so the panel is asked for once and not before every wave.
    if (std::exchange(showInstructionsPanel, false)) {
        ShowLevelInstructionsPanel();
        co_await engine::Seconds(tutorialPause);
    }
    // Started as a routine of its own, not awaited: ChangeWobbelSetting stops the countdown's
    // handle, and a wave running inside it would be cut off by its own arrival.
    Start(IsRandomMode() ? _DeplayForSpawnEnemies_RandomMode() : _DeplayForSpawnEnemies());
}

void EnemiesSpawner::ShowLevelInstructionsPanel() {
    if (GameManager::gameplayMode != GamePlayMode::Adventure) return;
    const std::pair level{GameManager::currentTank, GameManager::currentLevel};
    if (level == std::pair{1, 2}) Tank().ShowLevelInstructionsPanel("InstructionsPanel_Tank1_2");
    if (level == std::pair{2, 3}) Tank().ShowLevelInstructionsPanel("InstructionsPanel_Tank2_3");
    if (level == std::pair{2, 4}) Tank().ShowLevelInstructionsPanel("InstructionsPanel_Tank2_4");
}

// Picks and shuffles at the call itself, then hands back the routine for the first alien.
Routine EnemiesSpawner::_DeplayForSpawnEnemies() {
    currentEnemies = engine::Random::Pick(levelEnemies);
    engine::Random::Shuffle(currentEnemies);
    return AddNextRemainAlien(true);
}

Routine EnemiesSpawner::AddNextRemainAlien(bool isFirstOfWave) {
    if (currentEnemies.empty()) co_return;
    // Copied, because the queue can change during the waits below.
    const EnemyName kind = currentEnemies.front();
    // Only a wave of one is named: with two in the queue, or for a later alien, the warning stays
    // general.
    const int named = isFirstOfWave && currentEnemies.size() == 1 ? Index(kind) : severalKinds;
    Warn(named);
    // Only the first alien of a wave can be put off, and each new attempt is rolled again, so
    // several delays may follow each other.
    while (isFirstOfWave && RollPostponement()) {
        co_await Postpone(ArrivalPoint(kind));
        Warn(named);
    }
    const Ref<Object> portal = Announce(kind);
    co_await engine::Seconds(timeWarning);
    BringIn(kind, *portal);
}

void EnemiesSpawner::Warn(int enemy) {
    Tank().ChangeMode(Mode::Warning, false);
    GameManager::PlayMusic(warningClip);
    Tank().warningText->ShowWarningText(enemy, timeWarning);
}

// The result stays in postponeAlienAttack through the wait, where it keeps SpawnEnemies from
// starting a countdown and AlienDie from calling the next alien. Without a Garvoth it is cleared.
bool EnemiesSpawner::RollPostponement() {
    const auto garvoth = Tank()._Pets_Garvoth->GetInChildren<Garvoth>();
    if (garvoth) timeAttackPostponed = garvoth->timeAttackPostponed;
    postponeAlienAttack = garvoth && engine::Random::Value() <= garvoth->postponeSuccessRate;
    return postponeAlienAttack;
}

Routine EnemiesSpawner::Postpone(Vec2 portalPosition) {
    const Ref<Object> portal = PlacePortal(portalPosition);
    // With a timeWarning of 5 seconds the portal stands for 3 and is then removed unopened.
    co_await engine::Seconds(timeWarning - roarBeforeArrival);
    portal->Destroy();
    randomAlienSlots->SetBool("IsShowing", false);
    Tank().ShakeCamera();
    for (const auto& garvoth : Tank()._Pets_Garvoth->GetAllInChildren<Garvoth>()) garvoth->Sneeze();
    Tank().warningText->ShowInstructionText("Attack postponed by the Roar of Power!", postponedTextSeconds);
    // The tank calms down before the long wait, so play goes on normally until the next warning.
    CalmDown();
    co_await engine::Seconds(timeAttackPostponed);
}

void EnemiesSpawner::CalmDown() {
    // The halves of a Krovax may have come meanwhile.
    if (Tank()._Enemies->childCount() > 0) return ChangeWobbelSetting();
    Tank().ChangeMode(Mode::Normal, false);
}

Object& EnemiesSpawner::PlacePortal(Vec2 position) const {
    Object& portal = Instantiate(Portal, position);
    portal.Child(0).SetActive(static_cast<bool>(Tank().FindPet<Harro>()));
    return portal;
}

// Each call needs a later BringIn with the same kind. Until then the entry tells AlienDie and
// IsHasWobbel of an alien that is on its way.
Object& EnemiesSpawner::Announce(EnemyName kind) {
    spawningEnemies.push_back(kind);
    return PlacePortal(ArrivalPoint(kind));
}

void EnemiesSpawner::BringIn(EnemyName kind, Object& portal, bool byDeveloper) {
    portal.Child(0).SetActive(false);
    Surroundings::OpenPortal(portal);
    portal.DestroyAfter(timePortal);
    // Set for each arrival, because the new alien reads it in RollUpgrade; a leftover value would
    // give a wave alien the developer's level.
    if (const auto tools = TestingController::instance) tools->upgradeAlien = byDeveloper;
    Instantiate(Aliens.at(Index(kind)), portal.position(), Tank()._Enemies);
    // Needs an entry made by Announce, since erasing at the end of the list is not allowed. With
    // duplicates, only one entry goes.
    spawningEnemies.erase(std::ranges::find(spawningEnemies, kind));
    // An alien added by a developer is not part of the wave and must not use up its next place.
    if (!byDeveloper && !currentEnemies.empty()) currentEnemies.erase(currentEnemies.begin());
    // Comes last, so that the new alien is counted in the container and no longer as announced.
    ChangeWobbelSetting();
}

// The dead alien must already be out of the container. In a wave of two, the first death finds one
// kind left and calls it; the second finds the queue empty and calms the tank.
void EnemiesSpawner::AlienDie() {
    // An announced alien is still in currentEnemies, so going on would call it twice.
    if (Tank()._Enemies->childCount() == 0 && !spawningEnemies.empty()) return;
    if (Tank()._Enemies->childCount() > 0 || currentEnemies.empty() || postponeAlienAttack) return CalmDown();
    Start(AddNextRemainAlien(false));
}

void EnemiesSpawner::ChangeWobbelSetting() {
    if (!GamePlayHelper::IsPocketMode()) deplayForSpawnEnemies.Stop();  // The end of the battle starts it anew.
    // Wobbels can be shot at only while another kind is present or announced.
    const bool onlyWobbels = IsHasWobbel();
    Tank().ChangeMode(Mode::Battle, onlyWobbels);
    for (const auto& wobbel : Tank()._Enemies->GetAllInChildren<Wobbel>()) wobbel->SetCanShootSetting(!onlyWobbels);
}

// True also when both lists are empty, so callers make sure that there is an alien in the tank.
bool EnemiesSpawner::IsHasWobbel() const {
    const auto isWobbel = [](EnemyName kind) { return kind == EnemyName::Wobbel; };
    const auto kindOf = [](const Ref<Object>& alien) { return alien->Get<Enemies>()->alienType; };
    return std::ranges::all_of(spawningEnemies, isWobbel) &&
           std::ranges::all_of(Tank()._Enemies->children(), isWobbel, kindOf);
}

Routine EnemiesSpawner::_DeplayForSpawnEnemies_RandomMode() {
    for (;;) {
        Warn(severalKinds);
        // The slots spin in each round, because Postpone hides them again.
        SpinSlots(levelEnemies_appearRatio);
        if (!RollPostponement()) break;
        // No kind has been drawn yet, so the portal gets a random place instead of an arrival
        // point.
        co_await Postpone(Surroundings::RandomPointIn(Surroundings::Water()));
    }
    co_await PlaySlots(RollSlots());
}

EnemiesSpawner::SlotValues EnemiesSpawner::RollSlots() const {
    SlotValues values;
    for (const float chance : levelEnemies_appearRatio) {
        // Added before the roll, so a slot without a win keeps its empty place and the positions
        // match the display.
        auto& value = values.emplace_back();
        // A chance of 0.4 wins on a roll of 0.3 and fails on 0.7; zero is ruled out without a
        // roll.
        if (chance <= 0 || chance < engine::Random::Value()) continue;
        value = static_cast<EnemyName>(engine::Random::Int(0, Index(EnemyName::Haldrex)));
    }
    return values;
}

void EnemiesSpawner::SpinSlots(const std::vector<float>& chances) {
    const Object& display = randomAlienSlots->object();
    for (int i = 0; i < display.childCount(); ++i) {
        // Slots beyond the list of chances, or with no chance, are hidden and do not spin.
        const bool isShown = i < std::ssize(chances) && chances[i] > 0;
        display.Child(i).SetActive(isShown);
        if (isShown) display.Child(i, 0).Get<RandomAlienSlot>()->StartRandomAlienAnimation();
    }
    randomAlienSlots->SetBool("IsShowing", true);
}

// Only the first win is brought in here; the others stay queued in slot order for AlienDie. The
// display needs a child for each value.
Routine EnemiesSpawner::PlaySlots(SlotValues values) {
    currentEnemies.clear();
    for (const auto& value : values) {
        if (value) currentEnemies.push_back(*value);
    }
    const std::optional<EnemyName> first =
        currentEnemies.empty() ? std::nullopt : std::optional(currentEnemies.front());
    // Announced before the slots stop, so its portal is visible during the whole show.
    const Ref<Object> portal = first ? Ref<Object>(Announce(*first)) : Ref<Object>();
    co_await engine::Seconds(timeWarning);
    for (int i = 0; i < std::ssize(values); ++i) {
        const auto slot = randomAlienSlots->object().Child(i, 0).Get<RandomAlienSlot>();
        if (!slot->running()) continue;
        // A slot without a win stops on the last sprite.
        slot->SelectAlien(values[i] ? Index(*values[i]) : slot->maxSprite() - 1);
        co_await engine::Seconds(secondsBetweenSlots);
    }
    randomAlienSlots->SetBool("IsShowing", false);
    // Without a win there is no alien whose death would end the warning, so it is ended here.
    if (!first) co_return CalmDown();
    co_await engine::Seconds(secondsAfterSlots);
    BringIn(*first, *portal);
}

void EnemiesSpawner::AddEnemy(int kind) {
    // Outside the normal mode the countdown is left alone here; BringIn stops it later.
    if (Tank().currentMode == Mode::Normal) deplayForSpawnEnemies.Stop();
    Start(SpawnEnemy(static_cast<EnemyName>(kind)));
}

Routine EnemiesSpawner::SpawnEnemy(EnemyName kind) {
    // The tank is left in its mode until the alien is through.
    if (Tank().currentMode == Mode::Normal) GameManager::PlayMusic(warningClip);
    Tank().warningText->ShowWarningText(Index(kind), timeWarning);
    const Ref<Object> portal = Announce(kind);
    co_await engine::Seconds(timeWarning);
    BringIn(kind, *portal, true);
}

void EnemiesSpawner::SpawnEnemiesImmediately() { SpawnEnemies(0); }

}  // namespace Tanko

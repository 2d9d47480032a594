/*
 * Plays the closing cut-scene, from the beaten boss to the loading of the pet selection.
 * `EndScene` awaits its steps one after another, while the dialog is typed by a routine of its
 * own. The two meet in `currentLineIndex`: a tap, the reading timer or a line that goes on by
 * itself raises it, and the scene waits until it has passed the line in question. `isClickable`
 * decides whether a tap counts, and `skipText` carries a tap into the typing.
 */
#include "tanko/aliens/FinalBossSceneController.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/fish/FishBound.h"

namespace Tanko {
namespace {

using engine::Ease;
using engine::Seconds;
using engine::SpriteRenderer;
using engine::Tween;
using GamePlayHelper::PlaySound;

constexpr int boastLine = 6, arrivalLine = 7, transformLine = 8, punchLine = 9, farewellLine = 11, lastLine = 15;
constexpr int kavimBody = 0, kavimForm = 2;  ///< Children of the figure.
constexpr float punchReach = 2;
constexpr float portalShrink = 1.5F;
constexpr float readingSeconds = 3;

Vec2 Centre() { return Surroundings::Water().center(); }

bool GoesOnByItself(int line) { return (line >= boastLine && line <= punchLine) || line == farewellLine; }

/// A shorter name lets the text begin further left.
float TextShift(const std::string& speaker) {
    if (speaker == "Mermaid") return 0;
    if (speaker == "Invader") return -25;
    return speaker == "Pavena" || speaker == "Haldrex" ? -65 : -120;
}

void Turn(Object& creature, float directionX) {
    if (GamePlayHelper::Face(creature, directionX)) creature.Get<engine::Animator>()->SetTrigger("Rotate");
}

/// Draws a picture where the tank draws its pets.
void DrawAsPet(SpriteRenderer& picture) {
    const auto& pet = *Tank().petPrefabs.at(0)->Get<SpriteRenderer>();
    picture.sortingLayer = pet.sortingLayer;
    picture.order = pet.order;
}

void Vanish(Object& figure, SpriteRenderer& picture) {
    constexpr float seconds = 1;
    Tween::Fade(picture, 0, seconds);
    Tween::Scale(figure, {0, 0}, seconds);
    figure.DestroyAfter(seconds);
}

}  // namespace

void FinalBossSceneController::Describe(Schema<FinalBossSceneController>& schema) {
    ENGINE_FIELDS(schema, dialogPanelAni, dialogText, nameText, nextLinePointer, pavena, kavim, Portal, firework,
                  portalInClip, pavenaAppearClip, punchClip, laughClip, showTextSpeed, currentLineIndex);
    ENGINE_HANDLERS(schema, DialogPanelClick);
}

void FinalBossSceneController::StartEndScene() {
    constexpr float corpseFadeSeconds = 0.8F;
    // The scene can be started once; later calls do nothing.
    if (std::exchange(hasStarted_, true)) return;
    dialogPanelAni->object().parent()->SetActive(true);
    // The boss must be the first child of the enemies' container at this moment.
    haldrex = Tank()._Enemies->Child(0);
    // The punch will throw the boss 3 beyond the right edge, so its bound must be off by then.
    haldrex->Get<FishBound>()->SetEnabled(false);
    dialogLines = GameData::GetFinalBossDialogLines();
    // Kept as the base for each speaker's shift, so that shifts do not add up from line to line.
    dialogTextPosX = dialogText->object().anchoredPosition().x;
    // Below zero means that the dialog has not begun, which the smoke routine passes on with its
    // puffs.
    currentLineIndex = -1;
    for (const auto& corpse : Tank()._DeadFishes->children()) {
        Tween::Fade(*corpse->Get<SpriteRenderer>(), 0, corpseFadeSeconds);
        corpse->DestroyAfter(corpseFadeSeconds);
    }
    Start(EndScene());
}

// The waits from here on are the cut-scene's timing, in seconds.
Routine FinalBossSceneController::EndScene() {
    // Has to be set before the routine starts, as its loop ends as soon as it finds the flag
    // cleared.
    showSmokeEffect = true;
    Start(HaldrexDestroyEffect());
    co_await Seconds(3);
    currentLineIndex = 0;
    co_await SendFishHome();
    co_await DriftToCentre();
    showSmokeEffect = false;
    Turn(*haldrex, -1);
    nameText->text.clear();
    dialogText->text.clear();
    dialogPanelAni->SetBool("IsActive", true);
    co_await Seconds(0.5F);
    co_await PlayLines(0, boastLine);
    PlaySound(laughClip);
    // The boast has gone on by itself and left the index at 7. `HoldLine` sets it back to 6, so
    // the text stays up during the laugh and then waits for the reader.
    co_await HoldLine(boastLine, 6);
    co_await KavimArrives();
    co_await KavimPunches();
    co_await PlayLines(punchLine + 1, farewellLine);
    co_await HoldLine(farewellLine, 2);
    co_await KavimLeaves();
    co_await PavenaAppears();
    co_await PlayLines(farewellLine + 1, lastLine);
    co_await Seconds(0.5F);
    LevelFlow::SetHatching(true);
    GameManager::LoadScene(SceneName::PetSelect);
}

Routine FinalBossSceneController::HaldrexDestroyEffect() {
    while (showSmokeEffect) {
        Tank().AddSmoke(haldrex->position() + Surroundings::RandomHeading(), currentLineIndex < 0);
        co_await Seconds(0.5F);
    }
}

void FinalBossSceneController::AddPortal(Vec2 position, float seconds) const {
    Object& portal = Surroundings::AddOpenPortal(Portal, position);
    portal.SetLocalScale(portal.localScale() / portalShrink);
    portal.DestroyAfter(seconds);
}

// The fish all leave at once: each shrinks for 1 second in a portal that lasts 2, and the wait
// covers both.
Routine FinalBossSceneController::SendFishHome() {
    PlaySound(portalInClip);
    for (const auto& fish : Tank()._Fishes->children()) {
        // It would swim out of its portal, and a turn would undo the shrinking.
        fish->Get<Fish>()->StopAllRoutines();
        fish->Get<Fish>()->SetEnabled(false);
        fish->body()->velocity = {0, 0};
        DrawAsPet(*fish->Get<SpriteRenderer>());
        AddPortal(fish->position(), 2);
        Vanish(*fish, *fish->Get<SpriteRenderer>());
    }
    co_await Seconds(2);
}

Routine FinalBossSceneController::DriftToCentre() {
    const Vec2 way = Centre() - haldrex->position();
    // The distance serves as the time, which makes the speed one unit per second.
    const float seconds = engine::Length(way);
    Turn(*haldrex, way.x);
    Tween::Move(*haldrex, Centre(), seconds);
    // Goes on half a second before the boss arrives: 5 units away means a wait of 4.5. Under half
    // a unit the wait is zero, not negative.
    co_await Seconds(std::max(seconds - 0.5F, 0.0F));
}

Routine FinalBossSceneController::KavimArrives() {
    isClickable = false;
    kavim->SetPosition({Tank().tank_minX + 0.5F, Centre().y});
    PlaySound(portalInClip);
    AddPortal(kavim->position(), 1.2F);
    // Read before the scale is set to zero, because the growth below needs it as its goal.
    const Vec2 fullSize = kavim->localScale();
    const auto body = kavim->Child(kavimBody).Get<SpriteRenderer>();
    kavim->SetLocalScale(0);
    body->color.a = 0;
    // Shown only after it has been made tiny and transparent, so that it does not flash up at full
    // size.
    kavim->SetActive(true);
    Tween::Tint(*body, engine::Color::White(), 0.7F);
    Tween::Scale(*kavim, fullSize, 0.7F);
    co_await Seconds(0.2F);
    Tween::MoveX(*kavim, kavim->position().x + 0.7F, 0.5F);
    // The line is not awaited: it types itself while the figure moves, and the fixed waits set the
    // pace.
    StartLine(arrivalLine);
    co_await Seconds(1);
    // Halfway between the figure and the spot it punches from, 2 left of the centre. From -6, with
    // the centre at 0, it walks to -4.
    Tween::MoveX(*kavim, (kavim->position().x + Centre().x - punchReach) / 2, 2).With(Ease::Linear);
    co_await Seconds(1.6F);
}

Routine FinalBossSceneController::KavimPunches() {
    kavim->Child(kavimBody).Get<engine::Animator>()->SetTrigger("Transform");
    co_await Seconds(0.2F);
    StartLine(transformLine);
    kavim->Child(kavimForm).SetActive(true);
    co_await Seconds(1.7F);
    // The walk takes 1.2 seconds and the wait 1.7, so the figure stands still before it strikes.
    Tween::MoveX(*kavim, Centre().x - punchReach, 1.2F).With(Ease::Linear);
    co_await Seconds(1.7F);
    kavim->Child(kavimForm).Get<engine::Animator>()->SetTrigger("Punch");
    co_await Seconds(0.5F);
    PlaySound(punchClip);
    Tween::Rotate(*haldrex, -90, 2);
    Tween::Move(*haldrex, {Tank().tank_maxX + 3, Tank().tank_maxY}, 2);
    haldrex->DestroyAfter(2);
    StartLine(punchLine);
    // Longer than the 2 seconds of the boss's flight, so the boss is gone when the next line
    // starts.
    co_await Seconds(2.9F);
}

Routine FinalBossSceneController::KavimLeaves() {
    isClickable = false;
    kavim->Child(kavimBody).Get<engine::Animator>()->SetTrigger("UndoTransform");
    co_await Seconds(0.7F);
    kavim->Child(kavimForm).SetActive(false);
    co_await Seconds(0.3F);
    Tween::MoveX(*kavim, kavim->position().x + 3, 2);
    co_await Seconds(1.8F);
    // The portal opens 0.2 seconds before the walk ends, and the figure shrinks into it.
    PlaySound(portalInClip);
    AddPortal(kavim->position(), 2);
    Vanish(*kavim, *kavim->Child(kavimBody).Get<SpriteRenderer>());
    co_await Seconds(2);
}

Routine FinalBossSceneController::PavenaAppears() {
    constexpr int fireworks = 3;
    constexpr float scatter = 1.5F, burstSeconds = 0.6F;
    using engine::Random::Float;
    pavena->SetPosition(Centre());
    // The fade begins with the fireworks, while the figure is still inactive.
    Tween::Tint(*pavena->Get<SpriteRenderer>(), engine::Color::White(), 2);
    PlaySound(pavenaAppearClip);
    for (int i = 0; i < fireworks; ++i) {
        Object& burst = Instantiate(firework, Centre() + Surroundings::RandomHeading() * scatter);
        burst.SetLocalScale(burst.localScale() * Float(0.5F, 1.5F));
        Tween::Tint(*burst.Get<SpriteRenderer>(), {Float(0.5F, 1), Float(0.5F, 1), Float(0.5F, 1), 1}, burstSeconds);
        burst.DestroyAfter(burstSeconds);
        co_await Seconds(0.3F);
    }
    pavena->SetActive(true);
    // With the 0.9 seconds of fireworks this outlasts the 2-second tint, so the figure is fully
    // coloured before it speaks.
    co_await Seconds(2);
}

// Plays the lines from first to last, both included. Each is over when the index has passed it,
// whether through a tap, the timer or the line itself.
Routine FinalBossSceneController::PlayLines(int first, int last) {
    for (int line = first; line <= last; ++line) {
        StartLine(line);
        while (currentLineIndex <= line) co_await engine::NextFrame();
    }
}

// Keeps a line that has already been typed on show for some seconds, then lets the reader go on.
// The index is set back first, since such a line has moved it forward.
Routine FinalBossSceneController::HoldLine(int line, float seconds) {
    currentLineIndex = line;
    co_await Seconds(seconds);
    AllowReadNext();
    while (currentLineIndex <= line) co_await engine::NextFrame();
}

void FinalBossSceneController::StartLine(int line) {
    currentLineIndex = line;
    // Two routines typing at once would mix their letters in the same label, so a line still being
    // typed is cut off.
    typing_.Stop();
    typing_ = Start(ShowText());
}

Routine FinalBossSceneController::ShowText() {
    const DialogLine line = dialogLines.at(currentLineIndex);
    // A tap during the typing is allowed, and completes the text.
    isClickable = true;
    Object& label = dialogText->object();
    label.SetAnchoredPosition({dialogTextPosX + TextShift(line.speaker), label.anchoredPosition().y});
    nameText->text = line.speaker + ": ";
    dialogText->text.clear();
    for (std::size_t typed = 0; typed < line.text.size() && !skipText; ++typed) {
        co_await Seconds(showTextSpeed);
        dialogText->text += line.text[typed];
    }
    // Supplies whatever a skip has left untyped.
    dialogText->text = line.text;
    if (!GoesOnByItself(currentLineIndex)) co_return AllowReadNext();
    // A line that goes on by itself takes no taps once it is complete.
    isClickable = false;
    ++currentLineIndex;
}

void FinalBossSceneController::AllowReadNext() {
    Start(AutoRead(currentLineIndex));
    nextLinePointer->SetActive(true);
    // A tap that finished a line has also finished the lines since then that went on by themselves.
    skipText = false;
    isClickable = true;
}

Routine FinalBossSceneController::AutoRead(int lineIndex) {
    co_await Seconds(readingSeconds);
    if (currentLineIndex == lineIndex) DialogPanelClick();
}

void FinalBossSceneController::DialogPanelClick() {
    // Taking the permission away at once makes a double tap count as one, until the typing or
    // `AllowReadNext` gives it back.
    if (!std::exchange(isClickable, false)) return;
    // The pointer is visible only when a line is complete, so it tells a tap that reads on from
    // one that finishes the typing.
    if (nextLinePointer->activeSelf()) {
        nextLinePointer->SetActive(false);
        ++currentLineIndex;
    } else {
        skipText = true;
    }
}

}  // namespace Tanko

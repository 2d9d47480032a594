/*
 * Plays a running stage with two thumbs, one to steer and one to tap abilities. Every few frames
 * it looks at the sea, has the pilot choose a heading, and queues turns and taps that fall due a
 * reaction time later; the loop in Play carries them out when their frame comes. Because of that
 * delay, each decision is made for where the fish will be by then, worked out from the pushes
 * already queued. Losing control of the fish empties both queues and lifts the steering thumb.
 */
#include "playtest/GulpaPlayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "gulpa/creatures/AbilityButtonController.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/AdsBubblePanel.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/GameplaySceneController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "playtest/GulpaAbilities.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

using namespace engine;
using namespace Gulpa;

// In frames, at 60 a second.
constexpr long reactionTime = 15;
// Looks come more often than turns may, so a queued turn can be revised before it is made.
constexpr long betweenLooks = 6;
constexpr long betweenTaps = 30;

// A pointer of its own lets a tap come and go while the steering thumb stays down.
constexpr int abilityThumb = 1;

float SecondsIn(long frames) { return static_cast<float>(frames) * Time::realDelta(); }

bool HasControl() { return Stage().playableFish && Stage().playableFish->canControl && Time::scale() > 0; }

/// A window pixel in the open water, where the steering thumb goes down.
Vec2 ThumbRest() {
    // That is 15% of the width in from the left edge and 30% of the height up from the bottom.
    const Bounds screen = Camera::main()->view();
    return Session::PixelOf(screen.center() - screen.extents() * Vec2(0.7F, 0.4F));
}

/// The button of the first ability that is ready and worth using, if any.
Ref<Object> ChooseButton(const GulpaView& view, Vec2 heading) {
    // The order of the buttons decides when several would do.
    for (const auto& button : Stage().sceneUI->abilityUIController->currentButtons) {
        const bool ready =
            button && button->object().active() && button->abilityButton->interactable && !button->isLocked;
        if (ready && IsWorthUsing(button->abilityName, view, heading)) return button->object();
    }
    return {};
}

}  // namespace

bool GulpaPlayer::IsInLevel() { return GameplayController::Instance && !Stage().isOver(); }

void GulpaPlayer::Play(float seconds, const std::function<bool()>& done) {
    const long end = session_.frame() + std::lround(seconds / Time::realDelta());
    while (session_.frame() < end && IsInLevel() && !(done && done())) {
        // Idle lets a frame pass, so this wait still runs toward the end of the time.
        if (!HasControl()) {
            Idle();
            continue;
        }
        const long now = session_.frame();
        if (now >= nextLook_) Look();
        // A turn waits for the thumb to be free, even when the tap before it came late.
        if (!turns_.empty() && turns_.front().frame <= now && now >= lastTurn_ + GulpaPilot::framesBetweenTurns) {
            // The turn is passed by reference, so it may leave the queue only after it is made.
            Make(turns_.front());
            turns_.pop_front();
        } else if (!taps_.empty() && taps_.front().frame <= now) {
            Press(taps_.front());
            taps_.pop_front();
        } else {
            session_.Frames(1);
        }
    }
    LetGo();
}

void GulpaPlayer::Look() {
    constexpr float thumbAhead = 2;
    const long now = session_.frame();
    const long soonest = now + reactionTime;
    // A turn that is still a reaction time away can be thought better of.
    if (!turns_.empty() && turns_.back().frame >= soonest) turns_.pop_back();
    const long after = turns_.empty() ? lastTurn_ : turns_.back().frame;
    // With a look at frame 100 and the last turn at 95, the new one is due at 115. If a turn is
    // still queued for 109, it is due at 124 instead.
    const long due = std::max(soonest, after + GulpaPilot::framesBetweenTurns);

    GulpaView view = GulpaView::Look();
    const Vec2 seen = view.self.position;
    Anticipate(view.self, due - now);
    const float delay = SecondsIn(due - now);
    const Vec2 heading = pilot_.ChooseHeading(view, delay);
    // While the controls are reversed, the fish goes where it is wanted only if pushed the
    // opposite way.
    const Vec2 push = view.self.reversedSeconds > delay ? -heading : heading;
    // Without a pad the finger keeps ahead of the fish, and so moves at every turn that it may make.
    const bool hasPad = Stage().controlType == ControlType::Pad;
    // On the pad, a push that will already be held needs no new turn. With no finger down PushIn
    // gives nothing, which differs even from a zero push, so the first turn is always queued.
    if (!hasPad || push != PushIn(due)) turns_.push_back({due, push, view.self.position + push * thumbAhead});

    if (now >= nextTap_) {
        const Vec2 held = PushIn(soonest).value_or(Vec2(0, 0));
        // The ability is judged for the moment of the tap, which may come before the turn, so the
        // fish is moved ahead again from where it was seen.
        view.self.position = seen;
        Anticipate(view.self, reactionTime);
        if (const Ref<Object> button =
                ChooseButton(view, view.self.reversedSeconds > SecondsIn(reactionTime) ? -held : held)) {
            taps_.push_back({soonest, button});
            // Set only when a tap is queued; otherwise the next look asks again.
            nextTap_ = now + betweenTaps;
        }
    }
    nextLook_ = now + betweenLooks;
}

std::optional<Vec2> GulpaPlayer::PushIn(long frame) const {
    std::optional<Vec2> push = push_;
    // Turns are queued in order of their frames, so the last one that is due by then wins.
    for (const Turn& turn : turns_) {
        if (turn.frame <= frame) push = turn.push;
    }
    return push;
}

void GulpaPlayer::Anticipate(GulpaView::Swimmer& self, long frames) const {
    for (long ahead = 0; ahead < frames; ++ahead) {
        const Vec2 push = PushIn(session_.frame() + ahead).value_or(Vec2(0, 0));
        // Reversal is tested for each frame, since it may wear off on the way.
        self.Swim(self.reversedSeconds > SecondsIn(ahead) ? -push : push, Time::delta());
    }
}

void GulpaPlayer::Make(const Turn& turn) {
    constexpr float knobPixels = 50;
    // The first push puts the thumb down, and the pad's centre then stays put until LetGo.
    if (!push_) {
        padCenter_ = ThumbRest();
        session_.Down(padCenter_);
    }
    push_ = turn.push;
    lastTurn_ = session_.frame();  // The frame in which the knob moves.
    const bool hasPad = Stage().controlType == ControlType::Pad;
    // Window pixels count downward, so y is flipped: a push straight up moves the knob 50 pixels
    // up from the centre.
    session_.Move(hasPad ? padCenter_ + Vec2(push_->x, -push_->y) * knobPixels : Session::PixelOf(turn.target));
}

void GulpaPlayer::Press(const Tap& tap) {
    // The button was chosen a reaction time ago and may since have gone or been covered.
    if (!tap.button || !IsInReach(tap.button)) return;
    session_.DownWorld(CenterOf(*tap.button), abilityThumb);
    session_.Up(abilityThumb);
}

void GulpaPlayer::Idle() {
    LetGo();
    session_.Frames(1);
    DeclineAd();
}

void GulpaPlayer::DeclineAd() {
    // A clock that stands still for another reason is left alone.
    if (Time::scale() > 0 || !Scenes::FindFirst<AdsBubblePanel>()) return;
    session_.Frames(betweenTaps);
    session_.Press("Close");
}

void GulpaPlayer::LetGo() {
    turns_.clear();
    taps_.clear();
    // Lifts the thumb only if it is down, so letting go twice does no harm.
    if (std::exchange(push_, std::nullopt)) session_.Up();
}

}  // namespace playtest

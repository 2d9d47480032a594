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
constexpr long betweenLooks = 6;
constexpr long betweenTaps = 30;

constexpr int abilityThumb = 1;

float SecondsIn(long frames) { return static_cast<float>(frames) * Time::realDelta(); }

bool HasControl() { return Stage().playableFish && Stage().playableFish->canControl && Time::scale() > 0; }

/// A window pixel in the open water, where the steering thumb goes down.
Vec2 ThumbRest() {
    const Bounds screen = Camera::main()->view();
    return Session::PixelOf(screen.center() - screen.extents() * Vec2(0.7F, 0.4F));
}

/// The button of the first ability that is ready and worth using, if any.
Ref<Object> ChooseButton(const GulpaView& view, Vec2 heading) {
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
        if (!HasControl()) {
            Idle();
            continue;
        }
        if (session_.frame() >= nextLook_) Look();
        if (!reactions_.empty() && reactions_.front().frame <= session_.frame()) {
            React(reactions_.front());
            reactions_.pop_front();
        } else {
            session_.Frames(1);
        }
    }
    LetGo();
}

void GulpaPlayer::Look() {
    constexpr float thumbAhead = 2;
    GulpaView view = GulpaView::Look();
    Anticipate(view.self);
    const float delay = SecondsIn(reactionTime);
    const Vec2 heading = pilot_.ChooseHeading(view, delay);
    const Vec2 push = view.self.reversedSeconds > delay ? -heading : heading;
    const Ref<Object> button = session_.frame() >= nextTap_ ? ChooseButton(view, heading) : nullptr;
    if (button) nextTap_ = session_.frame() + betweenTaps;
    reactions_.push_back({session_.frame() + reactionTime, push, view.self.position + push * thumbAhead, button});
    nextLook_ = session_.frame() + betweenLooks;
}

void GulpaPlayer::Anticipate(GulpaView::Swimmer& self) const {
    Vec2 push = push_.value_or(Vec2(0, 0));
    auto next = reactions_.begin();
    for (long ahead = 0; ahead < reactionTime; ++ahead) {
        if (next != reactions_.end() && next->frame <= session_.frame() + ahead) push = (next++)->push;
        self.Swim(self.reversedSeconds > SecondsIn(ahead) ? -push : push, Time::delta());
    }
}

void GulpaPlayer::React(const Reaction& reaction) {
    constexpr float knobPixels = 50;
    if (!push_) {
        padCenter_ = ThumbRest();
        session_.Down(padCenter_);
    }
    push_ = reaction.push;
    const bool hasPad = Stage().controlType == ControlType::Pad;
    session_.Move(hasPad ? padCenter_ + Vec2(push_->x, -push_->y) * knobPixels : Session::PixelOf(reaction.target));
    if (!reaction.button || !IsInReach(reaction.button)) return;
    session_.DownWorld(CenterOf(*reaction.button), abilityThumb);
    session_.Up(abilityThumb);
}

void GulpaPlayer::Idle() {
    LetGo();
    session_.Frames(1);
    DeclineAd();
}

void GulpaPlayer::DeclineAd() {
    if (Time::scale() > 0 || !Scenes::FindFirst<AdsBubblePanel>()) return;
    session_.Frames(betweenTaps);
    session_.Press("Close");
}

void GulpaPlayer::LetGo() {
    reactions_.clear();
    if (std::exchange(push_, std::nullopt)) session_.Up();
}

}  // namespace playtest

/*
 * Runs timed changes as closures that are called with their eased progress. The factories end in
 * `Custom`, which puts a shared `TweenState` in one list; the `Tween` handed back holds a weak
 * reference, so its setters do nothing once that state has left the list. An empty `target` marks
 * a finished tween: completion, `Kill` and `KillAll` set it, and the end of `Tweens::Run` erases
 * what bears it.
 */
#include "engine/animation/Tween.h"

#include <optional>

#include "engine/animation/Animations.h"
#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

struct TweenState {
    Ref<Object> target;  ///< Empty once the tween is over.
    float seconds = 0;
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool backAndForth = false;
    bool realTime = false;
    double elapsed = 0;  ///< Below zero during the delay.
    std::function<void()> onComplete;
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

/// A tween of the value behind `get` and `set`, which it reads when it begins.
template <class T, class Get, class Set>
Tween Blend(Object& target, T to, float seconds, Get get, Set set) {
    // `from` stays empty until the first call, which `Advance` holds back during a delay, so the
    // blend starts from the value at that moment. At 1 the end value is set as given, since the
    // sum could miss it by rounding.
    return Tween::Custom(target, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : *from + (to - *from) * t);
    });
}

void Advance(TweenState& tween) {
    const float delta = tween.realTime ? Time::realDelta() : Time::delta();
    tween.elapsed += delta;
    // After `Delay(0.5F)`, steps of 0.25 bring `elapsed` to -0.25 and 0, and the third step is the
    // first to call `apply`.
    if (delta == 0 || tween.elapsed <= 0) return;

    constexpr double tolerance = 1e-5;
    const bool done = tween.seconds <= 0 || (tween.loops != Tween::forever &&
                                             tween.elapsed + tolerance >= double{tween.seconds} * tween.loops);
    // With 2 seconds and 3 loops, 5 seconds elapsed give 2.5 rounds: round 2, `t` 0.5. At 6
    // seconds the round is held at 2, so `t` is 1; the plain division would give round 3 and `t`
    // 0. A length of zero counts as done and is never divided by.
    const double rounds = done ? tween.loops : tween.elapsed / tween.seconds;
    const long round = done ? tween.loops - 1 : static_cast<long>(rounds);
    const auto t = static_cast<float>(rounds - static_cast<double>(round));
    tween.apply(Eased(tween.ease, tween.backAndForth && round % 2 == 1 ? 1 - t : t));

    // `apply` may have killed the tween, which then must not complete.
    if (!done || !tween.target) return;
    // Cleared first, so that `playing()` is already false inside `onComplete`.
    tween.target = {};
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tween Tween::Custom(Object& target, float seconds, std::function<void(float)> apply) {
    return Tweens::Add(std::make_shared<TweenState>(TweenState{target, seconds, std::move(apply)}));
}

Tween Tween::Move(Object& target, Vec2 to, float seconds) {
    return Blend(
        target, to, seconds, [&] { return target.position(); }, [&](Vec2 value) { target.SetPosition(value); });
}

Tween Tween::MoveX(Object& target, float to, float seconds) {
    return Blend(
        target, to, seconds, [&] { return target.position().x; }, [&](float value) { target.SetX(value); });
}

Tween Tween::MoveY(Object& target, float to, float seconds) {
    return Blend(
        target, to, seconds, [&] { return target.position().y; }, [&](float value) { target.SetY(value); });
}

Tween Tween::MoveLocal(Object& target, Vec2 to, float seconds) {
    return Blend(
        target, to, seconds, [&] { return target.localPosition(); },
        [&](Vec2 value) { target.SetLocalPosition(value); });
}

Tween Tween::Scale(Object& target, Vec2 to, float seconds) {
    return Blend(
        target, to, seconds, [&] { return target.localScale(); }, [&](Vec2 value) { target.SetLocalScale(value); });
}

// The degrees are blended as plain numbers: from 350 to 10 it turns 340 degrees back, not 20 on.
Tween Tween::Rotate(Object& target, float to, float seconds) {
    return Blend(
        target, to, seconds, [&] { return target.localRotation(); },
        [&](float value) { target.SetLocalRotation(value); });
}

Tween Tween::Tint(Drawable& target, Color to, float seconds) {
    return Blend(
        target.object(), to, seconds, [&] { return target.color; }, [&](Color value) { target.color = value; });
}

Tween Tween::Fade(Drawable& target, float alpha, float seconds) {
    return Blend(
        target.object(), alpha, seconds, [&] { return target.color.a; }, [&](float value) { target.color.a = value; });
}

Tween Tween::Jump(Object& target, Vec2 to, float power, int jumps, float seconds) {
    return Custom(target, seconds,
                  [=, &target, from = std::optional<Vec2>()](float t) mutable {
                      if (!from) from = target.position();
                      // With 2 jumps, `t` 0.25 gives `arc` 0.5 and a height of 4 * power * 0.25 =
                      // `power`; at `t` 0.5 `arc` wraps to 0, between the jumps.
                      const float arc = std::fmod(t * static_cast<float>(jumps), 1.0F);
                      target.SetPosition(t == 1 ? to : Lerp(*from, to, t) + Vec2(0, 4 * power * arc * (1 - arc)));
                  })
        .With(Ease::Linear);
}

Tween Tween::Shake(Object& target, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    // Ten jolts a second for 0.5 seconds make 5 jolts and 6 offsets, the first and last of them
    // zero. With fewer than 2 jolts no offset between those two would be left.
    const int jolts = std::max(2, ToInt(static_cast<float>(vibrato) * seconds));
    std::vector<Vec2> offsets(jolts + 1, Vec2(0, 0));
    float angle = Random::Float(0, 360);
    for (int i = 1; i < jolts; ++i) {
        offsets[i] =
            Direction(angle) * strength * (fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1);
        angle += 180 + Random::Float(-randomness, randomness);
    }
    // Only the change is applied, so that shakes can overlap each other and a motion.
    return Custom(target, seconds,
                  [=, &target, applied = Vec2(0, 0)](float t) mutable {
                      const float place = t * static_cast<float>(jolts);
                      // At `t` 1 `place` equals `jolts`; the clamp keeps `jolt + 1` inside the
                      // list and leads to the last, zero offset.
                      const int jolt = std::clamp(ToInt(place), 0, jolts - 1);
                      const Vec2 offset = Lerp(offsets[jolt], offsets[jolt + 1], place - static_cast<float>(jolt));
                      // `exchange` stores the new offset and returns the old one, so the steps add
                      // up to the last offset, zero. A shake killed midway leaves its present
                      // offset in place.
                      target.Translate(offset - std::exchange(applied, offset));
                  })
        .With(Ease::Linear);
}

Tween Tween::With(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Replaces the elapsed time, so on a running tween it also winds the progress back to the
    // start.
    if (const auto state = state_.lock()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::Loops(int count, bool backAndForth) const {
    if (const auto state = state_.lock()) {
        state->loops = count < 0 ? forever : std::max(count, 1);
        state->backAndForth = backAndForth;
    }
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto state = state_.lock()) state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::playing() const {
    const auto state = state_.lock();
    return state && state->target;
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->target = {};
}

void Tween::KillAll(const Object& target) {
    for (const auto& tween : tweens) {
        if (tween->target == &target) tween->target = {};
    }
}

Tween Tweens::Add(std::shared_ptr<TweenState> state) { return Tween(tweens.emplace_back(std::move(state))); }

void Tweens::Run() {
    // Callbacks may add tweens: the list can then move in memory, hence the index, and the fixed
    // `count` leaves the new ones for the next run. The states themselves stay where they are.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.target) Lifecycle::Guard(*tween.target, [&] { Advance(tween); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->target; });
}

void Tweens::Reset() { tweens.clear(); }

}  // namespace engine

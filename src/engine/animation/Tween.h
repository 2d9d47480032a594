#pragma once

#include <functional>
#include <memory>

#include "engine/core/Enum.h"
#include "engine/scene/Object.h"

namespace engine {

class Drawable;
struct TweenState;

ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InBack, OutBack,
            OutBounce, OutElastic);

float Eased(Ease ease, float t);

/// A value that changes over scaled time, from what it is when the tween begins. It ends with its object.
/// Of two tweens on one value the later wins, and both complete. The default ease is `OutQuad`.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    static Tween Move(Object& target, Vec2 to, float seconds);
    static Tween MoveX(Object& target, float to, float seconds);
    static Tween MoveY(Object& target, float to, float seconds);
    static Tween MoveLocal(Object& target, Vec2 to, float seconds);
    static Tween Scale(Object& target, Vec2 to, float seconds);
    /// To a local rotation in degrees.
    static Tween Rotate(Object& target, float to, float seconds);
    static Tween Tint(Drawable& target, Color to, float seconds);
    static Tween Fade(Drawable& target, float alpha, float seconds);
    /// Moves to `to` along `jumps` arcs that are `power` high.
    static Tween Jump(Object& target, Vec2 to, float power, int jumps, float seconds);
    /// `vibrato` jolts a second, each up to `randomness` degrees off straight back; it ends where it began.
    static Tween Shake(Object& target, float seconds, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
    /// Calls `apply` with the eased progress.
    static Tween Custom(Object& target, float seconds, std::function<void(float)> apply);

    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Plays `count` times in all, each from the start or, with `backAndForth`, in turn each way.
    Tween Loops(int count, bool backAndForth = false) const;
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> action) const;

    bool playing() const;
    /// Leaves the value as it is, and does not complete.
    void Kill() const;
    static void KillAll(const Object& target);

private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    std::weak_ptr<TweenState> state_;
};

}  // namespace engine

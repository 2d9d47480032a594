#pragma once

#include "engine/animation/Tween.h"

namespace engine {

/// The frame loop's side of `Tween`.
class Tweens {
public:
    static Tween Add(std::shared_ptr<TweenState> state);
    static void Run();
    static void Reset();
};

/// Advances every running animator.
void RunAnimators();
/// Poses the objects of every running animator as its state has it now: for a picture taken before the frame's
/// animators have run.
void PoseAnimators();

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

struct StateMachine;

/// Names an animator's state machine in content. Cheap to copy.
class AnimatorSet {
public:
    AnimatorSet() = default;
    /// Throws when the file is missing or broken.
    static AnimatorSet Load(std::string_view name);

    explicit operator bool() const { return machine_ != nullptr; }
    const std::string& name() const;
    const StateMachine& machine() const { return *machine_; }
    bool operator==(const AnimatorSet&) const = default;

private:
    const StateMachine* machine_ = nullptr;
};

/// Plays the states of a set on its object's sprite or image, and on the objects under it.
/// It starts afresh, with the parameters' first values, whenever the object is deactivated.
class Animator : public Component {
public:
    float speed = 1;
    bool realTime = false;

    Animator();
    ~Animator() override;
    static void Describe(Schema<Animator>& schema);

    /// Parameters that the set does not know are ignored. A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Jumps to the start of a state.
    void Play(std::string_view state);
    std::string_view state() const;
    float stateSeconds() const;

    AnimatorSet set() const { return set_; }
    /// Starts the new set afresh.
    void SwapSet(AnimatorSet set);
    /// Takes its frames from the sheet of this sprite from now on, and goes on in the same state.
    void SwapSheet(Sprite sprite);

    /// Throws when the set names a clip or a child that this object lacks.
    void Verify();
    void Advance();
    /// Poses its object as its state has it now, without moving on.
    void Pose();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct Playback;

    Playback& playback() const;

    AnimatorSet set_;
    mutable std::unique_ptr<Playback> playback_;
};

}  // namespace engine

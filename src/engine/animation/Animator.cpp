/*
 * Plays state machines on objects. An AnimatorSet points at a shared, parsed machine, while each
 * Animator holds a Playback with its own parameter values, current state and time, plus one Puppet
 * for each channel. Once a frame RunAnimators advances the running animators: the variant is
 * settled, time moves, at most one transition is taken, and the puppets are posed. Setting a
 * parameter only stores a number, which the next advance looks at.
 */
#include "engine/animation/Animator.h"

#include <map>

#include "engine/animation/Animations.h"
#include "engine/animation/Puppet.h"
#include "engine/content/Resources.h"
#include "engine/content/Schema.h"
#include "engine/render/Sheet.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Holds each animator from its creation on; entries whose animator is gone are dropped at the
// start of the next pass.
std::vector<Ref<Animator>> animators;

// Finds the first key after `at`; the key before it is the one in force. Before the first key its
// value holds, and after the last key that one does. With linear keys of 0 at 0 and 10 at 1, `at`
// 0.25 gives 2.5. The keys must be sorted and not empty.
Vec4 Sample(const StateMachine::Track& track, float at, bool stepped, bool linear) {
    const auto next = std::ranges::upper_bound(track.keys, at, {}, &StateMachine::Key::share);
    if (next == track.keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == track.keys.end() || stepped) return last.value;
    const float t = (at - last.share) / (next->share - last.share);
    return linear ? Lerp(last.value, next->value, t) : SmoothStep(last.value, next->value, t);
}

}  // namespace

/// Where one animator stands in its state machine.
struct Animator::Playback {
    const StateMachine& machine;
    std::vector<float> values;
    std::vector<Puppet> puppets;  ///< One a channel.
    int current = 0;
    bool entered = false;
    float time = 0;
    float length = 0;
    bool loops = false;
    std::string_view variant;

    Playback(const StateMachine& stateMachine, Object& owner) : machine(stateMachine) {
        // Puppets stand in the order of the channels, so a track's channel number indexes both
        // lists.
        for (const auto& channel : machine.channels) puppets.emplace_back(owner, channel);
        Restart();
    }

    const StateMachine::State& state() const { return machine.states[current]; }

    void Restart() {
        values.clear();
        for (const auto& parameter : machine.parameters) values.push_back(parameter.first);
        Enter(0);
    }

    /// The state takes hold at the next `Pose`.
    void Enter(int next) {
        // Only channels that the next state does not drive go back to rest, and only if the
        // current state had taken hold. Shared channels keep their value until the next pose, so
        // they do not flash through rest.
        const auto& tracks = machine.states[next].tracks;
        for (const auto& track : state().tracks) {
            const bool goesOn = std::ranges::find(tracks, track.channel, &StateMachine::Track::channel) != tracks.end();
            if (entered && !goesOn) puppets[track.channel].Rest();
        }
        current = next;
        entered = false;
        time = 0;
    }

    void ChooseClips() {
        const Sequence* lead = nullptr;
        float lastKey = 0;
        for (const auto& track : state().tracks) {
            Puppet& puppet = puppets[track.channel];
            // Only timed keys count towards the length, because the others are placed as shares of
            // it.
            if (track.timed) lastKey = std::max(lastKey, track.keys.back().share);
            if (!puppet.showsFrames()) continue;
            puppet.Choose(track.frames, variant);
            if (!lead) lead = &puppet.clip();
        }
        // A length in the file wins. Otherwise the longer of the first clip and the last timed key
        // counts: a clip of 0.5 s with keys up to 0.8 s gives 0.8 s. With none of these the length
        // is 0, and the state has ended as soon as it begins.
        length = state().seconds.value_or(std::max(lead ? lead->seconds : 0, lastKey));
        // Without a setting of its own, a state loops if its first clip does, unless it names a
        // next state, which it could then never settle into.
        loops = state().loop.value_or(lead && lead->loop && !state().next);
        entered = true;
    }

    void FollowVariant() {
        // The first variant in the list whose parameter is not zero wins. A change in mid-state
        // picks new clips and a new length but keeps the time.
        const auto chosen =
            std::ranges::find_if(machine.variants, [&](const auto& v) { return values[v.parameter] != 0; });
        const std::string_view wanted = chosen == machine.variants.end() ? std::string_view() : chosen->name;
        if (std::exchange(variant, wanted) != wanted || !entered) ChooseClips();
    }

    void TakeTransition() {
        const bool ended = time >= length;
        // The first transition that fits is taken, so their order is their priority. One without
        // conditions or `atEnd` fires at once. Only the triggers of the transition taken are used
        // up; the state's own `next` comes last.
        for (const auto& transition : machine.transitions) {
            const auto holds = [&](const auto& condition) { return condition.Holds(values[condition.parameter]); };
            if (!transition.from[current] || (transition.atEnd && !ended) ||
                !std::ranges::all_of(transition.conditions, holds))
                continue;
            for (const auto& condition : transition.conditions) {
                if (machine.parameters[condition.parameter].isTrigger) values[condition.parameter] = 0;
            }
            return Enter(transition.to);
        }
        if (ended && state().next) Enter(*state().next);
    }

    void Advance(float seconds) {
        // Must come first: a state just entered has no length of its own until its clips are
        // chosen, and TakeTransition compares against that length.
        FollowVariant();
        time += seconds * (state().rateParameter ? values[*state().rateParameter] : state().rate);
        TakeTransition();
        if (!entered) ChooseClips();
        // Wraps only after the transitions have seen the full time, or a looping state would never
        // count as ended. At length 0.5, a time of 0.6 becomes 0.1; a negative time wraps to the
        // end.
        if (loops && length > 0) time -= length * std::floor(time / length);
        Pose();
    }

    void ShowNow() {
        FollowVariant();
        Pose();
    }

    void Pose() const {
        // A state without length shows its end.
        const float share = length > 0 ? Clamp01(time / length) : 1;
        for (const auto& track : state().tracks) {
            const Puppet& puppet = puppets[track.channel];
            const Property property = machine.channels[track.channel].property;
            if (property != Property::frames) {
                puppet.Set(Sample(track, track.timed ? time : share,
                                  property == Property::active || property == Property::collider, state().linear));
            } else if (const float own = puppet.clip().seconds; puppet.clip().loop && own > 0 && !loops) {
                // A looping clip keeps its pace through a state that merely lasts a while.
                puppet.Show(std::fmod(time, own) / own);
            } else {
                puppet.Show(share);
            }
        }
    }
};

AnimatorSet AnimatorSet::Load(std::string_view name) {
    // The machines stay for the life of the process, and map entries do not move, so the pointers
    // in the sets remain valid. A file that fails to read leaves no entry and is tried again next
    // time.
    static std::map<std::string, StateMachine, std::less<>> machines;
    auto known = machines.find(name);
    if (known == machines.end())
        known = machines.emplace(name, StateMachine::Read(std::string(name), Resources::Json(name))).first;
    AnimatorSet set;
    set.machine_ = &known->second;
    return set;
}

const std::string& AnimatorSet::name() const {
    static const std::string none;
    return machine_ ? machine_->name : none;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field<&Animator::set_>("set");
    ENGINE_FIELDS(schema, speed, realTime);
}

Animator::Playback& Animator::playback() const {
    if (!set_) throw ContentError("the animator has no set");
    if (!playback_) playback_ = std::make_unique<Playback>(set_.machine(), object());
    return *playback_;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = playback().machine.FindParameter(name)) playback_->values[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = playback().machine.FindParameter(name);
    return index ? playback_->values[*index] : 0;
}

void Animator::Play(std::string_view state) {
    if (const auto index = playback().machine.FindState(state)) playback_->Enter(*index);
}

std::string_view Animator::state() const { return playback().state().name; }
float Animator::stateSeconds() const { return playback().time; }

void Animator::SwapSet(AnimatorSet set) {
    if (playback_) {
        // Must happen before the playback goes, or the new puppets would record the animated
        // values as their rest.
        for (const Puppet& puppet : playback_->puppets) puppet.Rest();
    }
    playback_.reset();
    set_ = set;
}

void Animator::SwapSheet(Sprite sprite) {
    Playback& now = playback();
    for (size_t i = 0; sprite && i < now.puppets.size(); ++i) {
        if (now.machine.channels[i].path == ".") now.puppets[i].SetSheet(*sprite.sequence().sheet);
    }
    // Puppets keep pointing at clips of the old sheet until the clips are chosen again.
    if (now.entered) now.ChooseClips();
}

void Animator::Verify() {
    try {
        Playback trial(set_.machine(), object());
        // Sets the state directly on a trial playback, without Enter, so the object is not moved
        // and the live playback is not disturbed. Clips are checked without a variant.
        for (trial.current = 0; trial.current < std::ssize(trial.machine.states); ++trial.current) trial.ChooseClips();
    } catch (const ContentError& error) {
        throw ContentError(object().path() + ": " + set_.name() + ": " + error.what());
    }
}

void Animator::Advance() {
    if (set_) playback().Advance(speed * (realTime ? Time::realDelta() : Time::delta()));
}

void Animator::Pose() {
    if (set_) playback().ShowNow();
}

void Animator::OnCreate() {
    animators.emplace_back(this);
    // Ties the puppets now, so that their rest values are those the object was created with.
    if (set_) playback();
}

void Animator::OnDisable() {
    // Disabling just the component keeps its state; only an inactive object starts over.
    if (playback_ && !object().active()) playback_->Restart();
}

namespace {

void EveryAnimator(void (Animator::*step)()) {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    // Counts by index because a step may activate objects whose animators join the list, which can
    // move its storage.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator& animator = *animators[i];
        if (!animator.running()) continue;
        try {
            (animator.*step)();
        } catch (const std::exception& error) {
            Lifecycle::Report(animator.object(), error);
            animator.SetEnabled(false);  // It would fail again in every frame.
        }
    }
}

}  // namespace

void RunAnimators() { EveryAnimator(&Animator::Advance); }

void PoseAnimators() { EveryAnimator(&Animator::Pose); }

}  // namespace engine

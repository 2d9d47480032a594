/*
 * Reads an animator's file into a StateMachine in which states, parameters and channels refer to
 * each other by index. Read goes in a fixed order, as later parts look up names from earlier ones:
 * parameters, variants, the names of the states, their contents, then transitions. An unknown name
 * or a malformed value fails at the place in the file where it stands, so playback can use the
 * indices without checks.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Searches in order, so the first of two equal names wins.
template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

// Switches become 1 or 0 and colours fill all four parts, so that every kind of key fits the same
// Vec4.
Vec4 ReadKey(const Value& value, Property property) {
    if (property == Property::active || property == Property::collider) return Vec4(value.Bool() ? 1 : 0);
    if (property != Property::color) return Vec4(value.Float());
    const auto color = ReadBasic<Color>(value);
    return {color.r, color.g, color.b, color.a};
}

/// Fills a state machine from its file, part by part.
struct Reader {
    StateMachine& machine;

    int Parameter(std::string_view name, const Value& where) const {
        const auto index = machine.FindParameter(name);
        if (!index) where.Fail("unknown parameter " + Quoted(name));
        return *index;
    }

    int State(const Value& name) const {
        const auto index = machine.FindState(name.Text());
        if (!index) name.Fail("unknown state " + Quoted(name.Text()));
        return *index;
    }

    void AddParameter(const std::string& name, const Value& value) {
        // A trigger starts at 0, like an unset switch; the flag is what lets a transition clear it
        // after use.
        if (value.IsText() && value.Text() == "trigger") return machine.parameters.push_back({name, 0, true});
        machine.parameters.push_back({name, value.IsBool() ? static_cast<float>(value.Bool()) : value.Float()});
    }

    // States that animate the same property of the same path share one channel, and so one puppet.
    // That is how the animator can tell which properties go on from one state to the next.
    int Channel(const std::string& path, Property property) {
        auto& channels = machine.channels;
        const auto known =
            std::ranges::find_if(channels, [&](const auto& c) { return c.path == path && c.property == property; });
        // Taken before the push, which may invalidate the iterator. For a new channel this is the
        // old size, which is where the push puts it.
        const auto index = static_cast<int>(known - channels.begin());
        if (known == channels.end()) channels.push_back({path, property});
        return index;
    }

    StateMachine::Track Track(const std::string& path, Property property, const Value& value) {
        // A table maps seconds to keys; a single value or a list is spread over the state's length
        // instead.
        StateMachine::Track track{.channel = Channel(path, property), .timed = value.IsTable()};
        if (property == Property::frames) {
            // A frames track has no keys, only the clip's name, which is resolved once an object
            // is there.
            track.frames = value.Text();
            return track;
        }
        if (track.timed) {
            for (const auto& [time, key] : value.Members()) {
                const auto seconds = ParseFloat(time);
                if (!seconds) key.Fail("expected a time in seconds");
                track.keys.push_back({*seconds, ReadKey(key, property)});
            }
            // Sampling searches by halves and needs rising times, whatever order the file lists
            // them in.
            std::ranges::sort(track.keys, {}, &StateMachine::Key::share);
        } else {
            const auto keys = value.OneOrMany();
            const bool stepped = property == Property::active || property == Property::collider;
            // Blended keys reach from start to end: three of them stand at 0, 0.5 and 1. Stepped
            // keys each need a stretch to hold, so three stand at 0, 1/3 and 2/3. The minimum of 1
            // keeps a single key from dividing by zero.
            const float spans = std::max(1.0F, static_cast<float>(keys.size()) - (stepped ? 0.0F : 1.0F));
            for (const Value& key : keys)
                track.keys.push_back({static_cast<float>(track.keys.size()) / spans, ReadKey(key, property)});
        }
        // Playback reads the last key of a timed track and samples without testing for an empty
        // list.
        if (track.keys.empty()) value.Fail("a track needs a key");
        return track;
    }

    void FillState(StateMachine::State& state, const Value& value) {
        value.AllowOnly({"frames", "seconds", "loop", "next", "rate", "linear", "tracks"});
        if (const auto linear = value.Find("linear")) state.linear = linear->Bool();
        // Goes in before the other tracks, so that the object's own clip is the one that decides
        // the state's length and looping.
        if (const auto frames = value.Find("frames")) state.tracks.push_back(Track(".", Property::frames, *frames));
        if (const auto seconds = value.Find("seconds")) state.seconds = seconds->Float();
        if (const auto loop = value.Find("loop")) state.loop = loop->Bool();
        if (const auto next = value.Find("next")) state.next = State(*next);
        if (const auto rate = value.Find("rate")) {
            // A text names a parameter, whose current value then sets the pace in every frame, in
            // place of a fixed number.
            if (rate->IsText()) state.rateParameter = Parameter(rate->Text(), *rate);
            if (!rate->IsText()) state.rate = rate->Float();
        }
        if (!value.Find("tracks")) return;
        for (const auto& [path, properties] : value["tracks"].Members()) {
            for (const auto& [name, keys] : properties.Members()) {
                const auto property = Parse<Property>(name);
                if (!property) keys.Fail("unknown property");
                state.tracks.push_back(Track(path, *property, keys));
            }
        }
    }

    // The three flags tell whether a value below, equal to or above the number satisfies the
    // condition. "Name >= 2" sets the last two, so 2 and 3 hold and 1 does not. A bare name takes
    // either side but not equality, and "!Name" takes equality alone.
    StateMachine::Condition Condition(const Value& value) const {
        const auto words = Split(value.Text(), ' ');
        if (words.size() == 1) {
            const bool negated = words[0].starts_with('!');
            return {Parameter(words[0].substr(negated ? 1 : 0), value), !negated, negated, !negated};
        }
        const auto number = words.size() == 3 ? ParseFloat(words[2]) : std::nullopt;
        if (!number || words[1].find_first_not_of("<>=!") != std::string_view::npos) {
            value.Fail("expected \"Name\", \"!Name\" or a comparison such as \"Name >= 2\"");
        }
        const auto has = [&](char sign) { return words[1].find(sign) != std::string_view::npos; };
        // Has to come before the general case, where the '=' in "!=" would be read as allowing
        // equality.
        if (has('!')) return {Parameter(words[0], value), true, false, true, *number};
        return {Parameter(words[0], value), has('<'), has('='), has('>'), *number};
    }

    void AddTransition(const Value& value) {
        value.AllowOnly({"to", "when", "from", "except", "atEnd"});
        const auto each = [&](std::string_view key) {
            return value.Find(key) ? value[key].OneOrMany() : std::vector<Value>();
        };
        // Without a "from" list the transition starts out allowed in every state, otherwise in
        // none. The flags are indexed by state, so all states must be known by now.
        StateMachine::Transition transition{std::vector<bool>(machine.states.size(), !value.Find("from")),
                                            State(value["to"])};
        for (const Value& condition : each("when")) transition.conditions.push_back(Condition(condition));
        // Only a trigger restarts a state from anywhere; a condition that lasts would hold it at its first frame.
        transition.from[transition.to] =
            !value.Find("from") && std::ranges::any_of(transition.conditions, [&](const auto& condition) {
                return machine.parameters[condition.parameter].isTrigger;
            });
        // Follows the rule for the target state, so a "from" list may name the target itself and
        // allow a restart without a trigger. "except" comes last and wins over both.
        for (const Value& state : each("from")) transition.from[State(state)] = true;
        for (const Value& state : each("except")) transition.from[State(state)] = false;
        if (const auto atEnd = value.Find("atEnd")) transition.atEnd = atEnd->Bool();
        machine.transitions.push_back(std::move(transition));
    }
};

}  // namespace

StateMachine StateMachine::Read(std::string name, const Value& file) {
    file.AllowOnly({"parameters", "variants", "states", "transitions", "moreTransitions"});
    StateMachine machine{std::move(name)};
    Reader reader{machine};
    if (const auto parameters = file.Find("parameters")) {
        // Parameters come first, since variants, rates and conditions all look them up.
        for (const auto& [key, value] : parameters->Members()) reader.AddParameter(key, value);
    }
    if (const auto variants = file.Find("variants")) {
        for (const auto& [key, value] : variants->Members())
            machine.variants.push_back({reader.Parameter(key, value), value.Text()});
    }
    const auto states = file["states"].Members();
    if (states.empty()) file.Fail("an animator needs a state");
    // Adds every name before filling any state, so that `next` can point to a state further down.
    // The list also no longer grows while FillState holds a reference into it.
    for (const auto& [key, value] : states) machine.states.push_back({key});
    for (size_t i = 0; i < states.size(); ++i) reader.FillState(machine.states[i], states[i].second);
    // Both lists end up in one, and playback takes the first transition that fits, so those in
    // "transitions" go before those in "moreTransitions".
    for (const char* list : {"transitions", "moreTransitions"}) {
        const auto transitions = file.Find(list);
        if (!transitions) continue;
        for (const Value& transition : transitions->Items()) reader.AddTransition(transition);
    }
    return machine;
}

// Gives nothing for an unknown name, which the reader turns into an error and the animator
// ignores.
std::optional<int> StateMachine::FindParameter(std::string_view wanted) const { return IndexOf(parameters, wanted); }
std::optional<int> StateMachine::FindState(std::string_view wanted) const { return IndexOf(states, wanted); }

}  // namespace engine

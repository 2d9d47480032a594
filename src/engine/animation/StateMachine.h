#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Value.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// What a track changes; the names are those of the files.
ENGINE_ENUM(Property, x, y, rotation, scale, scaleX, scaleY, color, alpha, active, collider, frames);

/// An animator's file, read and checked. Parameters, states and channels are named by their indexes.
struct StateMachine {
    struct Parameter {
        std::string name;
        float first = 0;
        bool isTrigger = false;
    };

    /// One property of one object, which any of the states may animate.
    struct Channel {
        std::string path;
        Property property;
    };

    struct Key {
        float share;  ///< Of the state's length, or seconds when the track is `timed`.
        Vec4 value;
    };

    struct Track {
        int channel = 0;
        std::vector<Key> keys;
        bool timed = false;
        std::string frames;
    };

    struct State {
        std::string name;
        std::optional<float> seconds;
        std::optional<bool> loop;
        std::optional<int> next;
        std::optional<int> rateParameter;
        float rate = 1;
        bool linear = false;  ///< Whether its tracks go from key to key without easing.
        std::vector<Track> tracks;
    };

    struct Condition {
        int parameter = 0;
        bool ifLess = false, ifEqual = false, ifGreater = false;
        float than = 0;

        bool Holds(float value) const { return value < than ? ifLess : value > than ? ifGreater : ifEqual; }
    };

    struct Transition {
        std::vector<bool> from;
        int to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
    };

    struct Variant {
        int parameter;
        std::string name;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Channel> channels;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Variant> variants;

    static StateMachine Read(std::string name, const Value& file);
    std::optional<int> FindParameter(std::string_view wanted) const;
    std::optional<int> FindState(std::string_view wanted) const;
};

}  // namespace engine

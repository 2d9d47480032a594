#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

/// Collects the names of the sounds that start while it lives, in order.
struct Earshot {
    std::vector<std::string> names;
    engine::Subscription listener = engine::AudioSource::started().Subscribe(
        [this](const engine::AudioSource&, engine::Sound sound) { names.push_back(sound.name()); });

    long Count(std::string_view name) const { return std::ranges::count(names, name); }
};

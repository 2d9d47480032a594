#pragma once

#include <string_view>

namespace bake {

/// How long a MIDI file of one tempo lasts, to the nearest quaver. Fails if its tracks do not end together.
double MidiSeconds(std::string_view midi);

}  // namespace bake

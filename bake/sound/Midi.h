#pragma once

#include <string_view>

namespace bake {

/// How long a MIDI file of one tempo lasts, to the nearest quaver.
double MidiSeconds(std::string_view midi);

}  // namespace bake

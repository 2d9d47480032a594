/*
 * Works out the playing time of a MIDI file from its bytes alone. A cursor consumes them front to
 * back: the header chunk gives the resolution, then each track is walked event by event. The
 * tracks share one set of tempos, and the latest end among them sets the length.
 */
#include "bake/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "bake/core/Error.h"

namespace bake {
namespace {

/// Takes big-endian numbers from the front of some bytes.
struct Reader {
    std::string_view rest;

    std::string_view Take(size_t count) {
        if (count > rest.size()) Fail("the MIDI file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    uint32_t Fixed(size_t size) {
        uint32_t value = 0;
        for (const char byte : Take(size)) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    }

    uint32_t Variable() {
        for (uint32_t value = 0;;) {
            const uint32_t byte = Fixed(1);
            // Seven bits come from each byte, and a set high bit means that another follows: 0x83
            // 0x60 gives 3 * 128 + 96 = 480.
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    Reader Chunk() {
        Take(4);
        return {Take(Fixed(4))};
    }
};

/// The tick at which the track ends. abc2midi writes no running status and no system
/// messages.
uint32_t ReadTrack(Reader track, std::set<uint32_t>& tempos) {
    constexpr uint32_t meta = 0xff, setTempo = 0x51, programChange = 0xc, channelPressure = 0xd;
    uint32_t tick = 0;
    while (!track.rest.empty()) {
        // An event holds the delay since the one before, so the delays of ignored events must be
        // added too.
        tick += track.Variable();
        const uint32_t status = track.Fixed(1);
        if (status == meta) {
            const uint32_t kind = track.Fixed(1);
            Reader data = {track.Take(track.Variable())};
            if (kind == setTempo) tempos.insert(data.Fixed(3));
        } else {
            const uint32_t kind = status >> 4;
            track.Take(kind == programChange || kind == channelPressure ? 1 : 2);
        }
    }
    return tick;
}

}  // namespace

double MidiSeconds(std::string_view midi) {
    Reader file = {midi};
    Reader header = file.Chunk();
    header.Take(4);
    const double ticksPerQuaver = header.Fixed(2) / 2.0;

    std::set<uint32_t> tempos;  // Microseconds to the crotchet.
    uint32_t end = 0;
    while (!file.rest.empty()) end = std::max(end, ReadTrack(file.Chunk(), tempos));
    if (tempos.size() != 1) Fail("a score has exactly one tempo");
    // With 480 ticks to the crotchet, an end at tick 3841 is 16.004 quavers, rounded to 16, or 8
    // crotchets; at 500000 microseconds each they last 4 seconds.
    return std::round(end / ticksPerQuaver) / 2 * *tempos.begin() / 1e6;
}

}  // namespace bake

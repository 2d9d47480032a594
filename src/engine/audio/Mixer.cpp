/*
 * Plays sounds on a fixed pool of OpenAL sources. `Play` claims a voice, gives it a shared whole
 * buffer or a stream of small pieces, and returns its new id, by which `Adjust` and `Stop` find it
 * later. `Adjust` merely stores settings; `Drive` hands them to the device at the next `Update`,
 * which also refills streams and frees the voices that have ended. Without a device the pool stays
 * empty and `current()` gives no mixer.
 */
#include "engine/audio/Mixer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <optional>

#include "engine/audio/Decoder.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int voiceCount = 32;
constexpr int mostVoicesOfOneSound = 4;
/// Copies of a sound that start closer together than this would only add up to a louder one.
constexpr long framesBetweenCopies = 2;
/// Together the pieces outlast the loading of a scene.
constexpr float pieceSeconds = 0.25F;
// Once queued, 6 pieces of 0.25 seconds last 1.5 seconds at pitch 1, the longest gap between
// updates that a stream survives.
constexpr int pieceCount = 6;
constexpr float lowestPitch = 0.01F;

Mixer* audibleMixer = nullptr;

ALint Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

bool Upload(ALuint buffer, const Samples& samples) {
    if (samples.interleaved.empty()) return false;
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.interleaved.data(),
                 static_cast<ALsizei>(samples.interleaved.size() * sizeof(std::int16_t)), samples.sampleRate);
    return true;
}

bool Fill(ALuint buffer, Decoder& decoder, float seconds, bool loop) {
    return Upload(buffer, {decoder.channels(), decoder.sampleRate(), decoder.Read(seconds, loop)});
}

}  // namespace

struct Mixer::Device {
    ALCdevice* handle = alcOpenDevice(nullptr);
    ALCcontext* context = handle ? alcCreateContext(handle, nullptr) : nullptr;

    ~Device() {
        // A context must not be current when it is destroyed, and it has to go before its device.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }
};

struct Mixer::Voice {
    ALuint source = 0;
    std::array<ALuint, pieceCount> pieces{};
    int id = 0;  ///< 0 while it is free.
    Sound sound;
    Settings settings;
    long startFrame = 0;
    std::optional<Decoder> stream;
    int unqueued = 0;  ///< Pieces of a stream that have not been filled yet.

    Voice() {
        alGenSources(1, &source);
        alGenBuffers(pieceCount, pieces.data());
    }
    ~Voice() {
        Release();
        alDeleteSources(1, &source);
        alDeleteBuffers(pieceCount, pieces.data());
    }

    void Release() {
        // A source must be stopped before its buffers can be detached. The rewind then brings it
        // to `AL_INITIAL`, from which `Drive` starts it; left stopped, its next sound would be
        // taken for one that has ended.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alSourceRewind(source);
        stream.reset();
        unqueued = 0;
        id = 0;
    }

    void Queue(ALuint piece) {
        if (Fill(piece, *stream, pieceSeconds, settings.loop)) alSourceQueueBuffers(source, 1, &piece);
    }

    /// A stream starts on one piece, and its others are filled one a frame.
    void QueueNext() {
        // `unqueued` goes from 6 to 0 while the index goes from 0 to 5, which spreads the first
        // decoding over several frames.
        if (unqueued > 0) Queue(pieces[pieceCount - unqueued--]);
    }

    void Refill() {
        // After running dry it must not play its old pieces again, so the state is read first.
        const bool ranDry = Query(source, AL_SOURCE_STATE) == AL_STOPPED;
        for (int done = Query(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
            ALuint piece = 0;
            alSourceUnqueueBuffers(source, 1, &piece);
            Queue(piece);
        }
        if (!ranDry) return;
        // Pieces in the queue mean that the refill came too late, and after a rewind `Drive`
        // starts the source again. An empty queue means that the sound is over.
        Query(source, AL_BUFFERS_QUEUED) > 0 ? alSourceRewind(source) : Release();
    }
};

Mixer::Mixer() : device_(std::make_unique<Device>()) {
    if (!device_->context || alcMakeContextCurrent(device_->context) == ALC_FALSE) {
        Log::Info("There is no sound device; the game runs silently.");
        return;
    }
    for (int i = 0; i < voiceCount; ++i) voices_.push_back(std::make_unique<Voice>());
    audibleMixer = this;
    Sound::SetReadingAhead(true);
}

Mixer::~Mixer() {
    if (audibleMixer == this) {
        audibleMixer = nullptr;
        Sound::SetReadingAhead(false);
    }
    // Buffers still attached to a source cannot be deleted, so the voices go first. Both need the
    // context, which `device_` keeps until after this body.
    voices_.clear();
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

Mixer* Mixer::current() { return audibleMixer; }

int Mixer::Play(Sound sound, const Settings& settings) {
    const bool isLong = sound.seconds() > longestWholeSeconds;
    const auto isFreshCopy = [&](const auto& voice) {
        // A difference of 0 or 1 counts as fresh, so a copy from this frame or the last one stands
        // in for the new one, unless the new one is louder.
        return voice->id != 0 && voice->sound == sound && Time::frame() - voice->startFrame < framesBetweenCopies &&
               voice->settings.volume >= settings.volume;
    };
    if (!isLong && !settings.loop && std::ranges::any_of(voices_, isFreshCopy)) return 0;
    Voice* voice = Claim(sound);
    if (!voice) return 0;

    voice->Release();
    voice->sound = sound;
    voice->settings = settings;
    voice->startFrame = Time::frame();
    if (isLong) {
        voice->stream.emplace(sound.path());
        voice->unqueued = pieceCount;
        voice->QueueNext();
    } else {
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    }
    // Set last: if the file cannot be opened, the exception leaves the voice marked as free.
    voice->id = ++lastId_;
    Drive(*voice);
    return voice->id;
}

/// A free voice; else the oldest effect gives way. Music and loops never do.
Mixer::Voice* Mixer::Claim(Sound sound) {
    Voice *oldest = nullptr, *oldestCopy = nullptr;
    int copies = 0;
    for (const auto& voice : voices_) {
        // `Release` leaves the old settings behind, so `loop` counts only while the id is not 0.
        if (voice->id != 0 && (voice->stream || voice->settings.loop)) continue;
        // Ids grow, so the lowest is the oldest, and a free voice with id 0 comes before them: of
        // 7, 0 and 9 the 0 is taken.
        if (!oldest || voice->id < oldest->id) oldest = voice.get();
        if (voice->id == 0 || voice->sound != sound) continue;
        ++copies;
        if (!oldestCopy || voice->id < oldestCopy->id) oldestCopy = voice.get();
    }
    // A fifth copy replaces the oldest copy even when other voices are free.
    return copies >= mostVoicesOfOneSound ? oldestCopy : oldest;
}

unsigned Mixer::BufferOf(Sound sound) {
    // A new entry starts as 0, which means not made yet. If the decoder throws it stays 0, and the
    // next call tries again.
    ALuint& buffer = buffers_[sound.path()];
    if (buffer != 0) return buffer;
    if (const auto whole = TakeReadAhead(sound.path())) {
        alGenBuffers(1, &buffer);
        Upload(buffer, *whole);
    } else {
        Decoder decoder(sound.path());
        alGenBuffers(1, &buffer);
        Fill(buffer, decoder, sound.seconds(), false);
    }
    return buffer;
}

Mixer::Voice* Mixer::Find(int id) {
    const auto found = std::ranges::find(voices_, id, [](const auto& voice) { return voice->id; });
    return id == 0 || found == voices_.end() ? nullptr : found->get();
}

void Mixer::Adjust(int id, const Settings& settings) {
    if (Voice* voice = Find(id)) voice->settings = settings;
}

void Mixer::Stop(int id) {
    if (Voice* voice = Find(id)) voice->Release();
}

void Mixer::Update(bool hasFocus) {
    hasFocus_ = hasFocus;
    for (const auto& voice : voices_) {
        if (voice->id == 0) continue;
        if (voice->stream) {
            voice->Refill();
            voice->QueueNext();
        } else if (Query(voice->source, AL_SOURCE_STATE) == AL_STOPPED) {
            voice->Release();
        }
        if (voice->id != 0) Drive(*voice);
    }
}

/// Brings the device's source in line with the voice's settings.
void Mixer::Drive(Voice& voice) const {
    const Settings& settings = voice.settings;
    alSourcef(voice.source, AL_GAIN, Clamp01(settings.volume));
    alSourcef(voice.source, AL_PITCH, std::max(settings.pitch, lowestPitch));
    // A looping source never reports its queued pieces as processed, so streams loop in
    // `Decoder::Read` instead.
    alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.stream ? AL_TRUE : AL_FALSE);

    const bool heard = hasFocus_ && !settings.paused;
    const ALint state = Query(voice.source, AL_SOURCE_STATE);
    // A stopped source has ended and is left to `Update`. One that is playing must not be played
    // again, as that would restart it.
    if (heard && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(voice.source);
    if (!heard && state == AL_PLAYING) alSourcePause(voice.source);
}

}  // namespace engine

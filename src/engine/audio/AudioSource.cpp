/*
 * Follows the sounds of one source by its own clock and passes its settings to the `Mixer`, if
 * there is one. `Begin` starts a sound and notes its voice; `OnLateFrame` then calls `Advance` for
 * the clip and the one-shots, which sends the current volume and pitch and tells when a sound is
 * over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/content/Schema.h"

namespace engine {
namespace {

/// A one-shot no longer than this outlives its source, so that a click is not cut off by the scene that it opens.
constexpr float ringOutSeconds = 1.5F;

void Silence(int voice) {
    if (Mixer* mixer = Mixer::current()) mixer->Stop(voice);
}

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    ENGINE_OPTIONAL(schema, clip);
    ENGINE_FIELDS(schema, volume, pitch, loop, playOnEnable);
}

Event<const AudioSource&, Sound>& AudioSource::started() {
    static Event<const AudioSource&, Sound> event;
    return event;
}

void AudioSource::Play() {
    if (isPaused() && clipPlaying_->sound == clip) return Resume();
    StopClip();
    if (clip && enabled() && object().active()) clipPlaying_ = Begin(clip, 1, loop);
}

void AudioSource::PlayOneShot(Sound sound, float volumeScale) {
    if (sound && enabled() && object().active()) oneShots_.push_back(Begin(sound, volumeScale, false));
}

AudioSource::Playing AudioSource::Begin(Sound sound, float volumeScale, bool loops) {
    started()(*this, sound);
    Mixer* mixer = Mixer::current();
    // Voice 0 means that nothing is heard. A clip still runs its time with it, while a one-shot is
    // dropped at the next late frame.
    return {sound, mixer ? mixer->Play(sound, {volume * volumeScale, pitch, loops}) : 0, volumeScale};
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
    if (!clipPlaying_) return;
    paused_ = paused;
    if (Mixer* mixer = Mixer::current()) mixer->Adjust(clipPlaying_->voice, {volume, pitch, loop, paused_});
}

void AudioSource::Stop() {
    StopClip();
    for (const Playing& shot : oneShots_) Silence(shot.voice);
    oneShots_.clear();
}

void AudioSource::StopClip() {
    if (clipPlaying_) Silence(clipPlaying_->voice);
    clipPlaying_.reset();
    paused_ = false;
}

bool AudioSource::isPlaying() const { return clipPlaying_ && !paused_; }

bool AudioSource::isPaused() const { return clipPlaying_ && paused_; }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Shots forgotten here escape the `Stop` below: one of 0.3 seconds rings out, one of 2 seconds
    // is cut off.
    std::erase_if(oneShots_,
                  [](const Playing& shot) { return shot.voice == 0 || shot.sound.seconds() <= ringOutSeconds; });
    Stop();
}

void AudioSource::OnLateFrame() {
    if (isPlaying() && !Advance(*clipPlaying_, loop)) clipPlaying_.reset();
    std::erase_if(oneShots_, [this](Playing& shot) { return shot.voice == 0 || !Advance(shot, false); });
}

bool AudioSource::Advance(Playing& playing, bool loops) const {
    // This replaces the voice's settings as a whole, with `paused` false; that fits, as a paused
    // clip is not advanced.
    if (Mixer* mixer = Mixer::current()) mixer->Adjust(playing.voice, {volume * playing.volumeScale, pitch, loops});
    const float length = playing.sound.seconds();
    // At pitch 2 a sound of 3 seconds is over after 1.5.
    playing.elapsed += Time::realDelta() * std::max(pitch, 0.0F);
    // Keeping the remainder keeps the place in the clip, so that it ends on time if `loop` is
    // switched off midway.
    if (loops && playing.elapsed >= length) playing.elapsed -= length;
    return loops || playing.elapsed < length;
}

}  // namespace engine

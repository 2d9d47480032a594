/*
 * Runs a timed clip in real time while the game is suspended, then reports one outcome. Play stops
 * game time and sound, OnFrame counts, and End restores both before it calls back.
 */
#include "shell/ads/AdClip.h"

#include "engine/content/Schema.h"
#include "engine/core/Suspension.h"
#include "engine/scene/Scenes.h"

void AdClip::Describe(engine::Schema<AdClip>& schema) {
    ENGINE_FIELDS(schema, seconds, progress);
    ENGINE_HANDLERS(schema, _Skip);
}

void AdClip::Play(std::function<void(platform::AdResult)> done) {
    done_ = std::move(done);
    engine::Time::SetSuspended(true);
    for (const auto& source : engine::Scenes::FindAll<engine::AudioSource>()) {
        // Sources that were already silent are left out, so End does not start them.
        if (!source->isPlaying()) continue;
        source->Pause();
        paused_.push_back(source);
    }
}

void AdClip::OnFrame() {
    // Should no outcome come to close it, the game must not stay hidden for long.
    constexpr float longestCover = 0.5F;  // Seconds after the end.
    elapsed_ += engine::Time::realDelta();
    progress->fillAmount = std::min(elapsed_ / seconds, 1.0F);
    if (elapsed_ >= seconds) End(platform::AdResult::Finished);
    if (hasEnded() && elapsed_ >= endedAt_ + longestCover) Close();
}

void AdClip::End(platform::AdResult result) {
    // An empty callback marks a clip that has ended. One skipped at 2.8 of 3 seconds reaches 3
    // while it still covers the screen, and must not report Finished as well.
    if (!done_) return;
    endedAt_ = elapsed_;
    engine::Time::SetSuspended(false);
    for (const auto& source : paused_) {
        if (source) source->Resume();
    }
    std::exchange(done_, nullptr)(result);
}

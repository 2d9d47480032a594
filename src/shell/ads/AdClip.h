#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "platform/ads/AdNetworks.h"

/// The app's own short ad. It covers the screen, and the game and its sound stand still while it runs. Once it has
/// ended it stays over the screen until it is closed, so that what lies beneath shows only with the outcome.
class AdClip : public engine::Component {
public:
    float seconds = 3;
    engine::Ref<engine::Image> progress;

    static void Describe(engine::Schema<AdClip>& schema);

    void Play(std::function<void(platform::AdResult)> done);
    void _Skip() { End(platform::AdResult::Skipped); }
    bool hasEnded() const { return endedAt_ >= 0; }
    /// For the frame in which the screens hear the outcome.
    void Close() { object().Destroy(); }

protected:
    void OnFrame() override;

private:
    void End(platform::AdResult result);

    std::function<void(platform::AdResult)> done_;
    std::vector<engine::Ref<engine::AudioSource>> paused_;
    float elapsed_ = 0;
    float endedAt_ = -1;  ///< Seconds of `elapsed_`; below 0 while it runs.
};

#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "platform/ads/AdNetworks.h"

/// The app's own short ad. It covers the screen, and the game and its sound stand still while it runs.
class AdClip : public engine::Component {
public:
    float seconds = 3;
    engine::Ref<engine::Image> progress;

    static void Describe(engine::Schema<AdClip>& schema);

    void Play(std::function<void(platform::AdResult)> done);
    void _Skip() { End(platform::AdResult::Skipped); }

protected:
    void OnFrame() override;

private:
    void End(platform::AdResult result);

    std::function<void(platform::AdResult)> done_;
    std::vector<engine::Ref<engine::AudioSource>> paused_;
    float elapsed_ = 0;
};

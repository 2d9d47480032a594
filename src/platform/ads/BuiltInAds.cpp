/*
 * Imitates two kinds of ad network on top of one clip player. Both networks show videos through
 * Play, which either runs the clip or, when a test has set another outcome, reports that outcome
 * without it. The placement network tracks which names are ready, while the video network makes
 * separate objects that report their progress as events through the main-thread queue.
 */
#include "platform/ads/BuiltInAds.h"

#include <set>

#include "engine/core/MainThread.h"

namespace platform::BuiltInAds {
namespace {

AdResult outcome = AdResult::Finished;

void Play(const ClipPlayer& player, std::function<void(AdResult)> done) {
    if (outcome == AdResult::Finished) return player(std::move(done));
    // The outcome is copied now, so a later SetOutcome does not change a video already shown.
    // Posting keeps the callback out of the call to Show.
    engine::MainThread::Post([done = std::move(done), result = outcome] { done(result); });
}

class PlacementNetwork final : public PlacementAdNetwork {
public:
    explicit PlacementNetwork(ClipPlayer player) : player_(std::move(player)) {}

    void Initialize(const std::string&, bool) override { initialized_ = true; }
    bool isInitialized() const override { return initialized_; }
    // There is nothing to fetch, so a placement is ready at once.
    void Load(const std::string& placement) override { ready_.insert(placement); }
    bool IsReady(const std::string& placement) const override { return ready_.contains(placement); }

    void Show(const std::string& placement, std::function<void(AdResult)> done) override {
        // Showing uses the video up: IsReady is false until the placement is loaded again.
        ready_.erase(placement);
        Play(player_, std::move(done));
    }

private:
    ClipPlayer player_;
    bool initialized_ = false;
    std::set<std::string> ready_;
};

class Video final : public VideoAd, public std::enable_shared_from_this<Video> {
public:
    Video(ClipPlayer player, bool hasPlacement, Listener listener)
        : player_(std::move(player)), hasPlacement_(hasPlacement), listener_(std::move(listener)) {}

    void Load() override {
        if (!hasPlacement_) return Report(weak_from_this(), VideoAdEvent::FailedToLoad, "No placement id");
        Report(weak_from_this(), VideoAdEvent::Loaded);
    }

    void Show() override {
        // Queued before the clip starts, so that the impression comes ahead of the closing events.
        if (outcome != AdResult::Failed) Report(weak_from_this(), VideoAdEvent::Impression);
        Play(player_, [video = weak_from_this()](AdResult result) {
            // A skipped video reports Impression, Closed and ScreenDestroyed, just like a finished
            // one; a failed video reports ScreenDestroyed alone.
            if (result != AdResult::Failed) Report(video, VideoAdEvent::Closed);
            Report(video, VideoAdEvent::ScreenDestroyed);
        });
    }

private:
    static void Report(const std::weak_ptr<Video>& video, VideoAdEvent event, const char* error = "") {
        // Only the pointer to the error text is captured, so it must be a literal or otherwise
        // outlive the post. The video is locked when the post runs, which drops events for a
        // released one and keeps a live one alive through its listener.
        engine::MainThread::Post([=] {
            if (const auto held = video.lock()) held->listener_(event, error);
        });
    }

    ClipPlayer player_;
    bool hasPlacement_;
    Listener listener_;
};

class VideoNetwork final : public VideoAdNetwork {
public:
    explicit VideoNetwork(ClipPlayer player) : player_(std::move(player)) {}

    std::shared_ptr<VideoAd> Create(const std::string& placement, VideoAd::Listener listener) override {
        return std::make_shared<Video>(player_, !placement.empty(), std::move(listener));
    }

private:
    ClipPlayer player_;
};

}  // namespace

std::shared_ptr<PlacementAdNetwork> MakePlacementNetwork(ClipPlayer player) {
    return std::make_shared<PlacementNetwork>(std::move(player));
}

std::shared_ptr<VideoAdNetwork> MakeVideoNetwork(ClipPlayer player) {
    return std::make_shared<VideoNetwork>(std::move(player));
}

void SetOutcome(AdResult result) { outcome = result; }

}  // namespace platform::BuiltInAds

#pragma once

#include <functional>
#include <memory>
#include <string>

// Callbacks of both kinds of network arrive on the main thread, and never inside the call that asked for them.
namespace platform {

enum class AdResult { Finished, Skipped, Failed };

/// A network that keeps one video ready for each named placement.
class PlacementAdNetwork {
public:
    virtual ~PlacementAdNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::function<void(AdResult)> done) = 0;
};

enum class VideoAdEvent { Loaded, FailedToLoad, Impression, Clicked, Closed, ScreenDestroyed };

/// One video of a VideoAdNetwork. It reports nothing once it has been released.
class VideoAd {
public:
    using Listener = std::function<void(VideoAdEvent event, const std::string& error)>;

    virtual ~VideoAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
};

/// A network whose videos are loaded and shown one by one.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;

    virtual std::shared_ptr<VideoAd> Create(const std::string& placement, VideoAd::Listener listener) = 0;
};

}  // namespace platform

#pragma once

#include <memory>
#include <string>

namespace platform {

class Cloud;

/// The addresses and ids in the data folder's services.json.
struct Services {
    // With all three, the cloud is a hosted database rather than the embedded one.
    std::string signInUrl;
    std::string refreshUrl;
    std::string databaseUrl;
    std::string countryUrl;
    std::string adGameId = "built-in";
    std::string adPlacementId = "Rewarded_Android";

    bool hasRemoteCloud() const { return !signInUrl.empty() && !refreshUrl.empty() && !databaseUrl.empty(); }
};

/// Keeps the data folder, the settings and the online services available while it lives. There is one at a time.
class Platform {
public:
    struct Options {
        std::string dataFolder;  ///< Empty for the user's own.
        std::string configFile;  ///< The embedded cloud's configuration node.
        /// For play tests: the clock follows the frames, the embedded cloud needs no thread, and no link is opened.
        bool simulated = false;
    };

    explicit Platform(const Options& options);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();
};

bool IsSimulated();
const Services& services();
Cloud& cloud();
/// For tests: puts another cloud in its place, and hands over the current one.
std::unique_ptr<Cloud> ExchangeCloud(std::unique_ptr<Cloud> other);

}  // namespace platform

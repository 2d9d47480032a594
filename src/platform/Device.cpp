#include "platform/Device.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/net/Http.h"

namespace platform::Device {
namespace {

bool networkEnabled = true;
std::vector<std::string> openedUrls;

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Unknown, so let the request find out.
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        found = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

bool IsWebLink(std::string_view url) {
    const auto isVisible = [](unsigned char c) { return c > ' ' && c != '\x7f'; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, isVisible);
}

}  // namespace

std::string AppVersion() { return APP_VERSION; }

bool IsOnline() {
    if (!networkEnabled) return false;
    return !services().hasRemoteCloud() || Http::IsLoopback(services().databaseUrl) || HasNetworkInterface();
}

void OpenUrl(std::string_view url) {
    if (url.empty()) return;
    const std::string link(url);
    if (!IsWebLink(link)) {
        engine::Log::Warning("Not opened, as it is no web link: " + link);
    } else if (IsSimulated()) {
        openedUrls.push_back(link);
    } else if (SDL_OpenURL(link.c_str()) != 0) {
        engine::Log::Warning("Cannot open " + link + ": " + SDL_GetError());
    }
}

void SetNetworkEnabled(bool enabled) { networkEnabled = enabled; }

const std::vector<std::string>& OpenedUrls() { return openedUrls; }

}  // namespace platform::Device

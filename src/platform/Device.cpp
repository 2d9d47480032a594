/*
 * Answers questions about the network, the language and the browser, with simulated runs kept
 * apart from the real device. Two pieces of state are shared by the whole process: the network
 * switch, which overrides the other checks in IsOnline, and the list of links that OpenUrl records
 * instead of opening them in a simulated run.
 */
#include "platform/Device.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <locale>
#include <sstream>
#include <stdexcept>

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
        // The loopback interface runs even without a network, so it does not count as a
        // connection.
        found = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

/// The user's own language for dates, where the text can show it.
std::locale DateLanguage() {
    if (IsSimulated()) return std::locale::classic();
    try {
        std::locale language("");
        std::string name = language.name();
        // The encoding may be spelled "UTF-8" or "utf8", so the name is searched in lower case.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos
                   ? language
                   : std::locale::classic();
    } catch (const std::runtime_error&) {
        return std::locale::classic();  // The environment names a language that is not installed.
    }
}

bool IsWebLink(std::string_view url) {
    // Spaces, control characters and DEL are refused. The unsigned parameter lets bytes above 127
    // pass, which would be negative as signed chars.
    const auto isVisible = [](unsigned char c) { return c > ' ' && c != '\x7f'; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, isVisible);
}

}  // namespace

std::string AppVersion() { return APP_VERSION; }

bool IsOnline() {
    if (!networkEnabled) return false;
    // Without a remote cloud there is no server to reach, and a loopback database needs no outside
    // interface.
    return !services().hasRemoteCloud() || Http::IsLoopback(services().databaseUrl) || HasNetworkInterface();
}

std::string MonthAbbreviation(int month) {
    static const std::locale language = DateLanguage();
    std::tm date{};
    // tm_mon counts from 0, so March comes in as 3 and is stored as 2.
    date.tm_mon = month - 1;
    date.tm_mday = 1;
    std::ostringstream text;
    text.imbue(language);
    std::use_facet<std::time_put<char>>(language).put(text, text, ' ', &date, 'b');
    return text.str();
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

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the games ask of the device they run on.
namespace platform::Device {

std::string AppVersion();

/// Whether the online services can be reached.
bool IsOnline();

/// Opens a web link in the browser. Anything but an http or https address is refused, and logged unless it is empty.
void OpenUrl(std::string_view url);

/// Cuts or restores the network, for tests.
void SetNetworkEnabled(bool enabled);

/// The links that a simulated run would have opened.
const std::vector<std::string>& OpenedUrls();

}  // namespace platform::Device

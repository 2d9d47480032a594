#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the games ask of the device they run on.
namespace platform::Device {

std::string AppVersion();

/// Whether the online services can be reached.
bool IsOnline();

/// The short name of a month (1 to 12) in the device's language, as its calendar writes it. A simulated run, and a
/// device whose language is not written in UTF-8, get the English one.
std::string MonthAbbreviation(int month);

/// Opens a web link in the browser. Anything but an http or https address is refused, and logged unless it is empty.
void OpenUrl(std::string_view url);

/// Cuts or restores the network, for tests.
void SetNetworkEnabled(bool enabled);

/// The links that a simulated run would have opened.
const std::vector<std::string>& OpenedUrls();

}  // namespace platform::Device

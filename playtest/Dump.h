#pragma once

#include <string>

namespace playtest {

/// Every object, kept ones last, with its components' described fields, as JSON.
std::string DumpScene();

}  // namespace playtest

#pragma once

#include <memory>

#include "platform/cloud/Cloud.h"

namespace platform {

/// The cloud that needs no server: a tree in the data folder, with `configFile` as its configuration node. Unless it is
/// `threaded`, each call does its work at once and is answered in the next frame.
std::unique_ptr<Cloud> MakeEmbeddedCloud(std::string configFile, bool threaded);

}  // namespace platform

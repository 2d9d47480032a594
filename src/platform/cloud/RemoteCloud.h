#pragma once

#include <chrono>
#include <memory>

#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "platform/net/Http.h"

namespace platform {

/// The cloud as a hosted JSON-tree database at the services' addresses, with a time limit on each request.
std::unique_ptr<Cloud> MakeRemoteCloud(const Services& services,
                                       std::chrono::milliseconds timeLimit = Http::Request().timeLimit);

}  // namespace platform

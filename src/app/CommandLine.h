#pragma once

#include "app/App.h"

namespace CLI {
class App;
}

namespace app {

/// The options that the game and the play tests share. A wrong command line prints the usage.
void AddCommonOptions(CLI::App& commandLine, Options& options);

}  // namespace app

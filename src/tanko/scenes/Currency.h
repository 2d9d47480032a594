#pragma once

#include <string>

#include "data/tanko/GameManager.h"

namespace Tanko {

/// Each art set calls the lasting currency by a name of its own.
inline std::string CurrencyName() { return GameManager::changeAsset ? "shells" : "coins"; }

inline std::string ShellsText(int amount) { return std::to_string(amount) + " " + CurrencyName(); }

}  // namespace Tanko

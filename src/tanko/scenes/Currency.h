#pragma once

#include <string>

#include "data/tanko/GameManager.h"

namespace Tanko {

/// An amount of the lasting currency, which each art set calls by a name of its own.
inline std::string ShellsText(int amount) {
    return std::to_string(amount) + (GameManager::changeAsset ? " shells" : " coins");
}

}  // namespace Tanko

#pragma once

#include <memory>

#include "data/GameConfig.h"

struct TankoData;

/// The part of GameMergeManager's state that the hubs and managers beneath it read too.
struct SharedState {
    static inline bool DEBUG = false;  ///< The developer tools are on.
    static inline std::shared_ptr<TankoData> tankoData;
    static inline std::shared_ptr<GameConfig> gameConfig;
};

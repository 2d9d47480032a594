#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tanko/Enums.h"

namespace Tanko {

/// The content of one tank level, read from its XML resource. The shop lists have one entry a slot.
struct LevelData {
    std::vector<FishName> defaultFishes_name;
    std::vector<int> defaultFishes_quantity;
    std::vector<std::vector<EnemyName>> levelEnemies;  ///< The waves, in order.
    std::vector<std::optional<std::string>> shopItem_name;
    std::vector<int> shopItem_prices;
    std::vector<std::optional<std::string>> unlockCondition;  ///< An empty text means unlocked.
    int adsRewardMoney = 0;
    std::vector<float> levelEnemies_appearRatio;  ///< Two in Random mode, else none.
    std::vector<bool> shopItem_randomItem;
    std::vector<MoneyType> collectItemList;
    std::vector<int> collectQuanlity;

    LevelData() = default;
    /// Reads that level of the current mode. Throws an error that names the resource when it does not fit.
    LevelData(int tank, int level);

    /// Reads a level from its text; `source` names it in errors.
    static LevelData Parse(std::string_view xml, GamePlayMode mode, const std::string& source);
    static std::string ResourcePath(GamePlayMode mode, int tank, int level);
    /// The same, in the folder given: a mode reads the folder of the layout that it shares.
    static std::string ResourcePath(GamePlayMode mode, std::string_view folder, int tank, int level);

    /// Reads the conditions of the slots that the level lists again, from the folder of the current mode's own name.
    void ResetUnlockCondition(int tank, int level);
};

}  // namespace Tanko

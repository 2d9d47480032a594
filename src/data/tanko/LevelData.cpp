/*
 * Turns the XML text of one tank level into a LevelData. The constructor takes the mode from
 * GameManager, builds the resource path and hands the loaded text to Parse, which reads the root's
 * children by position: fish, enemies, shop, reward. A mode is first mapped to its layout, which
 * decides the folder, the number of shop slots and whether a collection goal is looked for.
 * ResetUnlockCondition reads the shop again and changes nothing but the conditions, so it needs
 * lists that an earlier read has sized.
 */
#include "data/tanko/LevelData.h"

#include "data/Xml.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/core/Random.h"

namespace Tanko {
namespace {

constexpr int shopSlots = 7;
constexpr int randomShopSlots = 8;

/// Time mode and the pocket tank have no levels of their own.
GamePlayMode LayoutOf(GamePlayMode mode) {
    return mode == GamePlayMode::Adventure || mode == GamePlayMode::Random ? mode : GamePlayMode::Collect;
}

void ReadWaves(LevelData& level, const XmlElement& waves) {
    for (const XmlElement& wave : waves.Children()) {
        // An empty wave element still adds an empty list, so an index in levelEnemies stays the
        // position of the wave in the resource.
        auto& aliens = level.levelEnemies.emplace_back();
        for (const XmlElement& alien : wave.Children()) aliens.push_back(alien.Attribute(0).Kind<EnemyName>());
    }
}

void ReadCollection(LevelData& level, const XmlElement& item) {
    // The two lists run in parallel: quantity i belongs to item i. Clearing them first makes a
    // second collection entry replace the goals instead of adding to them.
    level.collectItemList.clear();
    level.collectQuanlity.clear();
    for (const XmlElement& goal : item.Children()) {
        level.collectItemList.push_back(goal.Attribute(0).Kind<MoneyType>());
        level.collectQuanlity.push_back(goal.Attribute(1).Int());
    }
}

/// The unlock conditions stay with their slots.
void Shuffle(LevelData& level, std::vector<int> slots) {
    // The list of slots is a copy, so reordering it leaves the caller's alone. The random flags
    // need no swap, as each slot passed in has its flag set.
    const int count = static_cast<int>(slots.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Int(0, count);
        if (j == i) continue;
        std::swap(level.shopItem_name[slots[i]], level.shopItem_name[slots[j]]);
        std::swap(level.shopItem_prices[slots[i]], level.shopItem_prices[slots[j]]);
        std::swap(slots[i], slots[j]);
    }
}

bool IsCollection(const XmlElement& item, GamePlayMode layout) {
    return layout == GamePlayMode::Collect && item.Attribute(0).Text() == "Collection";
}

void ReadShop(LevelData& level, const XmlElement& shop, GamePlayMode layout) {
    const int slots = layout == GamePlayMode::Random ? randomShopSlots : shopSlots;
    // A slot that the shop does not list stays as it is made here: no name, price 0, no condition.
    level.shopItem_name.resize(slots);
    level.shopItem_prices.resize(slots);
    level.unlockCondition.resize(slots);
    level.shopItem_randomItem.resize(slots);

    std::vector<int> shuffled;
    for (const XmlElement& item : shop.Children()) {
        const int slot = item.Attribute(1).Int(0, slots - 1);
        level.shopItem_name[slot] = item.Attribute(0).Text();
        // A collection's children are goals, not a price and a condition, so its slot keeps price
        // 0 and no condition.
        if (IsCollection(item, layout)) {
            ReadCollection(level, item);
            continue;
        }
        level.shopItem_prices[slot] = item[0].Content().Int();
        level.unlockCondition[slot] = item[1].Content().Text();
        if (layout == GamePlayMode::Random && item.HasAttribute("random_pos")) {
            level.shopItem_randomItem[slot] = true;
            shuffled.push_back(slot);
        }
    }
    Shuffle(level, shuffled);
}

}  // namespace

LevelData::LevelData(int tank, int level) {
    const std::string path = ResourcePath(GameManager::gameplayMode, tank, level);
    *this = Parse(XmlElement::LoadText(path), GameManager::gameplayMode, path);
}

LevelData LevelData::Parse(std::string_view xml, GamePlayMode mode, const std::string& source) {
    const XmlElement root = XmlElement::Parse(xml, source, "level");
    LevelData level;
    for (const XmlElement& fish : root[0].Children()) {
        level.defaultFishes_name.push_back(fish.Attribute(0).Kind<FishName>());
        level.defaultFishes_quantity.push_back(fish.Attribute(1).Int());
    }
    if (mode == GamePlayMode::Random) {
        level.levelEnemies_appearRatio = {root[1][0].Content().Float(), root[1][1].Content().Float()};
    } else {
        ReadWaves(level, root[1]);
    }
    ReadShop(level, root[2], LayoutOf(mode));
    level.adsRewardMoney = root[3].Content().Int();
    return level;
}

std::string LevelData::ResourcePath(GamePlayMode mode, int tank, int level) {
    return ResourcePath(mode, engine::NameOf(LayoutOf(mode)), tank, level);
}

std::string LevelData::ResourcePath(GamePlayMode mode, std::string_view folder, int tank, int level) {
    const std::string path = "_Tanko/Levels/" + std::string(folder);
    // The real mode decides about the boss, even when the folder belongs to the layout of another
    // mode. Tank 2, level 3 otherwise ends in /Tank_2/lv3.
    if (GameData::IsBossLevel(mode, tank, level)) return path + "/FinalBoss";
    return path + "/Tank_" + std::to_string(tank) + "/lv" + std::to_string(level);
}

void LevelData::ResetUnlockCondition(int tank, int level) {
    const GamePlayMode mode = GameManager::gameplayMode;
    const std::string path = ResourcePath(mode, engine::NameOf(mode), tank, level);
    const XmlElement shop = XmlElement::Parse(XmlElement::LoadText(path), path, "level")[2];
    for (const XmlElement& item : shop.Children()) {
        // Conditions belong to slot numbers, so this still fits after Shuffle has moved names and
        // prices. Slots that the shop does not list keep their condition.
        auto& condition = unlockCondition[item.Attribute(1).Int(0, static_cast<int>(unlockCondition.size()) - 1)];
        condition = IsCollection(item, LayoutOf(mode)) ? std::nullopt : std::optional(item[1].Content().Text());
    }
}

}  // namespace Tanko

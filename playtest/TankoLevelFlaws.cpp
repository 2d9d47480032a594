/*
 * Works out whether a level can be won by growing the set of everything its tank could come to
 * hold. FlawsOf builds a Reach, whose constructor repeats Widen until neither the held things nor
 * the open slots grow; CheckShop and CheckQuotas then only query it. Fish, goods and drops share
 * one set of plain names, so the recipes, the shop items and the enum names must be spelt alike.
 */
#include "playtest/TankoLevelFlaws.h"

#include <algorithm>
#include <set>

#include "engine/scene/Template.h"

namespace playtest {
namespace {

using namespace Tanko;

/// With the first two in the tank, the third can be had. Guppies and breeders stand for all of their stages.
struct Recipe {
    const char* maker;
    const char* food;
    const char* product;
};

constexpr Recipe recipes[] = {
    {"Breeder", "Pellets", "Guppy"},      {"Guppy", "Pellets", "Silver"},    {"Guppy", "Pellets", "Gold"},
    {"Guppy", "Pellets", "Diamond"},      {"Guppy", "StarPotion", "Star"},   {"Glintmaw", "Star", "Diamond"},
    {"Chompette", "Guppy", "Beetle"},     {"Shellgnash", "Beetle", "Pearl"}, {"Carnivore", "Guppy", "Diamond"},
    {"Megamaw", "Carnivore", "Treasure"},
};

/// All that a level's tank can come to hold: its fish, its goods, and what those make.
class Reach {
public:
    explicit Reach(const LevelData& level) : level_(level) {
        for (std::size_t kind = 0; kind < level.defaultFishes_name.size(); ++kind) {
            if (level.defaultFishes_quantity[kind] > 0) held_.emplace(engine::NameOf(level.defaultFishes_name[kind]));
        }
        // Ends because both sets only grow, and from a limited stock of names and slots. With an
        // unconditional Guppy in slot 0 and a StarPotion in slot 1 whose condition ends in 0, the
        // first pass opens both slots and adds Silver, Gold, Diamond and Star; the second adds
        // nothing and stops.
        while (Widen()) {
        }
    }

    bool Holds(std::string_view thing) const { return held_.contains(thing); }
    bool Opens(int slot) const { return openSlots_.contains(slot); }

private:
    /// Returns whether anything was added.
    bool Widen() {
        const std::size_t before = held_.size() + openSlots_.size();
        for (int slot = 0; slot < std::ssize(level_.shopItem_name); ++slot) {
            if (!level_.shopItem_name[slot] || !IsMet(level_.unlockCondition[slot].value_or(""))) continue;
            openSlots_.insert(slot);
            // Until every shuffled slot is open, a shuffled item may sit behind a closed one and
            // is not counted. The slot goes in first, so when the last of them opens the total
            // grows and another pass picks up the items skipped earlier.
            if (!level_.shopItem_randomItem[slot] || AreShuffledSlotsOpen()) held_.insert(*level_.shopItem_name[slot]);
        }
        for (const Recipe& recipe : recipes) {
            if (Holds(recipe.maker) && Holds(recipe.food)) held_.emplace(recipe.product);
        }
        return held_.size() + openSlots_.size() > before;
    }

    bool IsMet(const std::string& condition) const {
        if (condition.empty()) return true;
        for (const std::string size : {"Small", "Medium", "Large"}) {
            if (condition == size + "Guppy") return Holds("Guppy");
            if (condition == size + "Breeder") return Holds("Breeder");
        }
        // The last character is the number of the slot that must be open: a condition ending in 3
        // gives '3' - '0' = 3. Only slots 0 to 9 can be named this way.
        return condition == "KingGuppy" ? Holds("Guppy") : Opens(condition.back() - '0');
    }

    /// A shuffled item may be behind any of them.
    bool AreShuffledSlotsOpen() const {
        for (int slot = 0; slot < std::ssize(level_.shopItem_name); ++slot) {
            if (level_.shopItem_randomItem[slot] && !Opens(slot)) return false;
        }
        return true;
    }

    const LevelData& level_;
    std::set<std::string, std::less<>> held_{"Pellets"};
    std::set<int> openSlots_;
};

void CheckShop(const LevelData& level, const Reach& reach, std::vector<std::string>& flaws) {
    for (int slot = 0; slot < std::ssize(level.shopItem_name); ++slot) {
        const auto& item = level.shopItem_name[slot];
        if (!item) continue;
        if (!engine::Template::Exists("_Tanko/Templates/Original/ShopItemButtons/" + *item + "Button"))
            flaws.push_back("the item " + *item + " has no template");
        // Widen opens a filled slot that has no condition, so a closed one has a condition to
        // print.
        if (!reach.Opens(slot))
            flaws.push_back("in slot " + std::to_string(slot) + " the condition " + *level.unlockCondition[slot] +
                            " can never be met");
    }
}

void CheckQuotas(const LevelData& level, const Reach& reach, std::vector<std::string>& flaws) {
    const auto& kinds = level.collectItemList;
    if (kinds.empty()) flaws.emplace_back("there is nothing to collect");
    for (std::size_t quota = 0; quota < kinds.size(); ++quota) {
        const std::string kind(engine::NameOf(kinds[quota]));
        if (!reach.Holds(kind)) flaws.push_back("nothing supplies the quota of " + kind);
        // Only the first quota of a kind is counted down, and only reaching 0 wins.
        if (std::ranges::count(kinds, kinds[quota]) > 1 || level.collectQuanlity[quota] < 1)
            flaws.push_back("the quota of " + kind + " cannot be counted down");
    }
}

}  // namespace

std::vector<std::string> FlawsOf(const LevelData& level, GamePlayMode mode) {
    std::vector<std::string> flaws;
    const Reach reach(level);
    CheckShop(level, reach, flaws);
    // The mothership's death wins its level.
    if (level.levelEnemies == std::vector<std::vector<EnemyName>>{{EnemyName::Haldrex}}) return flaws;
    const std::string goal = mode == GamePlayMode::Collect ? "Collection" : "Egg";
    // Needs at least one slot, as back() must not be called on an empty list. Whether the last
    // slot can open has already been reported by CheckShop.
    if (level.shopItem_name.back() != goal || level.shopItem_randomItem.back())
        flaws.push_back("the last slot must hold the " + goal);
    if (mode == GamePlayMode::Collect) CheckQuotas(level, reach, flaws);
    return flaws;
}

}  // namespace playtest

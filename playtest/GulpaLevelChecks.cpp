/*
 * Reads a level's data without playing it and describes in words whatever would keep it from being
 * finished, or finish it wrongly. The growth levels are checked first, then, if the level has a
 * boss stage, its requirements and its bosses. The checks share one list, to which each appends,
 * so a level can have several flaws and an empty list means that none was found.
 */
#include "playtest/GulpaLevelChecks.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

using namespace Gulpa;
using Flaws = std::vector<std::string>;

// Alert swimmers, jellyfish and poison fish never count as food, whatever their level. A rule with
// a maxNumber of 0 puts no fish in the sea.
bool IsEdible(const FishData& rule, int playerLv) {
    return rule.maxNumber > 0 && rule.fishLv <= playerLv && rule.swimType != SwimType::Alert &&
           rule.fishName != FishName::JellyFish && rule.fishName != FishName::PoisonFish;
}

void CheckGrowth(const LevelData& level, Flaws& flaws) {
    // The rules of a growth level stay in force in the later ones.
    FishDataList rules;
    for (int lv = 1; lv <= level.maxLv; ++lv) {
        // Growth levels count from 1 but the lists from 0. A level with fewer lists than maxLv
        // makes at() throw.
        for (const auto& rule : level.fishList.at(lv - 1)) {
            rules.push_back(rule);
            if (rule->maxNumber >= 2) continue;
            flaws.push_back(fmt::format("a narrow screen would leave no {} at growth level {}",
                                        engine::NameOf(rule->fishName), lv));
        }
        // Earlier rules are judged again at the present level: a fish of level 3 listed at growth
        // level 1 is no food until lv is 3. Food that gives no growth points does not help here.
        if (std::ranges::none_of(rules,
                                 [lv](const auto& rule) { return IsEdible(*rule, lv) && rule->growthPoint > 0; })) {
            flaws.push_back(fmt::format("there is nothing to grow on at growth level {}", lv));
        }
    }
    // 0 means that no start is set. With a maxLv of 3, starts 2 and 3 pass, while 1 and 4 are
    // flaws.
    if (const int start = level.bonusStageData.levelIndex; start != 0 && (start < 2 || start > level.maxLv)) {
        flaws.push_back(fmt::format("the bonus stage waits for growth level {}, which is never reached", start));
    }
}

void CheckRequirements(const LevelData& level, Flaws& flaws) {
    const BossStageData& stage = level.bossStageData;
    const auto isPositive = [](auto value) { return value > 0; };
    // Pearls need both an oyster in place and an appearance rate above 0.
    const bool hasPearls = std::ranges::count(stage.oysterData.oysterPos, true) > 0 &&
                           std::ranges::any_of(level.oysterData.itemAppearRate, isPositive);
    if (stage.requirementPearlNumber > 0 && !hasPearls) flaws.emplace_back("nothing supplies the required pearls");
    if (stage.requirementStarBubbleNumber > 0 && stage.bubbleList.empty())
        flaws.emplace_back("nothing supplies the required star bubbles");

    // By the boss stage the player has outgrown the last growth level: a maxLv of 3 makes it 4,
    // unless growthLevels is lower.
    const int playerLv = std::min(level.maxLv + 1, LevelData::growthLevels);
    for (const auto& required : stage.requirementFishList) {
        // Name and colour must both match, and the fish must be small enough to eat. Growth points
        // do not matter here.
        const bool supplied = std::ranges::any_of(stage.fishList, [&](const auto& rule) {
            return rule->fishName == required->fishName && rule->fishColor == required->fishColor &&
                   IsEdible(*rule, playerLv);
        });
        if (!supplied)
            flaws.push_back(fmt::format("nothing supplies the required {}", engine::NameOf(required->fishName)));
    }
    // Any one of these gives the stage something to end on; with none, there is nothing left to
    // win.
    if (stage.bossFishMaxHp <= 0 && stage.requirementPearlNumber <= 0 && stage.requirementStarBubbleNumber <= 0 &&
        std::ranges::none_of(stage.requirementFishNumberList, isPositive)) {
        flaws.emplace_back("the boss stage has neither a boss nor a requirement");
    }
}

/// What each of the stage's ways to hurt the boss costs it.
std::vector<int> DamagesTo(const BossFishData& boss, const BossStageData& stage) {
    const auto swims = [&](FishName kind) {
        return std::ranges::any_of(stage.fishList,
                                   [kind](const auto& rule) { return rule->fishName == kind && rule->maxNumber > 0; });
    };
    const bool hasMines =
        std::ranges::any_of(stage.bombList, [](const BombData& mines) { return mines.minNumber > 0; });
    // A way that the stage does not offer counts as 0 and is dropped below, so the result holds
    // only damages above 0, or nothing at all.
    std::vector<int> damages{hasMines ? boss.bombDamage_Hp : 0,
                             swims(FishName::PufferFish) ? boss.pufferFishDamage_Hp : 0,
                             swims(FishName::PoisonFish) && boss.poisonedDuration > 0 ? boss.bittenDamage_Hp : 0};
    std::erase_if(damages, [](int damage) { return damage <= 0; });
    return damages;
}

void CheckBosses(const BossStageData& stage, Flaws& flaws) {
    for (const auto& boss : stage.bossFishList) {
        if (boss->maxHp <= 0 || boss->fishName == FishName::PlayableFish) continue;
        const std::vector<int> damages = DamagesTo(*boss, stage);
        const auto name = engine::NameOf(boss->fishName);
        // A boss whose health is the whole sum may overshoot. One that shares the bar must land on
        // 0 exactly: 100 health passes with hits of 20, but hits of 30 lead to 10 and then -20.
        // Unequal hits are refused even if the first divides the health, since 20, 20 and 50 leave
        // 10 for another 20 to overshoot.
        if (damages.empty()) {
            flaws.push_back(fmt::format("nothing hurts the {} boss", name));
        } else if (boss->maxHp < stage.bossFishMaxHp &&
                   (boss->maxHp % damages.front() != 0 || std::ranges::min(damages) != std::ranges::max(damages))) {
            // The health bar is a sum, so whatever one boss falls below 0 would come off the other.
            flaws.push_back(fmt::format("the health of the {} boss can fall below 0", name));
        }
    }
}

}  // namespace

std::vector<std::string> FlawsOf(const LevelData& level) {
    Flaws flaws;
    CheckGrowth(level, flaws);
    if (level.bossStageData.bossStageAvailable) {
        CheckRequirements(level, flaws);
        CheckBosses(level.bossStageData, flaws);
    }
    return flaws;
}

}  // namespace playtest

/*
 * Builds the texts that describe an ability and list its figures. The figures come from the
 * ability's parameter rows, where a row is a kind of value and a column a level. Small helpers
 * format the parts, and the switch joins those that suit the ability.
 */
#include "gulpa/menus/AbilityTexts.h"

#include "data/gulpa/GameData.h"
#include "engine/core/Strings.h"

namespace Gulpa {

std::string GetAbilityDescription(AbilityName ability) {
    // In the order of `AbilityName`, whose value is the index; a new ability needs its text at the
    // same place.
    static constexpr std::array<const char*, GameData::abilityNumber> descriptions{
        "Burst of speed in a short amount of time.",
        "Create a strong suction force around the fish.",
        "Stun all nearby creatures.",
        "Increase the speed of the fish.",
        "Detoxify fish if eating poisoned fish.",
        "Eat up the smaller fish on the way quickly.",
        "Protects fish from physical damage.",
        "Make fish invisible and predators can't see it."};
    return descriptions.at(engine::Index(ability));
}

std::string GetAbilityPowerInfo(AbilityName ability, int level) {
    constexpr int lastSmallLevel = 3;
    const bool isMax = level >= GameData::maxAbilityLv;
    const auto rows = GameData::GetAbilityParameter(ability);
    // Levels count from 1 and columns from 0, so level 3 reads column 2. Level 0 would be out of
    // range.
    const auto seconds = [&](int row) { return engine::ToText(rows.at(row).at(level - 1)) + "s"; };
    // Asked for only where row 2 goes by level.
    const auto percent = [&] { return engine::ToText(rows.at(2).at(level - 1) * 100, 0) + "%"; };
    const auto area = [&](const std::string& largest) {
        // Level 3 is "Small", level 4 "Medium", and the top level takes the caller's word.
        return "\nAffected area: " + (isMax ? largest : level > lastSmallLevel ? "Medium" : "Small");
    };
    // Rows 0 and 1 are read before the switch, so an ability needs both even if its text uses just
    // one.
    const std::string execution = "Execution time: " + seconds(0);
    const std::string cooldown = "\nCooldown time: " + seconds(1);

    switch (ability) {
        case AbilityName::Dash: return "Burst speed: " + percent() + cooldown;
        case AbilityName::Suck: return execution + area("Huge") + cooldown;
        case AbilityName::Flash: return "Stunning time: " + seconds(0) + area("Large") + cooldown;
        case AbilityName::Speed: return execution + "\nSpeed: +" + percent() + cooldown;
        case AbilityName::Potion: return "Cooldown time: " + (isMax ? "Immediately" : seconds(1));
        case AbilityName::Fury: return execution + "\nSpeed: " + percent() + cooldown;
        default: return execution + cooldown;
    }
}

}  // namespace Gulpa

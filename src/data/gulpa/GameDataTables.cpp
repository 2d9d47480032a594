// The level titles and the abilities.
#include <algorithm>

#include "data/Xml.h"
#include "data/gulpa/GameData.h"

namespace Gulpa {
namespace {

/// An ability's texts and its tunables by level.
struct Ability {
    const char* name;
    const char* maxSkillName;
    const char* maxSkillDescription;
    // Rows may differ in length: those by ability level have six entries, while Vortex's pull has
    // four, by difference in level, and Lightning's last row has one. Check which index a row
    // takes before reading it.
    std::vector<std::vector<float>> rows;
};

// The enum's number is the index, so the entries must stand in the order of `AbilityName`; the
// names differ in places, as `Suck` is 1 and finds "Vortex". A number past the end gives the last
// entry, and so does a negative one, which turns huge in the cast. The table is built on the first
// call and lasts for the run, so the reference stays valid.
const Ability& AbilityOf(AbilityName name) {
    // clang-format off
    static const std::array<Ability, GameData::abilityNumber> abilities{{
        {"Dash", "YOU CAN'T EAT ME!", "Dash through predators without being eaten",
         {{0.32F, 0.29F, 0.27F, 0.24F, 0.22F, 0.2F}, {10, 9, 8, 7, 6, 5},
          {2, 2.3F, 2.6F, 2.9F, 3.2F, 3.5F}}},  // Speed.
        {"Vortex", "DIET WITH SELECTION", "Only suck smaller fish",
         {{1, 1.1F, 1.2F, 1.3F, 1.4F, 1.5F}, {22, 22, 22, 22, 22, 27},
          {5, 2, 1.5F, 1},                      // Pull on a fish that is 0, 1, 2, or more levels above the player.
          {2, 2, 2, 2, 2, 2}}},                 // Scale of the area.
        {"Flash Bomb", "QUIET OCEAN", "Affects all organisms",
         {{4, 4.2F, 4.6F, 4.8F, 5, 6}, {25, 25, 25, 25, 25, 30},
          {10, 12, 14, 16, 18, 30}}},           // Scale of the area.
        {"Lightning", "SLOW MOTION WORLD", "All creatures are slowed down",
         {{5, 5.2F, 5.4F, 5.6F, 5.8F, 7}, {26, 26, 26, 26, 26, 27},
          {1.4F, 1.42F, 1.44F, 1.46F, 1.48F, 1.5F},  // The player's speed factor.
          {0.25F}}},                            // Everyone else's, at the top level.
        {"Antidote", "INVINCIBLE IMMUNE SYSTEM", "The poison has no effect on fish",
         {{0, 0, 0, 0, 0, 0}, {18, 16, 14, 12, 10, 0.1F}}},
        {"Fury", "IT'S SNACK TIME!", "Create two more clones of fury",
         {{4, 4.2F, 4.4F, 4.6F, 4.8F, 4}, {25, 25, 25, 25, 25, 30},
          {5, 5.2F, 5.4F, 5.6F, 5.8F, 6}}},     // Speed.
        {"Shield", "DOUBLE SHIELD", "Creates a dual layer shield and has no duration limit",
         {{20, 21, 22, 23, 24, 25}, {20, 20, 20, 20, 20, 25}}},
        {"Invisible", "PLAYING WITH JELLYFISH", "Immune to the effects of jellyfish",
         {{15, 16, 17, 18, 19, 20}, {35, 36, 37, 38, 39, 45}}},
    }};
    // clang-format on
    return abilities[std::min(static_cast<std::size_t>(name), abilities.size() - 1)];
}

// Levels count from 1 and the elements from 0, so level 1 reads element 0. A level outside the
// list gives nothing, but a missing or malformed resource throws. The resource is loaded and
// parsed anew on each call.
std::optional<XmlElement> TextsOf(int level) {
    const auto levels = XmlElement::Load("_Gulpa/Texts/Levels", "levels").Children();
    if (level < 1 || level > std::ssize(levels)) return std::nullopt;
    return levels[level - 1];
}

}  // namespace

std::string GameData::GetStageName(int level) {
    const auto texts = TextsOf(level);
    // The title is the second attribute, by position, so reordering the attributes in the resource
    // would change what is shown. A level without a second attribute throws, whereas an unknown
    // level gives an empty title.
    return texts ? texts->Attribute(1).Text() : "";
}

std::string GameData::GetFunFact(int level) {
    const auto texts = TextsOf(level);
    return texts ? texts->Content().Text() : "";
}

std::string GameData::GetAbilityDisplayName(AbilityName abilityName) { return AbilityOf(abilityName).name; }

std::string GameData::GetAbilityMaxSkillName(AbilityName abilityName) { return AbilityOf(abilityName).maxSkillName; }

std::string GameData::GetAbilityMaxSkillDescription(AbilityName abilityName) {
    return AbilityOf(abilityName).maxSkillDescription;
}

std::vector<std::vector<float>> GameData::GetAbilityParameter(AbilityName abilityName) {
    // The caller gets a copy of the rows, so changing it leaves the table as it is.
    return AbilityOf(abilityName).rows;
}

int GameData::GetAbilityUnlockedNumber(int level) {
    constexpr int levelsPerPair = 9;
    // Abilities open in pairs, one pair for every nine levels. Integer division makes levels 1 to
    // 9 give 2, and level 10 gives 2 * (9 / 9 + 1) = 4. Level 0 also gives 2, as -1 / 9 rounds to
    // 0. The cap stops the count at the number of abilities.
    return std::min(2 * ((level - 1) / levelsPerPair + 1), abilityNumber);
}

}  // namespace Gulpa

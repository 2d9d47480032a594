/*
 * Supplies the names shown beside the numbers in the parameter editor. Each list is a single
 * string with bars between its labels; the enum's index picks the string from a table and Parsed
 * splits it. Labels meet their values by position alone, so the order within a string must follow
 * that class's array, and the order of the strings must follow the enum. An index past the end of
 * a table makes at() throw.
 */
#include "tools/tanko/ParameterLabels.h"

#include "engine/core/Strings.h"

namespace Tanko {
namespace {

// clang-format off
constexpr const char* miniSquid = "Speed|Health|Wait to eat|Size";

// Adjacent literals join into one, so Wobbel's two lines are a single entry of 13 labels. The bar
// that ends the first line keeps the labels on either side of the join apart, and only a comma
// ends an entry. A position means different things for different aliens: the second is Size for
// Krovax but Health for Thurnok.
constexpr std::array alienLabels{
    "Speed|Size|Health|Wait to eat|Health +",                                                      // Krovax
    "Speed|Health|Wait to eat|Skill threshold|Skill seconds|Speed factor|Speed-up seconds|Size factor",  // Thurnok
    "Speed|Health|Wait to eat|Hurt by plain food|Hurt by food 2|Hurt by food 3|Hurt by a guppy|Hurt by a Megamaw|"
        "Hurt by other fish|Hurt by super food|Wait to throw pizza|Wait to eat pizza|Throwing force",  // Wobbel
    "Speed|Health|Seconds walking|Missiles|Missiles +|Wait for skill|Skill seconds",               // Zentrak
    "Speed|Health|Wait to eat|Damage until healing|Healing seconds|Healing seconds +|Wait for squids",  // Quorlix
    "Speed|Health|Seconds walking|Energy balls|Seconds walking +|Height of the balls",             // Vandrel
    "Speed|Health|Wait to eat|Damage until head change|Head change seconds|Health +|Skill threshold",  // Dravoloth
    "Speed|Health|Wait for mini Krovax|Wait for first aliens|Wait for more aliens",                // Haldrex
    "Speed|Health|Wait to eat|Health bar size",                                                    // MiniKrovax
    miniSquid, miniSquid};

// Shared by Davlo and Tessik, so a change here relabels both. Three values come first and their
// "+" forms follow in the same order, which puts Damage at index 1 and Damage + at index 4.
constexpr const char* fighter = "Speed|Damage|Wait to attack|Speed +|Damage +|Wait to attack +";

// The names at the ends of the rows are only comments; the position decides which pet gets a row,
// so a new one goes where PetName has it. Not every value has a "+" form: Luppa's waits do, but
// its speed does not. A label with "(0, 1)" marks an entry used as a switch. Movrik's two joined
// lines make 12 labels.
constexpr std::array petLabels{
    "Speed|Speed +",                                                                               // Borrim
    "Seconds to a pearl|Seconds to a pearl +",                                                     // Quessa
    fighter,                                                                                       // Davlo
    "Speed|Wait|Breeding seconds",                                                                 // Melbin
    "Speed|Wait for food|Wait for food +",                                                         // Kettu
    "Speed|Size of the pull|Seconds of pull",                                                      // Ornak
    "Speed|Shortest wait to drop|Longest wait to drop|Shortest wait +|Longest wait +|Special drop chance",  // Luppa
    fighter,                                                                                       // Tessik
    "Speed|Wait to drop|Speed in battle|Wait to drop in battle|Attack distance|Wait to drop +",    // Folgar
    "Speed|Fish sheltered|Fish sheltered +",                                                       // Hemrick
    "Speed|Wait",                                                                                  // Pavena
    "Speed|Speed factor|Aliens' speed factor",                                                     // Dorbel
    "Speed|Shield size|Shield turning speed|Seconds shielded|Seconds unshielded",                  // Yostik
    "Speed|Wait to unlock|Price change",                                                           // Harro
    "Speed|Wait|Wait to attack|Seconds an alien flies|Stun seconds|Damage|Speed +",                // Pertwick
    "Speed|Wait|Speed +|Pushed missile's speed|Push seconds|Reach|Show reach (0, 1)",              // Corva
    "Speed|Recharge seconds|Wait to attack|Damage|Recovery seconds|Aliens' speed factor|Draggable (0, 1)",  // Zidel
    "Speed|Damage|Wait to attack|Seconds to hunger|Speed +|Buff: Davlo|Buff: Tessik|Buff: Pertwick|Buff: Folgar|"
        "Buff: Mippet|Buff: Ebrun|Buff: Movrik",                                                   // Movrik
    "Speed|Speed +",                                                                               // Lurenna
    "Speed|Wait to change|Wait to change +",                                                       // Kavim
    "Speed|Seconds to hunger|Treasure, one in|Pearl, one in|Diamond, one in|Star, one in|Seconds to hunger +|"
        "Drop rate 1 +|Drop rate 2 +|Drop rate 3 +|Drop rate 4 +|Drop rate 5 +",                   // Sollen
    "Speed|Wait to drop|Seconds of postponement|Chance to postpone|Pizza chance|Pizza speed|Damage|"
        "Wait to look for weapons",                                                                // Garvoth
    "Speed|Shots|Wait to attack|Shots +",                                                          // Mippet
    "Speed|Cooldown|Seconds asleep|Punches|Draggable (0, 1)|Wait to attack|Damage|Stun chance|Stun seconds"};  // Ebrun

// In order, the rows belong to Missile, EnergyBall, Pizza, GunShot, AlienBomb, Ball, EnergyBallLv2
// and DravolothSkill. The editor's itemAccess table uses the same index, so moving a row here
// alone would put one item's labels on another's values.
constexpr std::array itemLabels{
    "Speed|Health|Speed during the skill",
    "Speed|Speed change|Speed +|Speed change +",
    "Show its pull (0, 1)|Most fish|Size of the pull",
    "Damage|Damage per gun level",
    "Speed|Damage",
    "Speed|Damage|Speed +|Damage +",
    "Speed|Speed change|Size|Shield 1 health|Shield 2 health|Shield 3 health",
    "Speed"};
// clang-format on

Tools::Labels Parsed(std::string_view labels) {
    // "Speed|Damage" gives two labels, and a string without a bar, such as "Speed", gives one.
    const auto pieces = engine::Split(labels, '|');
    return {pieces.begin(), pieces.end()};
}

}  // namespace

Tools::Labels LabelsOf(EnemyName alien) { return Parsed(alienLabels.at(engine::Index(alien))); }
Tools::Labels LabelsOf(PetName pet) { return Parsed(petLabels.at(engine::Index(pet))); }
Tools::Labels LabelsOf(TunableItem item) { return Parsed(itemLabels.at(engine::Index(item))); }

// The first four labels match Krovax's own list, but the fifth is the health bar's size instead of
// "Health +", so the top level's list would mislabel it. The editor uses this one for levels 2 and
// 1.
Tools::Labels LabelsOfSplitKrovax() { return Parsed("Speed|Size|Health|Wait to eat|Health bar size"); }

// The head has an array of its own, shown below the body's in Dravoloth's panel. Only the first
// three labels agree with the body's list.
Tools::Labels LabelsOfSeparatedHead() {
    return Parsed("Speed|Health|Wait to eat|Speed when thrown off|Seconds thrown off|Speed when beaten");
}

}  // namespace Tanko

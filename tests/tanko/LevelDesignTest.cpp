/*
 * Feeds small level texts to the flaw finder and checks the game's own level files for doubles and
 * for the aliens they bring. Item and Quota write the shop entries, and FlawsOf wraps them in a
 * level that starts with two guppies, so a case differs from the next just in mode and shop. No
 * scene is loaded.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/Xml.h"
#include "engine/content/Resources.h"
#include "playtest/TankoLevelFlaws.h"
#include "support/AppTest.h"

namespace Tanko {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Checks of Tanko's level files, in an app with no scene.
class LevelDesign : public AppTest {
protected:
    void SetUp() override { StartEmpty(); }

    /// Of a level that starts with two guppies.
    static std::vector<std::string> FlawsOf(GamePlayMode mode, const std::string& shop) {
        // A Random level lists chances where the other modes list waves.
        const std::string aliens = mode == GamePlayMode::Random ? "<chances><a>1</a><b>0</b></chances>" : "<waves/>";
        const std::string xml = R"(<level><fishes><fish name="Guppy" count="2"/></fishes>)" + aliens + "<shop>" + shop +
                                "</shop><reward>0</reward></level>";
        return playtest::FlawsOf(LevelData::Parse(xml, mode, "level"), mode);
    }
};

std::string Item(const std::string& name, int slot, const std::string& condition = "", bool shuffled = false) {
    // The optional attribute is spliced in around the closing quote of the slot: a shuffled item
    // in slot 1 gives slot='1' random_pos='true'.
    return "<item name='" + name + "' slot='" + std::to_string(slot) + (shuffled ? "' random_pos='true" : "") +
           "'><price>10</price><unlock>" + condition + "</unlock></item>";
}

std::string Quota(const std::string& kind, int count = 5) {
    return "<item name='Collection' slot='6'><goal name='" + kind + "' count='" + std::to_string(count) + "'/></item>";
}

TEST_F(LevelDesign, ALevelThatCannotBeWonIsRefused) {
    using enum GamePlayMode;
    // Each case holds the mode, the shop and a part of the message. One matching flaw is enough,
    // so a level may have others as well.
    const std::vector<std::tuple<GamePlayMode, std::string, const char*>> cases{
        {Adventure, Item("Submarine", 0) + Item("Egg", 6), "Submarine has no template"},
        {Adventure, Item("Egg", 6, "LargeBreeder"), "LargeBreeder can never be met"},
        {Adventure, Item("Egg", 6, "HugeGuppy"), "HugeGuppy can never be met"},
        {Adventure, Item("Egg", 6, "Slot3"), "Slot3 can never be met"},
        {Adventure, Item("Carnivore", 3, "Slot6") + Item("Egg", 6, "Slot3"), "Slot3 can never be met"},
        {Adventure, Item("Egg", 5), "last slot must hold the Egg"},
        // The shuffle may put the breeder behind its own condition.
        {Random, Item("Breeder", 1, "", true) + Item("Guppy", 2, "SmallBreeder", true) + Item("Egg", 7),
         "SmallBreeder"},
        {Collect, Item("Egg", 6), "last slot must hold the Collection"},
        {Collect, Quota("Star"), "nothing supplies the quota of Star"},
        {Collect, Item("Shellgnash", 4) + Quota("Pearl"), "nothing supplies the quota of Pearl"},
        {Collect, Quota("Gold", 0), "cannot be counted down"},
    };
    for (const auto& [mode, shop, flaw] : cases) EXPECT_THAT(FlawsOf(mode, shop), Contains(HasSubstr(flaw))) << shop;

    // The counterpart of the refused pearl quota above. The Shellgnash waits for slot 4, where the
    // Chompette waits for a king that the starting guppies can grow into, so the conditions
    // resolve in turn and pearls can be had.
    const std::string chain = Item("Shellgnash", 1, "Slot4") + Item("Chompette", 4, "KingGuppy");
    EXPECT_THAT(FlawsOf(Collect, chain + Quota("Pearl")), IsEmpty());
}

TEST_F(LevelDesign, NoTwoLevelsAreAlike) {
    std::map<std::string, std::string> nameByRules;
    for (const std::string& name : engine::Resources::ListContent(".xml")) {
        if (name.find("/Tank_") == name.npos) continue;
        const std::string text = XmlElement::LoadText(name);
        // The map is keyed by the text from the level tag on, so a differing header does not hide
        // a double. emplace keeps an existing entry, so a twin yields the earlier file's name and
        // the failure shows both.
        EXPECT_EQ(nameByRules.emplace(text.substr(text.find("<level>")), name).first->second, name);
    }
    constexpr std::size_t modes = 3, tanks = 8, levelsOfATank = 5;
    // 3 * 8 * 5 = 120 files. This also catches a missing level, or a listing that found nothing
    // and so compared nothing.
    EXPECT_EQ(nameByRules.size(), modes * tanks * levelsOfATank);
}

TEST_F(LevelDesign, TutorialLevelsBringOnlyTheAlienThatTheyExplain) {
    // The nested matchers demand exactly one group with exactly one alien in it.
    EXPECT_THAT(LevelData(1, 2).levelEnemies, ElementsAre(ElementsAre(EnemyName::Krovax)));
    EXPECT_THAT(LevelData(2, 3).levelEnemies, ElementsAre(ElementsAre(EnemyName::Wobbel)));
    EXPECT_THAT(LevelData(2, 4).levelEnemies, ElementsAre(ElementsAre(EnemyName::Zentrak)));
}

}  // namespace
}  // namespace Tanko

/*
 * Tests the playtest tools themselves: the script language, the dump, the content check and the
 * monkey. Most tests show the same small set of widgets and then run a script or a command against
 * it. Failures have to arrive as playtest::Failure with a message that tells where and why.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Widgets.h"
#include "playtest/Commands.h"
#include "support/StudioTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds one obstacle of each kind: a button that is not interactable, a row at the bottom of 2000
// units of content behind a mask 300 high, and a hidden sheet that blocks the whole screen once
// shown.
constexpr const char* widgets = R"(
    {"name": "Open", "position": [-500, 0], "Rect": [300, 100], "Button": "Sheet.Show", "Text": "Open it"},
    {"name": "Off", "position": [500, 0], "Rect": [300, 100], "Button": {"interactable": false}},
    {"name": "List", "Rect": [300, 300], "Mask": {}, "Scroll": {"content": "Rows"}, "children": [
        {"name": "Rows", "Rect": {"anchor": "top", "size": [300, 2000]}, "children": [
            {"name": "Last", "Rect": {"anchor": "bottom", "size": [300, 100]}, "Button": "Hide", "Text": "Far down"}]}]},
    {"name": "Sheet", "active": false, "Rect": {"anchor": "fill"}, "Image": {"blocks": true}, "Text": "It is open"})";

using Playtest = StudioTest;

TEST_F(Playtest, PressesAsAFingerWould) {
    Show("", widgets);
    EXPECT_FALSE(session().ShowsText("Far down"));
    // The row has to be scrolled into view before it can be pressed, and pressing it hides it.
    // "Show" is neither a name nor a label here, but part of the action "Sheet.Show". The comment
    // and the blank line must be skipped.
    session().Script("# Through the list\n\npress \"Far down\"\npress Show\nuntil text \"is open\" 1");
    EXPECT_FALSE(engine::Scenes::Find("Last"));
}

TEST_F(Playtest, SaysWhereAPointerWouldPress) {
    Show("", widgets);
    testing::internal::CaptureStdout();
    session().Script("where \"Open it\"");
    std::istringstream printed(testing::internal::GetCapturedStdout());
    engine::Vec2 pixel;
    printed >> pixel.x >> pixel.y;
    // The button lies 500 units left of the centre. The result fits a centre at (480, 270) and
    // half a pixel to the unit: 480 - 250 = 230.
    EXPECT_EQ(pixel, engine::Vec2(230, 270));
    // Tapping the printed pixel proves that it is good for a press, not merely well formatted.
    session().Tap(pixel);
    EXPECT_TRUE(session().ShowsText("It is open"));
}

TEST_F(Playtest, AFailingScriptSaysWhereAndWhy) {
    // Each script pairs with a part of its message. In the two-line wait, one second of waiting
    // and one of looking in vain make 120 frames at 60 a second, so the failure is due in frame
    // 121.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"press Open\npress \"Open it\"", "is covered by"},
        {"press Off", "is unusable"},
        {"press Nothing", "nothing to press"},
        {"where Nothing", "nothing to press"},
        {"wait 1\nuntil scene Other 1", "line 2 (until scene Other 1): frame 121"},
        {"until text \"is open\" 1", "no label showed"},
        {"tap 3", "a word is missing"},
        {"wait soon", "no number"},
        {"back back", "too many"},
        {"type \"open", "not closed"},
        {"jump", "no such step"},
        {"shot /nowhere/a.png", "cannot write"},
    };
    // Show runs inside the lambda, so every script gets fresh widgets and no sheet left open by
    // the script before.
    for (const auto& [script, message] : cases)
        EXPECT_THAT([&] { Show("", widgets).Script(script); }, ThrowsMessage<playtest::Failure>(HasSubstr(message)));
}

TEST_F(Playtest, AnExceptionInACallbackFailsTheRun) {
    Show("", widgets);
    engine::Scenes::Find("Open")->Get<engine::Button>()->onClick.Add([] { throw std::runtime_error("broken"); });
    // The runtime_error must not escape as itself: it comes back as a Failure that adds the frame
    // and the widget to its text.
    EXPECT_THAT([&] { session().Press("Open"); },
                ThrowsMessage<playtest::Failure>(testing::AllOf(HasSubstr("frame 3"), HasSubstr("Open: broken"))));
}

TEST_F(Playtest, ADumpGivesPlacesAndFields) {
    const auto dump = nlohmann::json::parse(Show("", widgets).Dump());
    const auto& button = dump["objects"][1]["children"][0];
    EXPECT_EQ(dump["scene"], "Test");
    // The same place as the pixel that "where" prints, here with a tolerance because the dump
    // holds fractions.
    EXPECT_NEAR(button["screen"][0].get<float>(), 230, 0.01);
    EXPECT_EQ(button["components"]["Text"]["text"], "Open it");
}

TEST_F(Playtest, TheContentCheckReportsEveryBrokenFile) {
    studio.Write("Good.json", R"({"Rect": [1, 1]})");
    studio.Write("Rigs/NoTemplate.json", R"({"clips": {}})");
    studio.Write("Things/Typo.json", R"({"Imgae": {}})");
    studio.Write("scenes/Lost.json", R"({"children": [{"name": "A", "SpriteRenderer": "No/Such"}]})");
    studio.Write("Noise.ogg", "no sound");
    std::vector<std::string> problems = playtest::CheckContent(options).list();
    // This content has no levels, which is rightly reported too.
    std::erase_if(problems, [](const std::string& problem) { return problem.find("/Levels/") != problem.npos; });
    // The list must match in full, in any order, so a report about Good.json would fail the test
    // too.
    EXPECT_THAT(problems, testing::UnorderedElementsAre(HasSubstr("Imgae"), HasSubstr("No/Such"), HasSubstr("Noise")));
}

TEST_F(Playtest, TheMonkeyFindsADeadEnd) {
    Show("", widgets);
    // Ends the fixture's own run first, as Monkey is given the options rather than this session.
    Kill();
    EXPECT_THAT([&] { playtest::Monkey(options, 10, false); },
                ThrowsMessage<playtest::Failure>(HasSubstr("nothing leaves")));
}

}  // namespace

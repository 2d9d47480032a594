/*
 * Checks the order in which objects and their probes are created, run, moved between parents and
 * destroyed, and then a few number helpers. The journal tests choose the events to record through
 * `Probe::watched`, act, and compare what was written as one string. `Journal()` hands over what
 * has been written since the last read, while `JournalOf(n)` runs n frames first. Setting
 * `watched` after `Show` keeps the scene's own start out of the journal, because `Show` already
 * runs as far as the `first` events.
 */
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

using Lifetimes = ProbeTest;

TEST_F(Lifetimes, ASceneCreatesAllBeforeAnyFirstFrameAndWhatIsOffWaits) {
    Probe::watched = "create enable disable first";
    Show(R"({"name": "a", "Probe": {}}, {"name": "b", "Probe": {}}, {"name": "hidden", "active": false, "Probe": {}},
            {"name": "off", "Probe": {"enabled": false}})");
    // Creating and enabling go object by object, but no `first` comes until all are created. The
    // disabled probe is created without being enabled; the one on an inactive object is not even
    // created.
    EXPECT_EQ(Journal(), "a.create a.enable b.create b.enable off.create a.first b.first");
    EXPECT_FALSE(Scenes::Find("hidden"));
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3U);

    Named("hidden").SetActive(true);
    ProbeOf("off").SetEnabled(true);
    EXPECT_EQ(Journal(), "hidden.create hidden.enable off.enable");
    Named("a").SetActive(false);
    Named("a").SetActive(true);
    // Switching `a` off and on is written at once, ahead of the frame, and does not earn it a
    // second `first`.
    EXPECT_EQ(JournalOf(1), "a.disable a.enable hidden.first off.first");
}

TEST_F(Lifetimes, AFrameKeepsItsOrderAndAStoppedClockHaltsOnlyScaledTime) {
    Show(R"({"name": "a", "Probe": {}}, {"name": "gone", "Probe": {"enabled": false}})");
    Probe::watched = "step frame late destroy";
    const auto arm = [] {
        MainThread::Post([] { Probe::Write("queue"); });
        Tween::Custom(Named("a"), 0.001F, [](float) { Probe::Write("tween"); });
        ProbeOf("a").After(0.001F, [] { Probe::Write("routine"); });
    };
    arm();
    Named("gone").Destroy();
    EXPECT_EQ(JournalOf(1), "queue a.step a.frame routine tween a.late gone.destroy");

    Time::SetScale(0);
    arm();
    EXPECT_EQ(JournalOf(1), "queue a.frame a.late");
    Time::SetScale(0.5F);
    // The tween and routine armed while the clock stood still fire now. At half speed it takes two
    // frames to fill one fixed step, so `a.step` comes only in the second.
    EXPECT_EQ(JournalOf(2), "a.frame routine tween a.late a.step a.frame a.late");
}

TEST_F(Lifetimes, AnInstanceIsCreatedAtOnceButStartsLaterAndItsReferencesAreItsOwn) {
    Show(R"({"name": "maker", "Probe": {}})");
    const Template pair = WriteTemplate("pair", R"({"Probe": {"buddy": "kid"}, "children": [{"name": "kid"}]})");
    Probe::watched = "create first";
    pair->Get<Probe>()->number = 7;
    Ref<Probe> made;
    ProbeOf("maker").on["step"] = [&] {
        if (made) return;
        made = Instantiate(pair, {2, 3}).Get<Probe>();
        made->on["frame"] = [] { Probe::Write("frame"); };
        Probe::Write("returned");
    };
    // `pair.create` stands before `returned`, so creation happens inside `Instantiate`, while
    // `first` and `frame` follow later in the same frame.
    EXPECT_EQ(JournalOf(1), "pair.create returned pair.first frame");
    EXPECT_EQ(made->number, 7);
    // The template names its buddy "kid"; the copy must point at its own child, not at the
    // template's.
    EXPECT_EQ(made->buddy, &made->object().Child(0));
    EXPECT_EQ(made->buddy->position(), Vec2(2, 3));
}

TEST_F(Lifetimes, DestructionWaitsForTheEndOfTheFrameAndThenEmptiesEveryReference) {
    Show(R"({"name": "box", "children": [{"name": "a", "Probe": {}, "children": [{"name": "kid", "Probe": {}}]},
            {"name": "never", "active": false, "Probe": {}}]})");
    Probe::watched = "destroy";
    const Ref<Probe> kid = ProbeOf("kid");
    Named("box").DestroyChildren();
    // `a` is already due to go through its parent, and asking again must not write a second
    // `a.destroy`. `never` was not created, so it writes nothing.
    Named("a").Destroy();
    EXPECT_EQ(Named("box").childCount(), 2);
    EXPECT_EQ(JournalOf(1), "a.destroy kid.destroy");
    EXPECT_EQ(Named("box").childCount(), 0);

    // New objects may take the slots of the destroyed ones; the old reference must stay empty
    // rather than find one of them.
    for (int i = 0; i < 8; ++i) Object::Create("takes a freed slot");
    EXPECT_FALSE(kid);
    EXPECT_THROW(kid->object(), std::logic_error);
}

TEST_F(Lifetimes, WhatDestructionHandlersPutUnderEachOtherIsDestroyedToo) {
    Show(R"({"name": "a", "Probe": {}}, {"name": "b", "Probe": {}})");
    Probe::watched = "destroy";
    // Each handler puts a new probe under the other object, whose turn has passed.
    ProbeOf("b").on["destroy"] = [&] {
        Probe& y = Object::Create("y", Named("a")).Add<Probe>();
        y.on["destroy"] = [&] {
            Probe& z = Object::Create("z", Named("b")).Add<Probe>();
            z.on["destroy"] = [] { Object::Create("w", Named("a")).Add<Probe>(); };
        };
    };
    Named("a").Destroy();
    Named("b").Destroy();
    // Each late arrival has to go within the same frame, though its handler adds yet another; the
    // second read then finds nothing left to destroy.
    EXPECT_EQ(JournalOf(1), "a.destroy b.destroy y.destroy z.destroy w.destroy");
    EXPECT_EQ(JournalOf(1), "");
}

TEST_F(Lifetimes, ReparentingAppendsKeepsTheWorldPoseAndIsSafeDuringAWalk) {
    Show(R"({"name": "from", "children": [{"repeat": 3, "name": "{i}x", "position": ["{n}", 1], "rotation": 10}]},
            {"name": "to", "position": [5, 5], "scale": [-2, 2], "rotation": 90, "children": [{"name": "old"}]})");
    // Each call takes a child out of the list being walked, yet all three must arrive. They land
    // behind `old`, at 1, 2 and 3, so `2x` is child 3.
    for (const auto& child : Named("from").children()) child->SetParent(Named("to"));
    const Object& moved = Named("to").Child(3);
    EXPECT_EQ(moved.name, "2x");
    EXPECT_NEAR(Distance(moved.position(), {3, 1}), 0, 1e-5);
    EXPECT_NEAR(moved.rotation(), 10, 1e-4);
    EXPECT_EQ(moved.worldScale(), Vec2(1, 1));
}

TEST_F(Lifetimes, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    Show(R"({"name": "a", "position": [1, 2], "children": [{"name": "b", "rotation": 30, "children": [{"name": "c",
             "position": [3, 0]}]}]}, {"name": "d", "position": [-4, 0], "scale": [-1, 1]})");
    Object& a = Named("a");
    Object& b = Named("b");
    const Object& c = Named("c");
    const auto expectPose = [&](const char* after) {
        Pose pose = c.localPose();
        float rotation = c.localRotation();
        for (Ref<Object> above = c.parent(); above; above = above->parent()) {
            pose = above->localPose() * pose;
            // A mirrored parent reverses the turning of what is below it: under one turned by 90,
            // a rotation of 30 becomes -30 + 90 = 60.
            rotation = rotation * Sign(above->localPose().determinant()) + above->localRotation();
        }
        EXPECT_NEAR(Distance(c.position(), pose.origin), 0, 1e-4) << after;
        EXPECT_NEAR(Distance(c.worldPose().x, pose.x), 0, 1e-5) << after;
        EXPECT_NEAR(c.rotation(), rotation, 1e-3) << after;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a moved",
         [&] {
             a.SetPosition({7, -1});
         }},
        {"a scaled",
         [&] {
             a.SetLocalScale({2, 0.5F});
         }},
        {"a turned", [&] { a.SetLocalRotation(-45); }},
        {"b anchored",
         [&] {
             b.SetAnchoredPosition({0, 5});
         }},
        {"b put under a mirror", [&] { b.SetParent(Named("d"), false); }},
        {"d turned", [&] { Named("d").SetRotation(90); }},
        {"b put at the top", [&] { b.SetParent({}, false); }},
    };
    for (const auto& [after, change] : changes) {
        // Asking for the pose ahead of the change gives `c` the chance to keep it, so a value left
        // stale shows up afterwards.
        expectPose("before anything");
        change();
        expectPose(after);
    }
}

TEST_F(Lifetimes, AnExceptionIsLoggedWithItsPathAndEndsOnlyThatCall) {
    Show(R"({"name": "top", "children": [{"name": "a", "Probe": {}}]}, {"name": "b", "Probe": {}})");
    Probe::watched = "frame late";
    ProbeOf("a").on["frame"] = [] { throw std::runtime_error("boom"); };
    EXPECT_THAT([&] { session().Frames(1); }, testing::ThrowsMessage<playtest::Failure>(testing::AllOf(
                                                  testing::HasSubstr("top/a"), testing::HasSubstr("boom"))));
    // The throw ends only that one `frame` call: `b` still gets its own, and `a` still gets its
    // `late`.
    EXPECT_EQ(Journal(), "a.frame b.frame a.late b.late");
}

TEST_F(Lifetimes, ABackgroundLoadWaitsAtNineTenthsAndKeptObjectsSurviveIt) {
    studio.Write("scenes/Next.json", R"({"children": [{"name": "new", "Probe": {}}]})");
    Show(R"({"name": "old", "Probe": {}}, {"name": "kept", "Probe": {}})");
    Probe::watched = "create destroy";
    const Ref<Object> kept = Named("kept");
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadInBackground("Next");
    load->allowActivation = false;
    // Sixty frames pass with nothing created or destroyed, while progress holds at exactly 0.9.
    EXPECT_EQ(JournalOf(60), "");
    EXPECT_EQ(load->progress, 0.9F);

    load->allowActivation = true;
    EXPECT_EQ(JournalOf(1), "old.destroy new.create");
    EXPECT_EQ(Scenes::Find("kept"), kept);
    EXPECT_THROW(Scenes::Load("Nowhere"), ContentError);
}

TEST_F(Lifetimes, TheFirstPictureOfASceneShowsWhatItsFirstFramesSetUpAndNothingThatTheyRemoved) {
    studio.Write("scenes/Next.json", R"({"children": [{"name": "Camera", "Camera": {}},
        {"name": "Canvas", "Canvas": {}, "children": [
          {"name": "Row", "Rect": [300, 100], "Layout": {}, "children": [{"name": "StandIn", "Rect": [100, 100]}]},
          {"name": "Bar", "Rect": [300, 50], "Slider": {"fill": "Fill", "maxValue": 1}, "children": [
            {"name": "Fill", "Rect": [300, 50], "Image": {"fill": "Left"}}]}]},
        {"name": "setUp", "Probe": {}}]})");
    studio.Write("Grow.json", R"({"states": {"grow": {"tracks": {".": {"scale": {"0": 0.5, "1": 1}}}}}})");
    Show(R"({"name": "old", "Probe": {}})");
    // As a stage builds its bar from its level: what the scene holds for the look of it gives way to the real thing.
    Probe::onEvery["first"] = [](Probe& probe) {
        if (probe.object().name != "setUp") return;
        Object& row = *Scenes::Find("Row");
        row.Find("StandIn")->Destroy();
        for (const char* name : {"First", "Second"}) Object::Create(name, row).Add<Rect>().SetSize({100, 100});
        auto& bar = *Scenes::Find("Bar")->Get<Slider>();
        bar.SetValue(1);
        // The value was set while the maximum was still 1. The fill must follow the later maximum:
        // 1 / 4 = 0.25.
        bar.maxValue = 4;
        Object::Create("Grower").Add<Animator>().SwapSet(AnimatorSet::Load("Grow"));
    };
    Scenes::Load("Next");
    ASSERT_TRUE(session().RunUntil([] { return Scenes::current() == "Next"; }, 1));

    // No frame has run in the new scene yet: this is what its first picture shows.
    EXPECT_FALSE(Scenes::Find("StandIn"));
    EXPECT_EQ(Scenes::Find("Row")->childCount(), 2);
    // Two widths of 100 centered in the row sit at -50 and 50. Were `StandIn` still given room,
    // they would be at 0 and 100.
    EXPECT_FLOAT_EQ(Scenes::Find("First")->anchoredPosition().x, -50);
    EXPECT_FLOAT_EQ(Scenes::Find("Second")->anchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(Scenes::Find("Fill")->Get<Image>()->fillAmount, 0.25F);
    // 0.5 is the key at time 0, so the animator has posed its object before the first picture.
    EXPECT_FLOAT_EQ(Scenes::Find("Grower")->localScale().x, 0.5F);
}

TEST(Numbers, TextIsReadWholeWithoutTheLocaleAndNeverAsInfinity) {
    // 1e39 is beyond the largest float, about 3.4e38, and is refused rather than turned into
    // infinity.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"1.5", 1.5F},          {" -2 ", -2.0F},       {"1,5", std::nullopt},       {"1.5x", std::nullopt},
        {"1e39", std::nullopt}, {"inf", std::nullopt}, {"-Infinity", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseFloat(text), number) << text;
}

TEST(Numbers, RangesAndDirectionsHaveNoSurprises) {
    Random::Seed(3);
    std::map<int, int> seen;
    // The upper bound is left out, so 2 must not appear; 300 seeded draws are plenty to meet the
    // other three values.
    for (int i = 0; i < 300; ++i) ++seen[Random::Int(-1, 2)];
    EXPECT_THAT(seen, testing::ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
    EXPECT_EQ(Random::Int(4, 4), 4);
    EXPECT_EQ(Random::Float(2, 2), 2);
    // Dividing a zero vector by its length would give NaN; zero is expected instead.
    EXPECT_EQ(Normalized({0, 0}), Vec2(0, 0));
    EXPECT_EQ(Normalized({endless, endless}), Vec2(0, 0));
}

}  // namespace
}  // namespace engine

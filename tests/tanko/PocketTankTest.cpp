/*
 * Plays the pocket tank's screen with taps, button presses and short scripts, then checks what is
 * shown, paid and stored. Owned fish and options go into the save before the Main scene is opened,
 * because the tank is set up from them. The tests of saving make the disk or the cloud refuse or
 * hold back a write and follow the messages from saving to failure and on to success. Label sizes
 * are measured in hundredths of a world unit, so half a size is the size divided by 200.
 */
#include <fmt/format.h>

#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "platform/records/RecordFile.h"
#include "support/HeldWrite.h"
#include "support/RefusedWrites.h"
#include "support/UnreliableCloud.h"
#include "tanko/PocketTest.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Money.h"
#include "tanko/scenes/pocket/FishLooks.h"
#include "tanko/scenes/pocket/GunManager.h"
#include "tanko/scenes/pocket/PocketFishTankController.h"

namespace Tanko {
namespace {

using engine::Scenes::FindAll;
using engine::Scenes::FindFirst;

/// The pocket tank's own screen.
class PocketTankTest : public PocketTest {
protected:
    static Object& PlaceItem(const std::string& name, Vec2 position, Ref<Object> container) {
        return Instantiate(Template::Load("_Tanko/Templates/Items/" + name), position, container);
    }

    /// Taps every valuable that can be reached, for that long.
    void CollectFor(float seconds) {
        // The end is fixed once, on entry, and the items are gone through every five frames, so
        // coins dropped during the wait are picked up too. An entry can be empty and is tested
        // before its position is read.
        for (const double end = Time::now() + seconds; Time::now() < end; session().Frames(5)) {
            for (const auto& item : Tank()._Coins->children()) {
                if (item && item->position().y < Tank().tank_maxY) Tank().CollectMoney(item);
            }
        }
    }
};

TEST_F(PocketTankTest, EveryLookHasItsOwnDrawing) {
    const auto looks = Template::Load("_Tanko/Templates/Pocket/FishLooks")->Get<FishLooks>();
    for (const FishLooks::Row& row : looks->rows) {
        for (int color = 1; color <= row.colors; ++color) EXPECT_NE(looks->Of(row.kind, row.level, color), row.plain);
        // A colour number above the row's own count falls back to the plain drawing.
        EXPECT_EQ(looks->Of(row.kind, row.level, 99), row.plain);
    }
}

TEST_F(PocketTankTest, ARoundOfDropsIsWorthWhatTheLabelSays) {
    using enum FishName;
    struct Case {
        FishName kind;
        // The days are the age given to the fish, while level and shells are expected results. For
        // {Guppy, 2, 5, 3, 2} the fish is owned at level 1, its purchase is moved back five days,
        // and opening the tank has to raise it to level 3. The label then reads 2, and one round
        // of drops pays 2. Only level 4 is handed to Own directly.
        int color, days, level, shells;
    };
    platform::Settings::SetInt("ShowCoinsCollected", 1);
    for (const Case& c : std::vector<Case>{{Guppy, 0, 0, 1, 1},
                                           {Guppy, 0, 1, 2, 1},
                                           {Guppy, 2, 5, 3, 2},
                                           {Guppy, 5, 0, 4, 18},
                                           {Breeder, 0, 0, 1, 2},
                                           {Breeder, 0, 1, 2, 2},
                                           {Breeder, 0, 3, 3, 2},
                                           {Carnivore, 0, 0, 1, 6},
                                           {Glintmaw, 1, 0, 1, 8},
                                           {Chompette, 0, 0, 1, 5},
                                           {Shellgnash, 0, 0, 1, 8},
                                           {Megamaw, 3, 0, 1, 20},
                                           {Other, 2, 0, 1, 24}}) {
        SCOPED_TRACE(fmt::format("{} of level {}", engine::NameOf(c.kind), c.level));
        // Cleared before Own, since a fish or shells left from the case before would add to the
        // sum.
        Save() = {};
        Shells() = 0;
        const auto record = Own(c.kind, c.color, c.level == 4 ? 4 : 1);
        record->purchaseDay -= c.days * platform::ticksPerDay;
        Open("Main");
        Wait(0.1F);
        EXPECT_EQ(record->fishLevel, c.level);
        EXPECT_EQ(PocketTank()._virtualFishInfoTexts->Child(1).Get<engine::Text>()->text, std::to_string(c.shells));
        // Sets the drop timer to a known value, whatever the tank has already run, so that the 4.6
        // seconds below cover one round and not two.
        PocketTank().fishPurchased.at(0)->currentSpawnItemTime = 0;
        CollectFor(4.6F);
        EXPECT_EQ(Shells(), c.shells);
    }
}

TEST_F(PocketTankTest, TheOptionsReachTheTank) {
    Own(FishName::Carnivore);
    Save().backgroundState = {true, false, true, false};
    Save().backgroundPurchased = 2;
    Open("Main");
    Wait(0.1F);
    EXPECT_TRUE(Shows("Fish0"));
    Go("Areas", "AreaSetup");
    Script("press Next\npress \"Show names\"\npress \"Fish drop coins\"");
    Go("Back", "Main");
    // Ten seconds are more than the 4.6 in which a round of drops falls in the test above, so zero
    // shells means that the drops are off, not just not due yet.
    CollectFor(10);
    EXPECT_EQ(Shells(), 0);
    EXPECT_FALSE(Shows("Fish0"));
    // One press of Next passes over the second background, whose state is false, and reaches the
    // third.
    EXPECT_TRUE(
        engine::Scenes::Find("Background")->Get<engine::SpriteRenderer>()->sprite.name().ends_with("aquarium3"));
}

TEST_F(PocketTankTest, TheNameOfAFishAtTheSurfaceOrAWallStaysWholeOnTheScreen) {
    Own(FishName::Megamaw)->pos = Vec2(0, 5);
    for (int i = 0; i < 2; ++i) Own(FishName::Guppy)->name = "Longest of names";
    Open("Main");
    PocketTank()._Fishes->Child(1).SetPosition({Tank().tank_minX, 0});
    PocketTank()._Fishes->Child(2).SetPosition({Tank().tank_maxX, 0});
    session().Frames(2);
    const auto label = [](int fish) { return PocketTank()._virtualFishInfoTexts->Child(fish).Get<engine::Text>(); };
    ASSERT_EQ(label(0)->text, "Fish0");
    const float halfLine = 0.13F;
    EXPECT_LT(label(0)->position().y + halfLine, engine::Scenes::Find("TopBar")->rect()->worldBounds().min.y);
    // A text 240 wide reaches 1.2 units to either side of its centre. The label of a fish at
    // tank_minX must therefore be moved at least 1.2 inwards, and the one at tank_maxX likewise.
    const float halfWidth = label(1)->preferredSize().x / 200;
    EXPECT_GE(label(1)->position().x - halfWidth, Tank().tank_minX);
    EXPECT_LE(label(2)->position().x + halfWidth, Tank().tank_maxX);
}

TEST_F(PocketTankTest, TheNamesOfFishSideBySideStayClearOfEachOther) {
    // Two floor fish at one spot, and a third fish at the surface above them.
    Own(FishName::Glintmaw)->name = "Glintmaw";
    Own(FishName::Chompette)->name = "Chompette";
    Own(FishName::Guppy)->name = "Guppy";
    Open("Main");
    for (int i = 0; i < 2; ++i) PocketTank()._Fishes->Child(i).SetPosition({0, Tank().tank_minY});
    PocketTank()._Fishes->Child(2).SetPosition({0, Tank().tank_maxY});
    session().Frames(2);
    std::vector<std::pair<Vec2, Vec2>> boxes;  // Centre and half size.
    for (const auto& label : PocketTank()._virtualFishInfoTexts->children()) {
        const Ref<engine::Text> text = label->Get<engine::Text>();
        ASSERT_FALSE(text->text.empty());
        boxes.emplace_back(text->position(), text->preferredSize() / 200.0F);
    }
    ASSERT_EQ(boxes.size(), 3);
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            const Vec2 apart = boxes[a].first - boxes[b].first, room = boxes[a].second + boxes[b].second;
            // Two boxes overlap only if their centres are closer than the summed half sizes on
            // both axes. With half widths of 0.5 and 0.4 and centres 0.7 apart, the names cross in
            // x and pass only if they are far enough apart in y.
            EXPECT_FALSE(std::abs(apart.x) < room.x && std::abs(apart.y) < room.y) << a << " covers " << b;
        }
    }
    // Each name stays by its own fish.
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(std::abs(boxes[i].first.y - PocketTank()._Fishes->Child(i).position().y), 1.5F);
    EXPECT_LT(boxes[2].first.y, engine::Scenes::Find("TopBar")->rect()->worldBounds().min.y);
}

TEST_F(PocketTankTest, AFullTankKeepsEveryFishAndNameOnTheScreenAndNoNameOverAnother) {
    const auto drawn = [](const Object& label) {
        const Ref<engine::Text> text = label.Get<engine::Text>();
        // The outline is drawn outside the letters, so it counts on every side: a text of 200 by
        // 40 with an outline of 4 has a half size of 104 by 24, or 1.04 by 0.24 units.
        const Vec2 half = text->preferredSize() / 2.0F + Vec2(text->outline, text->outline);
        return engine::Bounds{label.position() - half / 100.0F, label.position() + half / 100.0F};
    };
    const auto inside = [](const engine::Bounds& inner, const engine::Bounds& outer) {
        constexpr float slack = 0.01F;
        return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
               inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
    };
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(1600, 720), Vec2(2560, 1080), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        // The window size is set between Kill and Boot so that the new run starts with it, and the
        // save is emptied after Boot so that the fish of the last window don't stay.
        Kill();
        options.windowSize = window;
        Boot();
        Save() = {};
        platform::Settings::SetInt("ShowCoinsCollected", 1);
        for (const FishName kind : engine::ValuesOf<FishName>())
            Own(kind, engine::Index(kind) % 3)->name = engine::NameOf(kind);
        Open("Main");
        engine::Bounds water = engine::Camera::main()->view();
        water.max.y = engine::Scenes::Find("TopBar")->rect()->worldBounds().min.y;
        int faults = 0;
        // Looks at the moving tank 72 times in 360 frames for each window. The limit on faults is
        // tested between looks, so a broken layout ends the loop early, though one look can still
        // report more than three.
        for (int frame = 0; frame < 6 * 60 && faults < 3; frame += 5) {
            session().Frames(5);
            for (const auto& fish : Tank()._Fishes->GetAllInChildren<Fish>()) {
                const engine::Bounds body = fish->Get<engine::SpriteRenderer>()->bounds();
                if (inside(body, water)) continue;
                ADD_FAILURE() << "the fish " << engine::NameOf(fish->fishName) << " is cut at the edge at frame "
                              << frame;
                ++faults;
            }
            std::vector<std::pair<std::string, engine::Bounds>> labels;
            for (const auto& label : PocketTank()._virtualFishInfoTexts->children()) {
                const std::string& text = label->Get<engine::Text>()->text;
                if (text.empty()) continue;
                labels.emplace_back(text, drawn(*label));
                // The label is already in the list at this point, so one that is cut at the edge
                // is still tested against the others.
                if (inside(labels.back().second, water)) continue;
                ADD_FAILURE() << "the label " << text << " is cut at the edge at frame " << frame;
                ++faults;
            }
            for (size_t a = 0; a < labels.size(); ++a) {
                for (size_t b = a + 1; b < labels.size(); ++b) {
                    if (!labels[a].second.Touches(labels[b].second)) continue;
                    ADD_FAILURE() << labels[a].first << " touches " << labels[b].first << " at frame " << frame;
                    ++faults;
                }
            }
        }
    }
}

TEST_F(PocketTankTest, LiveFoodComesOnePieceForEachHungryFishAndIsEaten) {
    using enum FishName;
    for (const FishName kind : {Shellgnash, Shellgnash, Glintmaw, Carnivore, Megamaw, Other})
        Own(kind)->hungryPoint = 5;
    Open("Main");
    // Seven calls for six hungry fish bring five pieces: two beetles, a star and two more fish,
    // which make eight children with the six owned ones. The calls beyond that add nothing.
    for (int i = 0; i < 7; ++i) PocketTank()._FeedSpecialFood();
    std::vector<MoneyType> feed;
    for (const auto& item : FindAll<Money>()) feed.push_back(item->type);
    EXPECT_EQ(feed, (std::vector{MoneyType::Beetle, MoneyType::Beetle, MoneyType::Star}));
    EXPECT_EQ(Tank()._Fishes->childCount(), 8);

    std::vector<Ref<Fish>> hungry = PocketTank().fishPurchased;
    for (int second = 0; second < 40 && !hungry.empty(); ++second) {
        Press("Live food");
        session().TapWorld({0, 3});
        EXPECT_LE(Tank()._Foods->childCount(), 1);
        Wait(1);
        // A fish counts as fed from the first time it is seen without hunger, even if it gets
        // hungry again before the loop ends.
        std::erase_if(hungry, [](const Ref<Fish>& fish) { return !fish->IsHungry(); });
    }
    EXPECT_TRUE(hungry.empty());
}

TEST_F(PocketTankTest, AMoodIconIsACopyThatGoesAway) {
    Own(FishName::Guppy)->status = 40.01F;
    Open("Main");
    const auto mood = [](const Object& icon) { return icon.Child(1).Get<engine::SpriteRenderer>()->sprite; };
    // Read from the template before any icon is made, so that a mood set on the template instead
    // of the copy would show as a difference below.
    const engine::Sprite before = mood(*PocketTank().statusIconPrefab);
    Wait(1);
    const Ref<Object> icon = engine::Scenes::Find("StatusIcon");
    EXPECT_TRUE(mood(*icon).name().ends_with("moodBored"));
    EXPECT_EQ(mood(*PocketTank().statusIconPrefab), before);
    Wait(3);
    EXPECT_FALSE(icon);
}

TEST_F(PocketTankTest, ACoinInFlightIsPaidOnceEvenWhenTheCloudIsAway) {
    Open("Main");
    session().TapWorld(PlaceItem("Treasure", {0, 0}, Tank()._Coins).position());
    Script("net off\npress Store\npress \"Try again\"\nuntil text \"Not saved\" 1");
    Go("Continue", "FishStore");
    EXPECT_EQ(Shells(), 10);
    // The coin is already in the shells. If it were stored as lying in the tank as well, it would
    // be paid a second time on the return.
    EXPECT_FALSE(Save().tankData.money);

    Open("Main");
    session().TapWorld(PlaceItem("Treasure", {0, 0}, Tank()._Coins).position());
    // Focus is lost while the second coin is still on its way, and the wait lets it arrive: 10 and
    // 10 make 20, where a double payment would give 30.
    Script("focus off\nfocus on\nwait 2");
    EXPECT_EQ(Shells(), 20);
}

TEST_F(PocketTankTest, ASaveThatFailsAsTheWindowLosesFocusIsToldOnItsReturnUntilATryIsWritten) {
    Open("Main");
    RefusedWrites full(data.path(), "TankoData.gdn");
    Script("focus off\nwait 1");
    EXPECT_FALSE(Shows("Not saved"));
    Script("focus on\nwait 0.5");
    EXPECT_TRUE(Shows("Not saved"));
    Script("press \"Try again\"\nwait 0.5");
    EXPECT_TRUE(Shows("Not saved"));

    // What the tank came to after the failure is in the retry.
    PlaceItem("Treasure", {0, 0}, Tank()._Coins);
    full.Lift();
    Script("press \"Try again\"\nwait 0.5");
    EXPECT_FALSE(Shows("Not saved") || Shows("Saving..."));
    // Read back from the disk, because Save() would show the tank in memory even if nothing had
    // been written.
    const auto stored = platform::LoadRecord<TankoData>(GameData::localFilePath);
    ASSERT_TRUE(stored->pocketFishData->tankData.money);
    EXPECT_EQ(stored->pocketFishData->tankData.money->size(), 1U);
    Script("focus off\nfocus on\nwait 0.5");
    EXPECT_FALSE(Shows("Not saved"));
}

TEST_F(PocketTankTest, APurchaseWhoseCloudSaveOutlivesTheWaitIsStillSavingUntilItFailsInTheTank) {
    auto& cloud = UnreliableCloud::Install();
    Shells() = 9000;
    Open("FishStore");
    cloud.refusesWrites = cloud.holdsAnswers = true;
    // After nine seconds the screen is still in its first wait, and after eleven it has moved on
    // to the later message, so the limit lies between the two checks.
    Script("press Coloured2\npress NameField\ntype Pip\npress Buy\nwait 9");
    EXPECT_TRUE(Shows("Saving..."));
    Script("wait 2");
    EXPECT_TRUE(Shows("Still saving..."));
    Go("Back", "Main");
    EXPECT_TRUE(Shows("Still saving..."));
    EXPECT_FALSE(Shows("Not saved"));

    // The refusal arrives only now, after the store has been left, so the tank has to show a
    // failure that began in another scene.
    cloud.ReleaseAnswers();
    Script("until text \"Not saved\" 1\nwait 0.1");
    EXPECT_FALSE(Shows("Still saving..."));
    cloud.refusesWrites = cloud.holdsAnswers = false;
    Script("press \"Try again\"\nwait 1");
    EXPECT_FALSE(Shows("Not saved") || Shows("Still saving...") || Shows("Saving..."));
    EXPECT_FALSE(GameManager::lateSaveFailure.isDue());
}

TEST_F(PocketTankTest, LeavingSaysNotSavedWhileTheDiskHoldsTheSaveUpAndGoesOnOnceItIsWritten) {
    Open("Main");
    // The session must not wait for writes while one is held, or the seconds in the script
    // couldn't pass. It waits again once the write has been released.
    session().WaitForWrites(false);
    HeldWrite held(data.path(), "TankoData.gdn");
    Script("press Store\nwait 9.5");
    EXPECT_TRUE(Shows("Saving..."));
    EXPECT_FALSE(Shows("Not saved"));
    Script("until text \"Not saved\" 1");
    EXPECT_FALSE(Shows("Saving..."));
    EXPECT_TRUE(Shows("Try again"));
    EXPECT_NE(held.Release(HeldWrite::Ending::Lands), "");
    session().WaitForWrites(true);
    // The store opens without a press of "Try again": the held write reaching the disk is enough.
    session().WaitForScene(SceneOf("FishStore"), 1);
}

TEST_F(PocketTankTest, LosingFocusBeforeTheFirstFrameKeepsTheStoredTank) {
    Save().tankData.foods = {{FoodType::Lv2, {1, 1}, true}};
    // Runs as the scene is loaded, before its first frame. Losing focus stores the tank, and at
    // this moment that must not replace the stored pellet with a tank that hasn't been filled yet.
    const auto interruption = engine::Scenes::loaded().Subscribe([](const std::string&) {
        engine::InputQueue::SetFocus(false);
        engine::InputQueue::SetFocus(true);
    });
    Open("Main");
    EXPECT_EQ(Tank()._KettuFoods->childCount(), 1);
}

TEST_F(PocketTankTest, AGunWonFromABubbleExpiresEvenAfterQuittingAtOnce) {
    Open("Main");
    PocketTank().gunManager->CreateGunBubble({0, 0});
    Wait(0.1F);
    session().TapWorld({0, 0});
    // The tap is taken by the bubble and must not drop a pellet as well.
    EXPECT_EQ(Tank()._Foods->childCount(), 0);
    WatchAd("Watch");
    EXPECT_FALSE(FindFirst<GunBubble>());
    EXPECT_TRUE(Shows("05:00"));
    EXPECT_EQ(Tank().currentMode, Mode::Normal);

    Restart();
    Kill();
    Boot();
    EXPECT_EQ(Save().gunCountdownTime, 300);
    Save().gunCountdownTime = 1;
    Save().bulletLv = 2;
    Open("Main");
    PocketTank().gunManager->CreateGunBubble({0, 0});
    Wait(17.5F);
    EXPECT_FALSE(FindFirst<GunBubble>());
    EXPECT_EQ(Tank().bulletLv, 1);
    // The one second left runs out first, which takes the gun from level 2 to 1 and starts a new
    // 300 seconds. Of the 17.5 seconds 16.5 remain, leaving 283.5, shown rounded up as 284, or
    // 04:44.
    EXPECT_TRUE(Shows("04:44"));
    // Shortens the second countdown, at whose end the gun drops from level 1 to 0 and its icon
    // goes.
    PocketTank().gunManager->currentTime = 0.5F;
    Wait(1);
    EXPECT_EQ(Save().bulletLv, 0);
    EXPECT_FALSE(engine::Scenes::Find("GunIcon"));
}

}  // namespace
}  // namespace Tanko

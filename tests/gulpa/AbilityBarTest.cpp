/*
 * Drives the ability buttons and the mermaid's ad bubbles through a running stage, with simulated
 * fingers, named button presses and scripted ads. Each test opens an empty sea through
 * OpenWithAbilities, which also stops the mermaid's countdown, so she comes only after
 * StartCountDown is called again. From there a test changes the layout, taps abilities or eats a
 * bubble, lets game time pass and reads the state back from the bar, the player and the stage.
 * Saved levels are changed in the edit callback, because OpenWithAbilities first fills them all
 * with one value.
 */
#include "data/testing/TestingController.h"
#include "gulpa/AbilityTest.h"
#include "gulpa/creatures/AdsBubbleController.h"
#include "gulpa/creatures/AdsBubblePanel.h"
#include "gulpa/creatures/MermaidController.h"
#include "platform/Settings.h"

namespace Gulpa {
namespace {

using namespace engine;
using enum AbilityName;

/// The stage's ability buttons, in each of their layouts.
class AbilityBar : public AbilityTest {
protected:
    // Settings alone do not change an open stage, so the two update calls follow the writes and
    // let a test switch layouts while a cooldown runs.
    static void SetLayout(int type, int size) {
        platform::Settings::SetInt("AbilityButtonDisplayType", type);
        platform::Settings::SetInt("AbilityButtonSize", size);
        Stage().UpdateAbilityButtonDisplayType();
        Stage().UpdateAbilityButtonDisplaySize();
    }

    // Counts interactable buttons only, so one that is cooling down drops out: eight usable
    // buttons become seven while Flash recharges.
    static int UsableButtons() {
        return static_cast<int>(std::ranges::count_if(bar().object().GetAllInChildren<AbilityButtonController>(),
                                                      [](auto& each) { return each->abilityButton->interactable; }));
    }
};

TEST_F(AbilityBar, OneFingerSteersWhileAnotherPresses) {
    OpenWithAbilities(1, 9);
    EXPECT_EQ(UsableButtons(), 2);
    session().Down({300, 400});
    session().Move({400, 400});
    // The second finger has index 1, and the first is never lifted, so steering to the right must
    // go on through the dash. At 0.1 s the speed is doubled, and at 0.5 s it is back to normal but
    // not zero.
    session().DownWorld(CenterOf(button(Dash).object()), 1);
    session().Up(1);
    Wait(0.1F);
    EXPECT_FLOAT_EQ(player().myBody->velocity.x, 2 * player().speed);
    Wait(0.4F);
    EXPECT_FLOAT_EQ(player().myBody->velocity.x, player().speed);
}

TEST_F(AbilityBar, AnEmptyPlaceLetsTheFingerSteer) {
    OpenWithAbilities(1, 9);
    session().DownWorld(CenterOf(button(Dash).object()));
    EXPECT_FALSE(Stage().isTouching());
    session().Up();
    // Fury has no button on the bar at level 9, so a touch on its place in the row must count as
    // steering, unlike the touch on Dash above.
    session().DownWorld(CenterOf(*bar().bigButtonTransform->Find("Row/Fury")));
    EXPECT_TRUE(Stage().isTouching());
}

TEST_F(AbilityBar, EveryLayoutFollowsTheSameCooldown) {
    constexpr std::array<std::pair<int, int>, 5> layouts{{{0, 1}, {1, 1}, {1, 0}, {2, 0}, {0, 0}}};
    OpenWithAbilities(1);
    Tap(Flash);
    // Five seconds gone with 0.8 of the fill left means a cooldown of 25 s, as 1 - 5/25 = 0.8. The
    // later wait brings the total to 25.3 s, just past the end.
    Wait(5);
    for (const auto& [type, size] : layouts) {
        SetLayout(type, size);
        // Tapping a button that is still recharging must neither start the ability nor refill its
        // cooldown in any layout.
        Tap(Flash);
        EXPECT_FALSE(IsActive(Flash));
        // Type 2 shows fewer buttons at once, so it has its own count; Flash is among them, which
        // is why both counts rise by one after the cooldown.
        EXPECT_EQ(UsableButtons(), type == 2 ? 4 : 7);
        EXPECT_TRUE(button(Flash).cooldownEffect->object().active());
        EXPECT_NEAR(button(Flash).cooldownEffect->fillAmount, 0.8F, 0.02F);
    }
    Wait(20.3F);
    for (const auto& [type, size] : layouts) {
        SetLayout(type, size);
        EXPECT_EQ(UsableButtons(), type == 2 ? 5 : 8);
        EXPECT_FALSE(button(Flash).cooldownEffect->object().active());
    }
}

TEST_F(AbilityBar, ARaisedPotionWorksFromTheHiddenPage) {
    OpenWithAbilities(1);
    SetLayout(2, 0);
    player().BePoisoned(5);
    Tap(Potion);
    session().Press("SwapAbilityButtons");
    ASSERT_FALSE(button(Potion).object().active());
    // With the temporary top level the potion has to work without a tap, even though its button is
    // now on the page that is not shown. Two doses show that it does so repeatedly.
    Stage().adsBubbleManager->SetMaxLvTempState(Potion, true);
    for (int dose = 0; dose < 2; ++dose) {
        player().BePoisoned(5);
        Wait(0.3F);
        EXPECT_LE(player().currentPoisonedDuration, 0);
    }
}

TEST_F(AbilityBar, IconsCloseUpAndADeathClearsThem) {
    OpenWithAbilities(1);
    const auto icon = [](int place) { return bar().currentAbilityIcons->Child(place).Get<Image>()->sprite; };
    for (const AbilityName name : {Speed, Shield, Invisible}) Tap(name);
    // Sprite 0 stands for an empty place. When Speed ends, the icons behind it move up one place,
    // so place 0 takes sprite 2 and place 2 falls back to sprite 0.
    EXPECT_EQ(icon(2), bar().abilityIconSprites[3]);
    AwaitEnd(Speed);
    EXPECT_EQ(icon(0), bar().abilityIconSprites[2]);
    EXPECT_EQ(icon(2), bar().abilityIconSprites[0]);
    player().Die();
    EXPECT_EQ(icon(0), bar().abilityIconSprites[0]);
    EXPECT_FALSE(bar().IsShieldOn());
}

TEST_F(AbilityBar, ALockedButtonIsUnlockedByAnAd) {
    OpenWithAbilities(1);
    button(Shield).ChangeLockState(true);
    Tap(Shield);
    EXPECT_FALSE(IsActive(Shield));
    session().Press("ShowAbilityAds");
    Await([] { return !button(Shield).isLocked; }, 20);
}

TEST_F(AbilityBar, DeveloperOverridesApplyWhereTheyFit) {
    // Set before the stage opens, as the overrides are expected to be in force once it has loaded.
    options.developer = true;
    OpenWithAbilities(1, 28, [](LevelData&) {
        Testing::TestingData& store = *TestingController::instance->testingData;
        // One row for each way of not fitting: an empty row keeps the defaults, a short one
        // replaces only its first value, a row of seven is cut to six, and a fourth row is dropped
        // because the ability has three.
        store.SetAbilityParameter({{}, {3}, {4, 4, 4, 4, 4, 4, 4}, {9}}, Dash);
        store.SetMermaidParameter({1, 2, 0, 1, 500, 500});
    });
    const ParameterRows& dash = bar().abilityParameters[Index(Dash)];
    EXPECT_THAT(dash, testing::ElementsAre(GameData::GetAbilityParameter(Dash)[0], Parameters{3, 9, 8, 7, 6, 5},
                                           Parameters(6, 4)));
    // The countdown is already running down from the 500 given above, hence a lower bound and not
    // equality.
    EXPECT_GT(Stage().adsBubbleManager->newFishDuration, 490);
}

/// The mermaid and the ad bubbles that she brings.
class Mermaid : public AbilityTest {
protected:
    static AdsBubbleManager& manager() { return *Stage().adsBubbleManager; }

    // Restarts the countdown that OpenWithAbilities stopped, then polls until a bubble exists. The
    // condition stores what it finds, so the reference returned is the one that ended the wait.
    Ref<AdsBubbleController> AwaitBubble() {
        Ref<AdsBubbleController> bubble;
        manager().StartCountDown();
        Await([&] { return static_cast<bool>(bubble = Scenes::FindFirst<AdsBubbleController>()); }, 80);
        return bubble;
    }

    // The player is moved onto the bubble only once it has started, and the call returns only when
    // it counts as eaten.
    void Eat(Ref<AdsBubbleController> bubble) {
        Await([&] { return bubble->isStarted; });
        player().SetPosition(bubble->position());
        Await([&] { return bubble->isEaten; });
    }
};

TEST_F(Mermaid, HerBubbleRaisesTheChosenAbilityForTheStage) {
    OpenWithAbilities(1, 10, [](LevelData&) { GameData::playerData->abilityLv[Index(Dash)] = 6; });
    const auto bubble = AwaitBubble();
    EXPECT_NEAR(bubble->position().x, 0, 0.1F);
    // Flash is already in use when its level is raised, so the test also covers a raise that
    // arrives in the middle of a use.
    Tap(Flash);
    Eat(bubble);
    session().WaitForText("DIET WITH SELECTION");
    EXPECT_FALSE(session().CanPress("Choice1"));
    session().Press("Choice3");
    EXPECT_FALSE(session().CanPress("Choice5"));
    EXPECT_TRUE(session().ShowsText("(Affects all organisms)"));
    EXPECT_EQ(Time::scale(), 0);

    // A skipped ad must lead to the error panel and leave the level at 1. The same choice is then
    // paid for with a finished ad, which also sets time going again.
    session().Script("ads skipped");
    session().Press("ShowAds");
    Await([] { return screen().adsErrorPanel->active(); }, 30);
    EXPECT_EQ(bar().GetAbilityLv(Flash), 1);
    session().Press("_HideAdsErrorPanel");
    session().Script("ads finished");
    session().Press("ShowAds");
    Await([] { return Time::scale() == 1; }, 30);

    AwaitEnd(Flash);
    Tap(Flash);
    EXPECT_TRUE(player().abilityManager->IsMaxLv(Flash));
    EXPECT_NEAR(bar().GetCoolDownTime(Flash), 30, 0.1F);
    // The raise holds for this stage alone, so the saved level must still be 1.
    EXPECT_EQ(GameData::playerData->abilityLv[Index(Flash)], 1);
}

TEST_F(Mermaid, SheComesTwiceAndUneatenBubblesVanish) {
    OpenWithAbilities(1);
    Wait(70);
    EXPECT_EQ(manager().maxFish, 2) << "the countdown was stopped";
    for (int visit = 0; visit < 2; ++visit) {
        const auto bubble = AwaitBubble();
        // Far enough from the bubble that it goes uneaten; the reference turns false once the
        // bubble is destroyed.
        player().SetPosition({6, -3});
        Await([&] { return !bubble; }, 15);
        EXPECT_FALSE(Scenes::FindFirst<MermaidController>());
        EXPECT_FALSE(manager().adsBubblePanel->object().active());
    }
    EXPECT_FALSE(session().RunUntil([] { return static_cast<bool>(Scenes::FindFirst<MermaidController>()); }, 70));
}

TEST_F(Mermaid, SheStaysAwayWhenNothingCanBeRaised) {
    // Fury is the one ability below level 6, but it is not yet open at level 1, so it must not
    // count as something to raise.
    OpenWithAbilities(6, 1, [](LevelData&) { GameData::playerData->abilityLv[Index(Fury)] = 1; });
    manager().StartCountDown();
    EXPECT_FALSE(session().RunUntil([] { return static_cast<bool>(Scenes::FindFirst<MermaidController>()); }, 70));
}

TEST_F(Mermaid, ABubbleThatGoesWithTheSceneOpensNoPanel) {
    OpenWithAbilities(1);
    Eat(AwaitBubble());
    // The scene is reloaded right after the bubble is eaten, before its panel can stop time. A
    // panel opened during the teardown would leave the new scene at time scale 0.
    session().LoadScene(Scenes::current());
    EXPECT_EQ(Time::scale(), 1);
    AwaitControl();
}

}  // namespace
}  // namespace Gulpa

/*
 * Drives the menu scenes as a player would: a typical test starts the game to its main menu,
 * prepares progress, food or settings, opens a scene by its button and then checks texts, sprites,
 * pixels or stored data. Progress sits in the static state of GameData and GameManager, so it is
 * set before the scene that reads it opens. Calling StartToMenu again within a test checks what
 * outlives a start. The game moves on as the session runs frames or waits, so the durations are
 * part of the expectations. One test checks the ability texts without any scene, and the last
 * works on a paused stage through StageTest.
 */
#include <thread>

#include "data/gulpa/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Rect.h"
#include "gulpa/StageTest.h"
#include "gulpa/menus/AbilitySceneController.h"
#include "gulpa/menus/AbilityTexts.h"
#include "gulpa/menus/FishUIController.h"
#include "gulpa/menus/FishUIGroupController.h"
#include "gulpa/menus/MapSceneController.h"
#include "gulpa/menus/OptionPanel.h"
#include "gulpa/menus/StageButton.h"
#include "gulpa/stage/GamepadController.h"
#include "platform/Settings.h"
#include "platform/records/RecordFile.h"
#include "playtest/Session.h"
#include "shell/ShellTest.h"
#include "shell/screens/NotificationPanel.h"
#include "support/HeldWrite.h"
#include "support/RefusedWrites.h"

namespace Gulpa {
namespace {

using engine::Scenes::FindAll;
using engine::Scenes::FindFirst;
using testing::ElementsAre;

/// Gulpa's menu fish, map and ability school, reached from its main menu.
class GulpaMenusTest : public ShellTest {
protected:
    /// From the main menu of a player who has reached that level.
    void Open(std::string_view button, SceneName scene, int reached = 1) {
        // The level must be set before the button is pressed, because the scene that opens builds
        // itself from the progress it finds. A test that calls this after preparing its own
        // progress still gets its level from the argument, which is 1 if left out.
        GameData::GoToLevel(reached);
        session().Press(button);
        session().WaitForScene(GameData::sceneName + GameManager::VariantOf(scene));
        session().Run(0.5F);
    }
    void OpenMap(int reached) { Open("NewGameButton_Click", SceneName::NewGameMap, reached); }
    void OpenAbilities(int reached) { Open("AbilitiesButton_Click", SceneName::AbilityScene, reached); }

    static MapSceneController& map() { return *MapSceneController::instance; }
    // Levels count from 1 and the children of the stages object from 0, so level 11 is child 10.
    // The level must have a button on the map, since the result is dereferenced unchecked.
    static StageButton& button(int level) { return *map().stages->Child(level - 1).Get<StageButton>(); }
    static AbilitySceneController& school() { return *FindFirst<AbilitySceneController>(); }
    static auto& abilityLevels() { return GameData::playerData->abilityLv; }
    bool Shows(std::string_view text) { return session().ShowsText(text); }
};

// Checks three rules of the fish behind the menu: how many each group holds, that a fish turns
// back at the edge of its range, and that of the shrimps and the hero only the hero can eat.
TEST_F(GulpaMenusTest, TheMenuFishKeepTheirNumbersAndOnlyTheBigOneEats) {
    StartToMenu();
    session().Frames(1);
    // The order matters here: group 0 holds the hero and group 1 the shrimps, and the rest of the
    // test relies on those indices.
    const auto groups = FindAll<FishUIGroupController>();
    const auto hero = groups.at(0)->object().Child(0).Get<FishUIController>();
    int mostShrimps = 0;
    // Watches 30 seconds at 60 frames each. The shrimp count varies as fish come and go, so the
    // peak is kept instead of the last value, and it has to be exactly 10.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        session().Frames(1);
        mostShrimps = std::max(mostShrimps, groups.at(1)->object().childCount());
    }
    EXPECT_EQ(mostShrimps, 10);
    EXPECT_EQ(groups[0]->object().childCount(), 1);

    // Puts the hero just below its range and still heading down. Its routines are stopped so that
    // none of them can pick a new target; the upward turn must then come from the range check in
    // the next frame.
    hero->SetPosition({0, hero->minY - 1});
    hero->targetVelocity = hero->velocity = {0, -0.5F};
    hero->StopAllRoutines();
    session().Frames(1);
    EXPECT_FLOAT_EQ(hero->position().y, hero->minY);
    EXPECT_GT(hero->targetVelocity.y, 0);

    const auto shrimp = groups[1]->object().Child(0).Get<FishUIController>();
    // Calls Eat directly, once between two shrimps and once from a shrimp on the hero. Neither
    // call may destroy its victim, whatever the fish touch.
    groups[1]->object().Child(1).Get<FishUIController>()->Eat(shrimp);
    shrimp->Eat(hero);
    EXPECT_FALSE(shrimp->isDestroyed || hero->isDestroyed);
    // The shrimp goes to the middle of the collider on the hero's first child, so that this meal
    // comes from contact and not from a call.
    shrimp->SetPosition(hero->object().Child(0).Get<engine::Collider>()->bounds().center());
    session().Run(0.3F);
    // The handle itself tests false once the shrimp is destroyed, so nothing may be read through
    // it after this.
    EXPECT_FALSE(shrimp);
}

TEST_F(GulpaMenusTest, NoticesShowAtTheFirstVisitOfARun) {
    // Four notices cover the cases. "once" may show a single time, "always" repeats, "odd" has a
    // type with no panel and so never counts, and the last has an empty id. The first run
    // therefore shows three panels; the second shows two, as "once" is remembered.
    Configure(R"("Notifications": {})", R"("Notifications": {
        "once": { "isShow": true, "type": 0, "repeat": false, "content": "Once", "url": "" },
        "odd": { "isShow": true, "type": 7, "repeat": true, "content": "No panel", "url": "" },
        "always": { "isShow": true, "type": 1, "repeat": true, "content": "Always", "url": "" },
        "": { "isShow": true, "type": 0, "repeat": false, "content": "No name", "url": "" } })");
    // A notice without an id cannot be told from another, so it is never taken for one shown before.
    for (const std::size_t due : {3, 2}) {
        StartToMenu();
        session().Frames(1);
        EXPECT_EQ(FindAll<NoticePanel>().size(), due);
        // Coming back to the menu within the same run shows no notice at all, not even the
        // repeating one.
        session().LoadScene("Gulpa_TempMainMenu");
        EXPECT_EQ(FindAll<NoticePanel>().size(), 0U);
    }
}

TEST_F(GulpaMenusTest, TheNinthLevelOffersTankoAndTheSwitchWorksBothWays) {
    StartToMenu();
    EXPECT_FALSE(session().CanPress("Play Tanko"));
    GameData::GoToLevel(9);
    // The level has to be saved before the next start, which finds the offer by the stored
    // progress.
    GameData::SavePlayerData();
    StartToMenu();
    session().Script("until text \"New game unlocked!\" 1\npress Later");
    // The switch is tried from the map first and from the main menu at the end. In between, the
    // return to Gulpa must not bring back the announcement that was already dismissed.
    OpenMap(9);
    session().Script("press \"Play Tanko\"\nuntil scene Tanko_MainMenu_Original");
    session().Press("Play Gulpa");
    session().WaitForScene("Gulpa_MainMenu");
    EXPECT_FALSE(Shows("New game unlocked!"));
    session().Script("press \"Play Tanko\"\nuntil scene Tanko_MainMenu_Original");
}

TEST_F(GulpaMenusTest, TheMapStartsAnOpenLevelOnlyAfterContinueAndKeepsTheChoice) {
    StartToMenu();
    // With level 11 reached, the map opens with the newest level selected, which has a sprite of
    // its own.
    OpenMap(11);
    EXPECT_EQ(button(11).stageImg->sprite, button(11).stageSprite_SelectNew);
    // Level 12 is still locked, so pressing it must leave the choice at 11. Level 10 is open and
    // takes the selection, which gives four states side by side: 9 played, 10 played and selected,
    // 11 unlocked, 12 locked.
    session().Press("Level12");
    EXPECT_EQ(GameManager::currentLevel, 11);
    session().Press("Level10");
    EXPECT_EQ(map().infoText->text, "Hear Me Roar!");
    EXPECT_EQ(button(9).stageImg->sprite, button(9).stageSprite_Played);
    EXPECT_EQ(button(10).stageImg->sprite, button(10).stageSprite_SelectPlayed);
    EXPECT_EQ(button(11).stageImg->sprite, button(11).stageSprite_Unlocked);
    EXPECT_EQ(button(12).stageImg->sprite, button(12).stageSprite_Locked);

    session().DownWorld(button(11).position(), 1);  // A second finger, which lifts only after Go.
    session().Press("GoToMapButton_Click");
    session().Up(1);
    // The finger on level 11 came down before Go and lifted after it. Its release must not count
    // as a choice, or the briefing would belong to one level and the stage to another.
    EXPECT_EQ(GameManager::currentLevel, 10);
    EXPECT_TRUE(Shows("Stage 9: Hear Me Roar!"));
    // A tap on a level button behind the briefing must not change the choice either. The 30
    // seconds then show that the stage waits for Continue however long the player reads.
    session().TapWorld(button(1).position());
    session().Run(30);
    EXPECT_EQ(engine::Scenes::current(), "Gulpa_NewGameMap");
    EXPECT_FALSE(session().CanPress("NextInfoButton_Click"));
    session().Script("press NotDisplayAgainButton_Click\npress Continue\nuntil scene Gulpa_GameplayScene 1");

    StartToMenu();
    // The chosen level and the highest unlocked one are kept apart: 10 was picked, but 11 stays
    // open after the restart.
    EXPECT_EQ(GameManager::currentLevel, 10);
    EXPECT_EQ(GameData::currentModeProgress->unlockedLevel, 11);
    session().Press("Later");
    OpenMap(10);
    // Later is pressed once in the menu and once more on the map before Go can be used. The
    // control hint must now stay away, because it was dismissed for good before the restart.
    session().Script("press Later\npress GoToMapButton_Click\nuntil text Continue");
    EXPECT_FALSE(map().controlTypeHint->active());
}

TEST_F(GulpaMenusTest, WhileAStageLoadsItsBarNeverStandsStillAndEndsFull) {
    StartToMenu();
    OpenMap(1);
    session().Press("GoToMapButton_Click");
    EXPECT_TRUE(Shows("Stage 1: Small Fish Small Pond"));
    const engine::Object& glint = *map().loadingSlider->object().Find("Sheen");
    // Takes the sheen's place and the bar's value together, so a look counts as movement if either
    // of them changed. The bar may pause while the sheen still travels.
    auto lastLook = std::pair(glint.anchoredPosition().x, map().loadingSlider->value());
    int looks = 0;
    for (; !Shows("Continue"); ++looks) {
        // Forty looks of a quarter second make the 10 seconds. The assertion ends the test,
        // without which a stage that never loads would keep the loop going.
        ASSERT_LT(looks, 40) << "the stage took more than 10 s to load";
        session().Run(0.25F);
        const auto look = std::pair(glint.anchoredPosition().x, map().loadingSlider->value());
        // The exchange hands back the previous look for the comparison and stores the new one for
        // the next round, so each look is compared with the one just before it.
        EXPECT_NE(look, std::exchange(lastLook, look)) << "still at " << looks * 0.25F << " s";
    }
    // More than 10 looks means at least 2.75 seconds of loading, enough for the comparisons above
    // to have meant something.
    EXPECT_GT(looks, 10);
    EXPECT_EQ(map().loadingSlider->value(), 1);
}

/// The pixels within a widget that differ between two pictures.
int ChangesWithin(const engine::Object& widget, const engine::Picture& a, const engine::Picture& b) {
    // World y points up and picture rows run down, so the box's top left corner is (min.x, max.y)
    // and gives the smallest pixel. The right and bottom ends are left out of the count. Nothing
    // is clamped, so the widget must lie inside both pictures, and these must be of the same size.
    const engine::Bounds box = widget.rect()->worldBounds();
    const engine::Vec2 corner = playtest::Session::PixelOf({box.min.x, box.max.y});
    const engine::Vec2 across = playtest::Session::PixelOf({box.max.x, box.min.y});
    int changes = 0;
    for (int y = engine::ToInt(corner.y); y < engine::ToInt(across.y); ++y) {
        for (int x = engine::ToInt(corner.x); x < engine::ToInt(across.x); ++x) changes += a.At(x, y) != b.At(x, y);
    }
    return changes;
}

TEST_F(GulpaMenusTest, AStageLooksAsItsLevelSetsItUpFromItsFirstPicture) {
    for (const engine::Vec2& size : {engine::Vec2(1600, 720), engine::Vec2(1920, 1080)}) {
        SCOPED_TRACE(size.x);
        // The window size is set before the start, so the stage is laid out for it from the
        // beginning.
        options.windowSize = size;
        StartToMenu();
        OpenMap(1);
        session().Script("press GoToMapButton_Click\nuntil text Continue 20\npress Continue");
        // Stops as soon as the stage's controller exists, to catch the earliest picture. Waiting a
        // fixed time could skip the very frames in which the bar might still show the template's
        // look.
        ASSERT_TRUE(session().RunUntil([] { return GameplayController::Instance != nullptr; }, 1));
        const engine::Picture first = session().Capture();
        // The sea that the stage's template draws its oysters in is the level's own, which has none.
        EXPECT_FALSE(engine::Scenes::Find("Oyster1"));
        const engine::Object& bar = *Stage().sceneUI->growthBar;
        EXPECT_EQ(bar.childCount(), Level().maxLv);
        // Two frames later the growth bar must match the first picture pixel for pixel; a bar that
        // is set up late would differ here.
        session().Frames(2);
        EXPECT_EQ(ChangesWithin(bar, first, session().Capture()), 0);
    }
}

TEST_F(GulpaMenusTest, ABossChallengeIsMarkedAndBriefedInTwoParts) {
    StartToMenu();
    OpenMap(18);
    // The first child of a stage button is the challenge mark.
    EXPECT_TRUE(button(18).object().Child(0).active());
    EXPECT_EQ(map().infoText->text, "Challenge");
    session().Press("GoToMapButton_Click");
    EXPECT_TRUE(Shows("Challenge Stage: Predator and Pufferfish"));
    session().WaitForText("The old barracuda");
    // Continue appears only with the second part, so the player cannot start before turning the
    // page.
    EXPECT_FALSE(Shows("Continue") || Shows("Use its temper"));
    session().Press("NextInfoButton_Click");
    EXPECT_TRUE(Shows("Continue") && Shows("Use its temper"));
    EXPECT_FALSE(Shows("The old barracuda"));
}

TEST_F(GulpaMenusTest, AfterTheLastLevelTheMapPromisesMore) {
    StartToMenu();
    OpenMap(46);
    // With 46 passed as the level reached, the choice still stops at 45, the last level there is.
    // Pressing Level46 brings up the panel and leaves that choice alone.
    EXPECT_EQ(GameManager::currentLevel, 45);
    session().Script("press ShowThankYouPanel\nuntil text \"Thank you\" 0\nwait 1.1\npress Level46");
    EXPECT_TRUE(map().comingSoonPanel->active());
    EXPECT_EQ(GameManager::currentLevel, 45);

    // Leaves 44 briefings, so that level 45, at index 44, has none. The loading must still get as
    // far as Continue, with nothing placed in the briefing area.
    map().levelInfoPrefabs.resize(44);
    session().Script("press ShowThankYouPanel\nwait 1.1\npress GoToMapButton_Click\nuntil text Continue");
    EXPECT_EQ(map().levelInfo->childCount(), 0);
}

TEST_F(GulpaMenusTest, FoodBuysALevelOfDashThatSurvivesARestart) {
    StartToMenu();
    // One short of 1,500: the first lesson costs 500 and leaves 999, one too few for the next at
    // 1,000. The price therefore turns from green to red, and the second press is refused without
    // taking any food.
    foodBank() = 1499;
    OpenAbilities(8);
    EXPECT_TRUE(Shows("1,499") && Shows("-500x"));
    EXPECT_EQ(school().learnPriceText->color, school().greenColor);
    session().Press("UseFoodBank");
    EXPECT_TRUE(Shows("Learn Level 3") && Shows("-1000x") && Shows("Thank you."));
    EXPECT_EQ(school().learnPriceText->color, school().redColor);
    session().Press("UseFoodBank");
    EXPECT_TRUE(Shows("Sorry"));

    // From Dash, the first ability, the back arrow leads to Vortex and the forward arrow returns
    // to Dash, so the list goes round.
    for (const auto& [arrow, name] : {std::pair{"PrevAbility", "Vortex"}, {"NextAbility", "Dash"}}) {
        session().Press(arrow);
        EXPECT_EQ(school().abilityNameText->text, name);
    }
    StartToMenu();
    EXPECT_EQ(foodBank(), 999);
    // Only Dash has moved from 1 to 2; the refused purchase left no trace in the stored levels.
    EXPECT_THAT(abilityLevels(), ElementsAre(2, 1, 1, 1, 1, 1, 1, 1));
}

TEST_F(GulpaMenusTest, AnAdTeachesOneLevelAndNothingIsLearntBeyondTheLast) {
    StartToMenu();
    // Dash starts at 4 and the others at 6, the highest level. The ad brings Dash to 5 without
    // touching the food, and the purchase then brings it to 6 for 4,000, which leaves 5,000 of the
    // 9,000.
    abilityLevels() = {4, 6, 6, 6, 6, 6, 6, 6};
    foodBank() = 9000;
    OpenAbilities(28);
    session().Script("press _ShowAds\nuntil text \"Learn Level Max\"\npress UseFoodBank\nwait 3");
    EXPECT_EQ(school().newPlayerTitleText->text, "ORACLE");
    EXPECT_EQ(school().playerTitleText->text, "POLYHISTOR");
    // The panel cannot be closed until its presentation is over, between 3 and 3.3 seconds after
    // the press. The title on the page behind it changes only when the panel is closed.
    EXPECT_FALSE(session().CanPress("HideCongratulationPanel"));
    session().Script("wait 0.3\npress HideCongratulationPanel");
    EXPECT_EQ(school().playerTitleText->text, "ORACLE");

    // Calls the two ways of learning directly, past the buttons. At the highest level both must do
    // nothing: no level, no price and no new panel.
    school().UseFoodBank();
    school().GiveAdsReward();
    EXPECT_EQ(abilityLevels()[0], 6);
    EXPECT_EQ(foodBank(), 5000);
    EXPECT_FALSE(school().congratulationPanel->active());
}

TEST_F(GulpaMenusTest, TheStarsOfAMasteredAbilityPlayAroundTheRibbonNotOverItsWords) {
    StartToMenu();
    // One level short of the last, with exactly its price in the bank, so a single press masters
    // the ability and opens the panel.
    abilityLevels()[0] = GameData::maxAbilityLv - 1;
    foodBank() = AbilitySceneController::GetLearnPrice(0);
    OpenAbilities(28);
    session().Press("UseFoodBank");
    engine::Object& window = *school().congratulationPanel->Find("Window");
    auto& stars = *window.Find("Stars")->Get<engine::Particles>();
    const engine::Object& words = *window.Find("Ribbon/Title");
    // Whether the pictures differ anywhere in the box, which is in world units.
    const auto differ = [](const engine::Picture& one, const engine::Picture& other, engine::Bounds box) {
        // Sorts the two corners, since world y and picture y run opposite ways, and clamps the box
        // to the picture. Only each second pixel in both directions is compared, which is enough
        // for a star and a quarter of the work.
        const engine::Vec2 a = playtest::Session::PixelOf(box.min), b = playtest::Session::PixelOf(box.max);
        const int top = std::max(engine::ToInt(std::min(a.y, b.y)), 0);
        const int bottom = std::min(engine::ToInt(std::max(a.y, b.y)), one.height - 1);
        for (int y = top; y <= bottom; y += 2) {
            for (int x = std::max(engine::ToInt(a.x), 0); x <= std::min(engine::ToInt(b.x), one.width - 1); x += 2) {
                if (one.At(x, y) != other.At(x, y)) return true;
            }
        }
        return false;
    };
    int framesWithStars = 0;
    // Looks at frames 6, 12 and so on up to 210, which is 35 looks in 3.5 seconds.
    for (int frame = 6; frame <= 60 * 7 / 2; frame += 6) {
        session().Frames(6);
        // A page that is now seen finer is read for the first picture of a frame, and shows from the next.
        session().Capture();
        const engine::Picture shown = session().Capture();
        // Hides the stars by their alpha alone and draws again without running a frame, so that
        // any difference between the two pictures comes from the stars. The alpha goes back to 1
        // for the next look.
        stars.color.a = 0;
        const engine::Picture withoutStars = session().Capture();
        stars.color.a = 1;
        if (differ(shown, withoutStars, engine::Camera::main()->view())) ++framesWithStars;
        EXPECT_FALSE(differ(shown, withoutStars, words.rect()->worldBounds()))
            << "a star over the words after " << frame << " frames";
    }
    // Shows that the stars did play in more than 25 of the 35 looks. Without this, the check on
    // the words would also pass with no stars at all.
    EXPECT_GT(framesWithStars, 25);
}

TEST_F(GulpaMenusTest, ASaveThatTheDataFolderRefusesIsShownUntilARetryIsWrittenOrThePlayerGoesOn) {
    // Reads the record back from the file, not from memory, so it shows what was really written.
    // The record must exist, since the result is dereferenced.
    const auto storedDash = [] { return platform::LoadRecord<PlayerData>(GameData::localFilePath)->abilityLv[0]; };
    StartToMenu();
    foodBank() = 600;
    OpenAbilities(8);
    bool written = false;
    // A good save comes first, so that the file holds Dash at level 1 before any write is refused.
    GameData::SavePlayerData([&](bool isWritten) { written = isWritten; });
    session().Frames(1);
    ASSERT_TRUE(written);
    {
        RefusedWrites full(data.path(), "PlayerData.gdn");
        // The file's answer comes in the frame after the press.
        session().Script("press UseFoodBank\nwait 0.05");
        EXPECT_TRUE(Shows("Not saved"));
        // A retry that fails too must bring the dialog back, and the school behind it stays out of
        // reach meanwhile.
        session().Script("press Retry\nwait 0.5");
        EXPECT_TRUE(Shows("Not saved"));
        EXPECT_FALSE(session().CanPress("UseFoodBank"));
        EXPECT_EQ(storedDash(), 1);
        // Once writes are let through, the same retry closes the dialog and the level bought
        // earlier reaches the file.
        full.Lift();
        session().Script("press Retry\nwait 0.05");
        EXPECT_FALSE(Shows("Not saved"));
        EXPECT_EQ(storedDash(), 2);
    }

    // The map holds the level's briefing back while the dialog is open.
    StartToMenu();
    OpenMap(3);
    {
        RefusedWrites full(data.path(), "PlayerData.gdn");
        session().Press("GoToMapButton_Click");
        session().Run(10);
        EXPECT_TRUE(Shows("Not saved"));
        EXPECT_FALSE(map().levelInfoPanel->active());
    }
    session().WaitForWrites(false);
    // Keeps the next write pending, to look at the time between the press and its answer. Going on
    // without saving must not be offered then, as the outcome is still open.
    HeldWrite held(data.path(), "PlayerData.gdn");
    session().Script("press RetrySavePlayerData\nwait 0.4");
    EXPECT_FALSE(session().CanPress("ContinueWithoutSaving")) << "while the retry is under way";
    EXPECT_NE(held.Release(), "");
    // The held retry ends in a refusal, so the dialog returns and the briefing is still kept back.
    ASSERT_TRUE(session().RunUntil([&] { return Shows("Not saved"); }, 5));
    EXPECT_FALSE(map().levelInfoPanel->active());
    session().WaitForWrites(true);
    // Going on without saving releases the briefing, and the stage can then be started as usual.
    session().Script("press ContinueWithoutSaving\nuntil text \"Get ready!\" 1\npress ContinueToLevelButton_Click");
    session().WaitForScene(GameData::sceneName + GameManager::VariantOf(SceneName::GameplayScene));
}

TEST(GulpaAbilityTexts, GiveTheFiguresOfALevel) {
    using enum AbilityName;
    // The cases cover the different shapes of text: whole figures without decimals (9s, 20s),
    // fractions with one (4.6s), a percentage with a plus sign, areas named by size, and a
    // cooldown given as a word.
    const std::tuple<AbilityName, int, std::string> cases[] = {
        {Dash, 2, "Burst speed: 230%\nCooldown time: 9s"},
        {Suck, 4, "Execution time: 1.3s\nAffected area: Medium\nCooldown time: 22s"},
        {Suck, 6, "Execution time: 1.5s\nAffected area: Huge\nCooldown time: 27s"},
        {Flash, 3, "Stunning time: 4.6s\nAffected area: Small\nCooldown time: 25s"},
        {Speed, 2, "Execution time: 5.2s\nSpeed: +142%\nCooldown time: 26s"},
        {Potion, 6, "Cooldown time: Immediately"},
        {Invisible, 6, "Execution time: 20s\nCooldown time: 45s"}};
    for (const auto& [ability, level, text] : cases) EXPECT_EQ(GetAbilityPowerInfo(ability, level), text);
}

/// The names of the buttons that the open options panel marks.
std::vector<std::string> MarkedOptions() {
    // The options panel must be open. A mark is recognised by its sprite, and the names come in
    // the order in which the images are found, which the tests compare as well.
    const auto panel = FindFirst<OptionPanel>();
    std::vector<std::string> names;
    for (const auto& image : panel->object().GetAllInChildren<engine::Image>()) {
        if (image->sprite == panel->checkSprite) names.push_back(image->object().name);
    }
    return names;
}

TEST_F(GulpaMenusTest, OptionsMarkWhatIsStoredEvenWhenItIsOutOfRange) {
    const auto reopen = [this] {
        StartToMenu();
        session().Script("press Options\nwait 0.5");
    };
    reopen();
    EXPECT_THAT(MarkedOptions(), ElementsAre("Sound4", "Music4", "Pad2", "Horizontal0"));
    session().Script("press Sound1\npress Music0\npress TouchPointButton\npress SwapPages");
    reopen();
    EXPECT_THAT(MarkedOptions(), ElementsAre("Sound1", "Music0", "TouchPointButton", "SwapPages"));

    session().Script("press Pad0\npress Vertical0");
    // Written after the presses, so that these values replace the stored ones. They fall between
    // or beyond the steps of the panel: 0.6 marks the step at 0.5, while 9 and -3 mark the nearest
    // end.
    platform::Settings::SetFloat("SoundVol", 0.6F);
    platform::Settings::SetFloat("MusicVol", 9);
    platform::Settings::SetFloat("PadSize", -3);
    platform::Settings::SetInt("AbilityButtonSize", 5);
    reopen();
    EXPECT_THAT(MarkedOptions(), ElementsAre("Sound2", "Music4", "Pad0", "Vertical1"));
}

TEST_F(GulpaMenusTest, InAWindowTheOptionsShowTheirPicturesFromTheirFirstFrame) {
    StartToMenu();
    session().Capture();  // for the window that draws
    engine::Renderer window;
    // The window sees the menu begin, as it would coming from any other scene.
    const int scenes = engine::Scenes::count();
    engine::Scenes::Load(engine::Scenes::current());
    ASSERT_TRUE(session().RunUntil([&] { return engine::Scenes::count() > scenes; }, 1));
    // Draws without running the game, with a short real pause each time so that pages being read
    // can arrive. It gives up after 2,000 draws, so the caller has to check whether the condition
    // was met.
    const auto drawUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            window.Draw();
        }
    };
    window.Draw();
    drawUntil([&] { return !window.isHolding(); });
    ASSERT_FALSE(window.isHolding());
    session().Frames(1);
    window.Draw();  // What the window reads once the menu shows reaches it.

    session().Press("Options");
    // Exactly one draw lies between the press and the picture, so a card picture that arrives
    // later counts as a change.
    window.Draw();
    const engine::Picture first = window.Read();
    // The game stands still meanwhile: only pages that were still on their way can change the picture.
    int draws = 0;
    // The condition is asked before each draw, so this makes exactly 100 of them.
    drawUntil([&] { return ++draws > 100; });
    const engine::Picture settled = window.Read();
    for (const char* card : {"TouchCard", "PadCard", "HorizontalCard", "SwapCard"}) {
        SCOPED_TRACE(card);
        EXPECT_EQ(ChangesWithin(*engine::Scenes::Find(card)->Find("Picture"), first, settled), 0);
    }
}

TEST_F(StageTest, OptionsActOnThePausedStage) {
    OpenEmptySea();
    session().Script("press MenuButton\npress Options\npress Music1\npress TouchPointButton");
    // The second volume step is 0.25, and it has to reach both the game's own music and that of
    // the stage already running.
    EXPECT_EQ(GameManager::audioManager->musicAudio->volume, 0.25F);
    EXPECT_EQ(screen().sceneMusicAudio.at(0)->volume, 0.25F);
    EXPECT_EQ(Stage().controlType, ControlType::Touch);
    EXPECT_TRUE(Stage().displayTouchPoint);
    // Choosing a pad size also switches back from touch to pad control, besides scaling the pad.
    session().Press("Pad4");
    EXPECT_EQ(Stage().controlType, ControlType::Pad);
    EXPECT_FLOAT_EQ(Stage().gamePad->object().localScale().x, 1.2F);

    // Closing the options returns to the pause, so time must still stand still; only Resume sets
    // it going again.
    session().Script("press CloseOptions\nwait 1");
    EXPECT_EQ(engine::Time::scale(), 0);
    session().Script("press Resume\nwait 3");
    EXPECT_EQ(engine::Time::scale(), 1);
}

}  // namespace
}  // namespace Gulpa

#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "playtest/Session.h"
#include "playtest/TankoPlayer.h"
#include "support/Earshot.h"
#include "tanko/AlienTest.h"
#include "tanko/PocketTest.h"
#include "tanko/aliens/Dravoloth.h"
#include "tanko/aliens/DravolothParts.h"
#include "tanko/aliens/FinalBossFish.h"
#include "tanko/aliens/FinalBossSceneController.h"
#include "tanko/aliens/Haldrex.h"
#include "tanko/aliens/Krovax.h"
#include "tanko/aliens/RandomAlienSlot.h"
#include "tanko/aliens/Wobbel.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Garvoth.h"
#include "tanko/scenes/pocket/GunManager.h"
#include "tanko/scenes/pocket/PocketFishTankController.h"

namespace Tanko {
namespace {

using AlienAttackTest = AlienTest;
using engine::Scenes::FindAll;
using engine::Scenes::FindFirst;

TEST_F(AlienAttackTest, EveryKindArrivesAndIsBeatenByTapsInBothForms) {
    for (const bool upgraded : {false, true}) {
        for (int kind = 0; kind < engine::Index(EnemyName::Haldrex); ++kind) {
            SCOPED_TRACE(std::string(engine::NameOf(static_cast<EnemyName>(kind))) + (upgraded ? " upgraded" : ""));
            OpenArena(upgraded);
            constexpr int shoal = 12;
            for (int i = 0; i < shoal; ++i) PlaceFish("MediumGuppy", {static_cast<float>(i) - 6, i % 5 - 2});
            Tank().BulletLevelUp(upgraded ? 3 : 0);
            Attack({static_cast<EnemyName>(kind)});
            ASSERT_TRUE(Until([] { return Tank().currentMode == Mode::Battle; }));
            session().Frames(1);
            EXPECT_EQ(Aliens().front()->isUpgraded, upgraded);

            playtest::TankoPlayer player;
            for (int tap = 0; tap < 240 && Tank().currentMode == Mode::Battle; ++tap) player.Act(session());
            EXPECT_EQ(Tank().currentMode, Mode::Normal);
            EXPECT_GE(Tank()._Fishes->childCount(), shoal / 3);
        }
    }
}

TEST_F(AlienAttackTest, AWaveComesOneByOneHoweverFastItIsKilled) {
    OpenArena(false);
    Attack({EnemyName::Krovax, EnemyName::Krovax});
    WaitForText("MULTIPLE ALIENS SIGNATURES DETECTED");
    EXPECT_EQ(Tank().currentMode, Mode::Warning);
    ASSERT_TRUE(Until([] { return AlienCount() == 1; }));
    Aliens().front()->DiedDropItem();
    // A stray one that dies during the next announcement calls nobody.
    PlaceAlien("Thurnok", {0, 0})->DiedDropItem();
    EXPECT_EQ(Spawner().spawningEnemies.size(), 1U);
    ASSERT_TRUE(Until([] { return AlienCount() == 1; }));
    Aliens().front()->DiedDropItem();
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
    EXPECT_FALSE(Until([] { return AlienCount() > 0; }, 8));
}

TEST_F(AlienAttackTest, ClonesRestartABattleThatEndedDuringTheSplit) {
    OpenArena(true);
    const auto krovax = PlaceAlien("Krovax", {0, 0});
    const auto other = PlaceAlien("Zentrak", {4, -3});
    Shoot(*krovax, krovax->HP);
    other->ItemHold = {};
    Shoot(*other, other->HP);
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
    Wait(2);
    EXPECT_TRUE(Tank().TapsShoot());
    const auto clones = Aliens<Krovax>();
    ASSERT_EQ(clones.size(), 2U);
    Shoot(*clones[0], clones[0]->HP);
    EXPECT_EQ(Tank()._Coins->childCount(), 0);
    Shoot(*clones[1], clones[1]->HP);
    EXPECT_EQ(Tank()._Coins->childCount(), 1);
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
}

TEST_F(AlienAttackTest, GarvothPostponesTheAttackUntilHisRollFails) {
    OpenArena(false);
    const auto garvoth = Tank().AddPet(PetName::Garvoth, Vec2(0, 0)).Get<Garvoth>();
    garvoth->postponeSuccessRate = 1;
    garvoth->timeAttackPostponed = 2;
    Attack({EnemyName::Thurnok});
    WaitForText("Attack postponed by the Roar of Power!");
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
    EXPECT_FALSE(Until([] { return AlienCount() > 0; }, 10));
    garvoth->postponeSuccessRate = -1;
    EXPECT_TRUE(Until([] { return AlienCount() == 1; }));
}

TEST_F(AlienAttackTest, RandomModeBringsWhatItsSlotsShow) {
    OpenArena(false, {}, GamePlayMode::Random);
    Spawner().levelEnemies_appearRatio = {1, 0};
    Spawner().SpawnEnemies(0);
    ASSERT_TRUE(Until([] { return AlienCount() == 1; }));
    const auto slots = FindAll<RandomAlienSlot>();
    ASSERT_EQ(slots.size(), 1U);
    EXPECT_EQ(slots[0]->selectedAlien, engine::Index(Aliens().front()->alienType));
    session().Frames(1);
    Aliens().front()->DiedDropItem();

    Spawner().levelEnemies_appearRatio = {engine::epsilon, engine::epsilon};
    Spawner().SpawnEnemies(0);
    ASSERT_TRUE(Until([] { return Tank().currentMode == Mode::Warning; }));
    ASSERT_TRUE(Until([] { return Tank().currentMode == Mode::Normal; }));
    EXPECT_EQ(slots[0]->selectedAlien, slots[0]->maxSprite() - 1);
    EXPECT_EQ(AlienCount(), 0);
}

TEST_F(AlienAttackTest, TheFinalBossIsBeatenByTapsAndTheEndingPlaysUntouchedAlsoOffline) {
    OpenLevel({.tank = 4, .level = 7});
    EXPECT_EQ(FindAll<FinalBossFish>().size(), 18U);
    Script("net off");
    const auto ending = FindFirst<FinalBossSceneController>();
    playtest::TankoPlayer player;
    for (int tap = 0; tap < 1200 && !GameData::playerData->unlocked_Kavim; ++tap) player.Act(session());
    ASSERT_TRUE(GameData::playerData->unlocked_Kavim);
    EXPECT_EQ(AlienCount(), 1);
    const int rescued = GameData::playerData->records_AdventureMode_FinalBoss;
    EXPECT_GT(rescued, 0);
    EXPECT_EQ(rescued, std::ssize(FindAll<FinalBossFish>()));
    Press("Continue");
    // Drawn on another layer while they are hunted, so that the pets' own layer has to be taken.
    for (const auto& pet : FindAll<FinalBossFish>()) {
        pet->Get<engine::SpriteRenderer>()->sortingLayer = engine::SortingLayer::Default;
    }
    const Earshot heard;
    ending->StartEndScene();
    session().Run(3.1F);
    const auto& petPicture = *Tank().petPrefabs.at(0)->Get<engine::SpriteRenderer>();
    for (const auto& pet : FindAll<FinalBossFish>()) {
        const auto picture = pet->Get<engine::SpriteRenderer>();
        EXPECT_EQ(picture->sortingLayer, petPicture.sortingLayer) << "it leaves among the pets";
        EXPECT_EQ(picture->order, petPicture.order);
    }
    const auto lines = GameData::GetFinalBossDialogLines();
    constexpr int pavenaSpeaks = 12;
    for (int line = 0; line < pavenaSpeaks; ++line) WaitForText(lines.at(line).text);
    // Pavena whitens over two seconds from the first firework on, so it is partly there when it is shown.
    const auto pavena = ending->pavena->Get<engine::SpriteRenderer>();
    ASSERT_TRUE(session().RunUntil([&] { return ending->pavena->activeSelf(); }));
    EXPECT_GT(pavena->color.a, 0.3F);
    EXPECT_LT(pavena->color.a, 0.9F);
    Wait(1.2F);
    EXPECT_EQ(pavena->color, engine::Color::White());
    for (int line = pavenaSpeaks; line < std::ssize(lines); ++line) WaitForText(lines.at(line).text);
    EXPECT_THAT(heard.names, testing::Each(testing::StartsWith("_Tanko/Sound/Effects/"))) << "no music";
    session().WaitForScene("Tanko_PetSelect_Original");
    WaitForText("Kavim");
}

TEST_F(AlienAttackTest, NoPetHidesTheFinalBossTitleWhileItShows) {
    OpenLevel({.tank = 4, .level = 7});
    Object& banner = *Tank().currentLevel->Find("Banner");
    ASSERT_TRUE(banner.active());
    const engine::Bounds box = banner.rect()->worldBounds();
    const Vec2 middle = (box.min + box.max) / 2.0F;
    const Vec2 pixel = playtest::Session::PixelOf(middle);
    const auto shown = [&] { return session().Capture().At(engine::ToInt(pixel.x), engine::ToInt(pixel.y)); };
    float& seen = banner.Get<engine::Group>()->alpha;
    for (const auto& pet : FindAll<FinalBossFish>()) {
        SCOPED_TRACE(pet->object().name);
        const Vec2 home = pet->object().position();
        pet->object().SetPosition(middle);
        const engine::Color withTitle = shown();
        // Were the pet drawn over the title, the title could not change what is seen there.
        seen = 0;
        EXPECT_NE(shown(), withTitle);
        seen = 1;
        pet->object().SetPosition(home);
    }
}

TEST_F(AlienAttackTest, ATapFinishesALineAndTheLinesThatGoOnByThemselvesUntilTheReaderIsAskedAgain) {
    OpenLevel({.tank = 4, .level = 7});
    ASSERT_TRUE(Until([] { return AlienCount() == 1; }));
    Wait(0.5F);
    const auto haldrex = Aliens<Haldrex>().front();
    Shoot(*haldrex, 290);
    EXPECT_EQ(haldrex->HP, haldrex->maxHP - 1);
    haldrex->HPChanged(-haldrex->HP);
    const auto lines = GameData::GetFinalBossDialogLines();
    WaitForText(lines[0].text.substr(0, 3));
    Press("DialogPanel");
    session().Frames(3);
    EXPECT_TRUE(session().ShowsText(lines[0].text));
    Press("DialogPanel");
    session().WaitForText(lines[1].text.substr(0, 5), 0.5F);

    constexpr int kavimArrives = 7, reader = 10;
    session().WaitForText(lines[kavimArrives].text.substr(0, 6), 60);
    Press("DialogPanel");
    for (int line = kavimArrives + 1; line <= reader; ++line) {
        session().WaitForText(lines[line].text.substr(0, 6), 10);
        EXPECT_TRUE(session().ShowsText(lines[line].text)) << line;
    }
    Press("DialogPanel");
    session().WaitForText(lines[reader + 1].text.substr(0, 6), 1);
    EXPECT_FALSE(session().ShowsText(lines[reader + 1].text)) << "typed again";
}

TEST(AlienVisitTest, TheWeightsDivideTheRoll) {
    using enum EnemyName;
    for (const auto& [percent, kind] : std::vector<std::pair<float, EnemyName>>{{14.9F, Krovax},
                                                                                {15, Thurnok},
                                                                                {43.9F, Wobbel},
                                                                                {58, Quorlix},
                                                                                {95.9F, Dravoloth},
                                                                                {96, Haldrex},
                                                                                {100, Krovax}}) {
        EXPECT_EQ(EnemiesSpawner::RandomAlien_VirtualMode(percent), kind) << percent;
    }
}

using PocketAlienTest = PocketTest;

TEST_F(PocketAlienTest, ACalledAlienLeavesTwoRowsAndAGunBubble) {
    Open("Main");
    Tank().enemiesSpawner->Aliens.assign(8, Tank().enemiesSpawner->Aliens.at(engine::Index(EnemyName::Zentrak)));
    Tank().enemiesSpawner->SpawnEnemies_VirtualMode();
    Tank().enemiesSpawner->SpawnEnemies_VirtualMode();
    EXPECT_FALSE(IsUsable("CallAlien"));
    ASSERT_TRUE(session().RunUntil([] { return IsUsable("CallAlien"); }));
    ASSERT_EQ(Tank()._Enemies->childCount(), 1);
    Tank()._Enemies->Child(0).Get<Enemies>()->DiedDropItem();
    EXPECT_EQ(FindAll<Money_VirtualModeDropItem>().size(), 10U);
    EXPECT_TRUE(FindFirst<GunBubble>());
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
}

TEST_F(PocketAlienTest, EveryKindComesBackAsItWasStored) {
    const auto plain = [](EnemyName kind, int hp) { return std::make_shared<AlienData>(kind, Vec2(3, -1), hp); };
    const auto family = std::make_shared<KrovaxData>();
    family->krovaxList = {std::make_shared<KrovaxData>(Vec2(1, 1), 300, 2),
                          std::make_shared<KrovaxData>(Vec2(2, 1), 200, 2)};
    const auto haldrex = std::make_shared<HaldrexData>(Vec2(0, 0), 7000, 2);
    haldrex->miniKrovaxs = {nullptr, plain(EnemyName::MiniKrovax, 250)};
    const auto dravoloth = std::make_shared<DravolothData>(Vec2(0, 0), 4000, 100, true);
    dravoloth->head1 = dravoloth->head2 = plain(EnemyName::Other, 0);
    dravoloth->bodyParts.assign(3, plain(EnemyName::Other, 0));
    dravoloth->separatedHead = plain(EnemyName::Other, 450);
    const AlienDataList stored{family,
                               std::make_shared<ThurnokData>(Vec2(0, 0), 2500, 700),
                               plain(EnemyName::Wobbel, 900),
                               plain(EnemyName::Zentrak, 800),
                               plain(EnemyName::Vandrel, 700),
                               std::make_shared<QuorlixData>(Vec2(0, 0), 3000, 0, false, 2, 0),
                               dravoloth,
                               haldrex};
    Save().tankData.aliens = stored;
    Open("Main");
    Wait(0.2F);
    EXPECT_TRUE(Tank().TapsShoot());

    const AlienDataList again = Tank().enemiesSpawner->GetAlienData().value();
    ASSERT_EQ(again.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(again[i]->type, stored[i]->type);
        EXPECT_EQ(again[i]->hp, stored[i]->hp) << i;
    }
    EXPECT_EQ(dynamic_cast<KrovaxData&>(*again[0]).krovaxList.at(1)->hp, 200);
    EXPECT_EQ(dynamic_cast<ThurnokData&>(*again[1]).activeSkillCount, 700);
    EXPECT_FALSE(dynamic_cast<QuorlixData&>(*again[5]).attackMode);
    const auto& centipede = dynamic_cast<DravolothData&>(*again[6]);
    EXPECT_TRUE(centipede.currentHead);
    EXPECT_EQ(centipede.bodyParts.size(), 3U);
    EXPECT_EQ(centipede.separatedHead->hp, 450);
    EXPECT_EQ(dynamic_cast<HaldrexData&>(*again[7]).miniKrovaxs.at(1)->hp, 250);
    Wait(20);  // They fight on as they were; the session fails on any exception.
}

TEST_F(PocketAlienTest, AStoredListWithoutAliensStartsNoBattle) {
    Save().tankData.aliens = AlienDataList{nullptr, std::make_shared<AlienData>(EnemyName::Other)};
    Open("Main");
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
}

}  // namespace
}  // namespace Tanko

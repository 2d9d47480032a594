#pragma once

#include "engine/core/Enum.h"

// Saves store these by number, and levels and scenes name them, so neither order nor spelling may change.
namespace Tanko {

/// Virtual is the pocket-fish tank.
ENGINE_ENUM(GamePlayMode, Adventure, Random, Collect, Time, Virtual);

/// A tank's fight state.
ENGINE_ENUM(Mode, Normal, Battle, Warning);

/// The four after Kavim are the bonus pets.
ENGINE_ENUM(PetName, Borrim, Quessa, Davlo, Melbin, Kettu, Ornak, Luppa, Tessik, Folgar, Hemrick, Pavena, Dorbel,
            Yostik, Harro, Pertwick, Corva, Zidel, Movrik, Lurenna, Kavim, Sollen, Garvoth, Mippet, Ebrun);

/// The three after Haldrex are minions that other aliens spawn.
ENGINE_ENUM(EnemyName, Krovax, Thurnok, Wobbel, Zentrak, Quorlix, Vandrel, Dravoloth, Haldrex, MiniKrovax, MiniSquidRed,
            MiniSquidBlue, Other);

ENGINE_ENUM(FishName, Guppy, Carnivore, Glintmaw, Chompette, Shellgnash, Breeder, Megamaw, Other);

ENGINE_ENUM(FoodType, Other, Lv1, Lv2, Lv3, SuperFood, StarPotion);

ENGINE_ENUM(MoneyType, Silver, Gold, Star, Pearl, Diamond, Beetle, Treasure, Bomb, Beetle_VirtualMode);

/// The mood of a pocket fish.
ENGINE_ENUM(FishStatus, Bad, Bored, Normal, Good, Happy);

ENGINE_ENUM(SceneName, BonusRound, GamePlay, Gameplay_FinalBoss, GamePlay_RandomMode, HallOfFame, Loading, MainMenu,
            PetSelect, StartScene, PocketFish_Main, PocketFish_FishStore, PocketFish_FishCollection,
            PocketFish_AreaSetup);

/// Physics layer numbers.
ENGINE_ENUM(LayerName, GuppyZone = 1, CarnivoreZone = 2, Food = 8, Enemies = 10, Pet = 11, Money = 12,
            ShootingZone = 13, Wall = 14, Pet_FishTouchable = 15, Fish_Megamaw = 24, Fish_Carnivore = 25,
            Fish_SmallGuppy = 26, Fish_Chompette = 27, Fish_Normal = 28, AttractZone = 29, Money_Food = 30,
            ClickablePet = 31);

}  // namespace Tanko

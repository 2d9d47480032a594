#pragma once

#include "engine/core/Enum.h"

// Saves store these by number, and levels and scenes name them, so neither order nor spelling may change.
namespace Gulpa {

ENGINE_ENUM(GameplayMode, NewGameMode);

/// In an alert or boss rule, PlayableFish means "no fish".
ENGINE_ENUM(FishName, PlayableFish, BrineShrimp, Sardine, ButterflyFish, SurgeonFish, ParrotFish, Snapper, Grouper,
            Tuna, Barracuda, Marlin, Shark, Orca, PufferFish, PoisonFish, JellyFish, MoonFish, BossFish);

ENGINE_ENUM(PlayableFishName, AngleFish, LionFish, Angler, JohnDory, Orca);

ENGINE_ENUM(AbilityName, Dash, Suck, Flash, Speed, Potion, Fury, Shield, Invisible);

ENGINE_ENUM(SwimType, Random, Horizontal, Alert);

ENGINE_ENUM(BubbleName, StarBubble);

ENGINE_ENUM(StageMode, NormalStage, BonusStage, BossStage);

ENGINE_ENUM(ControlType, Touch, Pad);

ENGINE_ENUM(SceneName, LoadingScene, MainMenu, NewGameMap, GameplayScene, StartScene, AbilityScene);

/// Contact tags, compared by name.
ENGINE_ENUM(TagName, Fish, FishMouth, FishTail, FishDetector, Fish_PufferFish, FishDetector_PufferFish, FlashArea, Item,
            StarBubble, AdsBubble, Bomb, Panel);

/// The names are the keys of Gulpa's stored settings.
ENGINE_ENUM(PlayerPrefsVal, MusicVol, SoundVol, ControlType, PadSize, AbilityButtonSize, AbilityButtonDisplayType,
            DisplayTouchPoint, ShowChangeControlTypeInstructionPanel);

}  // namespace Gulpa

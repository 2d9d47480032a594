#pragma once

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/ui/Widgets.h"
#include "support/AppTest.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/hud/InstructionsPanel.h"
#include "tanko/level/shop/ShopItemButton.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace Tanko {

/// Which level to open, and with whom. The first level of all has no aliens.
struct LevelChoice {
    int tank = 1;
    int level = 1;
    std::vector<PetName> pets;
    bool upgraded = false;  ///< For every pet.
    GamePlayMode mode = GamePlayMode::Adventure;
    bool closeTutorial = true;
};

/// Opens a real tank level in the real app.
class TankTest : public AppTest {
protected:
    /// Returns once the starting fish have dropped in, unless a tutorial holds them. It may be called again.
    void OpenLevel(const LevelChoice& choice = {}) {
        if (!std::exchange(started_, true)) {
            Start();
            ASSERT_TRUE(session().RunUntil([&] { return engine::Scenes::current() != options.firstScene; }));
        }
        GameData::ChangeGameplayMode(choice.mode);
        GameData::ChangeCurrentTankLevel(choice.tank, choice.level);
        GameData::selectedPets = choice.pets;
        GameData::playerData->upgradePet.fill(choice.upgraded);
        session().LoadScene(GamePlayHelper::IsBossLevel()         ? "Tanko_Gameplay_FinalBoss_Original"
                            : choice.mode == GamePlayMode::Random ? "Tanko_GamePlay_RandomMode_Original"
                                                                  : "Tanko_GamePlay_Original");
        const auto tutorial = engine::Scenes::FindFirst<InstructionsPanel>();
        if (tutorial && choice.closeTutorial) tutorial->_Close();
        Wait(1.1F);
    }

    /// Removes the fish, pellets and valuables, without ending the game.
    void ClearTank() {
        const GamePlayController& tank = Tank();
        for (const auto& container :
             {tank._Fishes, tank._DeadFishes, tank._Foods, tank._KettuFoods, tank._Coins, tank._SpecialMoney}) {
            container->DestroyChildren();
        }
        session().Frames(1);
    }

    /// The fish has had its first frame when this returns.
    Ref<Fish> PlaceFish(const std::string& name, Vec2 position) {
        const auto fish = Tank().AddFish(Template::Load("_Tanko/Templates/Fish/" + name), position).Get<Fish>();
        session().Frames(1);
        return fish;
    }

    static Object& PlaceItem(const std::string& name, Vec2 position, Ref<Object> container) {
        return Instantiate(Template::Load("_Tanko/Templates/Items/" + name), position, container);
    }

    static Ref<ShopItemButton> ShopItem(int slot) { return Tank().shopItemManager->shopItemButtons.at(slot); }

    void Wait(float seconds) { session().Run(seconds); }
    void WaitForText(std::string_view text) { session().WaitForText(text); }
    void TapAt(Vec2 worldPoint) { session().TapWorld(worldPoint); }
    void Press(std::string_view name) { session().Press(name); }
    void Script(std::string_view steps) { session().Script(steps); }

private:
    bool started_ = false;
};

}  // namespace Tanko

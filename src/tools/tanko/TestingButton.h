#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "tools/ButtonBar.h"

namespace Tanko {

class MainMenuController;

/// Tanko's bar of developer buttons: progress cheats in the menu; speed, aliens, fish and money in a tank.
class TestingButton : public Tools::ButtonBar {
public:
    engine::Ref<MainMenuController> mainMenuController;

    static void Describe(engine::Schema<TestingButton>& schema);

    void _SelectLevel();
    void _ModifyParameter();

    // Each of these saves.
    void _ResetPlayerData();
    void _UnlockPet();
    void _UnlockBonusPet();
    void _UnlockKavim();
    void _ResetUnlockPet();
    /// All but Kavim.
    void _UpgradeAllPet();
    void _UpgradeKavim();
    void _ResetUpgradePet();
    void _ChangeShellsValue(int shells);
    void _ResetShellsValue();

    // These need a running tank.
    void _StartSpawnAlien();
    void _AddEnemy(int enemyIndex);
    void _ChangeAlienLv(engine::Ref<engine::Object> buttonText);
    void _AddFish(const std::string& fishTemplate);
    void _MoneyButton(int money);

protected:
    void OnCreate() override;
    void SetSpeed(int button) override;

private:
    void RefreshShells() const;
};

/// Writes the fish count, the level's time and every alien's health over a tank, while the developer tools are on.
class TestingGameplayPerformance : public engine::Component {
public:
    engine::Template linePrefab;

    static void Describe(engine::Schema<TestingGameplayPerformance>& schema);

    /// Marks a world height across the tank.
    void DrawLine(float y);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    engine::Subscription guideLines_;
};

}  // namespace Tanko

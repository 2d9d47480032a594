#pragma once

#include "data/tanko/TankData.h"
#include "engine/physics/Body.h"
#include "tanko/TankTest.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnemiesSpawner.h"

namespace Tanko {

/// A real level with no attacks of its own, and nothing in it but what the test puts there.
class AlienTest : public TankTest {
protected:
    /// Aliens are upgraded from the fifth tank on.
    void OpenArena(bool upgraded, std::vector<PetName> pets = {}, GamePlayMode mode = GamePlayMode::Adventure) {
        OpenLevel({.tank = upgraded ? 5 : 1, .level = 3, .pets = std::move(pets), .mode = mode});
        Spawner().SpawnEnemies(engine::endless);
        Spawner().timeDeplay = engine::endless;
        Spawner().showInstructionsPanel = false;
        ClearTank();
    }

    static EnemiesSpawner& Spawner() { return *Tank().enemiesSpawner; }

    static void Attack(std::vector<EnemyName> wave) {
        Spawner().levelEnemies = {std::move(wave)};
        Spawner().SpawnEnemies(0);
    }

    /// It has had its first frame when this returns.
    template <class Kind = Enemies>
    Ref<Kind> PlaceAlien(const std::string& name, Vec2 position, std::shared_ptr<AlienData> record = {}) {
        Object& alien = Instantiate(Template::Load("_Tanko/Templates/Aliens/" + name), position, Tank()._Enemies);
        alien.Get<Enemies>()->SetAlienData(std::move(record));
        Spawner().ChangeWobbelSetting();
        session().Frames(1);
        return alien.Get<Kind>();
    }

    Ref<Fish> PlaceStillFish(Vec2 position, const std::string& name = "MediumGuppy") {
        const auto fish = PlaceFish(name, position);
        fish->speed = 0;
        return fish;
    }

    template <class Kind = Enemies>
    static std::vector<Ref<Kind>> Aliens() {
        return Tank()._Enemies->GetAllInChildren<Kind>();
    }
    static int AlienCount() { return Tank()._Enemies->childCount(); }
    static bool Shoot(Enemies& alien, int damage) { return alien.DeplayWhenBeShoot(alien.position(), damage, 0); }
    bool Until(const std::function<bool()>& done, float seconds = 15) { return session().RunUntil(done, seconds); }
};

}  // namespace Tanko

#pragma once

#include "TankTest.h"
#include "engine/physics/Body.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/Pet_Fish.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Targets.h"

namespace Tanko {

/// An empty tank in which no attack comes by itself, and the means to stage things in it.
class PetTest : public TankTest {
protected:
    static constexpr int alienHealth = 100000;

    void OpenEmptyTank(bool upgraded) {
        OpenLevel({.upgraded = upgraded});
        ClearTank();
    }

    /// The pet has had its first frame when this returns.
    template <class Pet = Pet_Fish>
    Ref<Pet> PlacePet(PetName name, Vec2 position = {0, 0}) {
        const auto pet = Tank().AddPet(name, position).Get<Pet>();
        session().Frames(1);
        return pet;
    }

    /// A fish that stays where it is and drops nothing by itself.
    Ref<Fish> PlaceStillFish(const std::string& name, Vec2 position) {
        const auto fish = PlaceFish(name, position);
        fish->speed = 0;
        fish->currentSpawnItemTime = engine::endless;
        return fish;
    }

    /// Starts a battle with an alien that stays where it is and eats nothing. A walker still shoots.
    Ref<Enemies> PlaceAlien(const std::string& name, Vec2 position) {
        Tank().currentMode = Mode::Battle;
        const auto alien =
            Instantiate(Template::Load("_Tanko/Templates/Aliens/" + name), position, Tank()._Enemies).Get<Enemies>();
        alien->speed = 0;
        alien->maxHP = alienHealth;
        if (!Targets::IsWalker(alien->object())) alien->delayEatingDuration = engine::endless;
        session().Frames(1);
        return alien;
    }

    static void EndBattle() {
        Tank()._Enemies->DestroyChildren();
        Tank().currentMode = Mode::Normal;
    }

    /// What the alien loses to the next hit; 0 when none comes.
    int NextHit(Ref<Enemies> alien, float seconds = 15) {
        const int before = alien->HP;
        Within(seconds, [&] { return alien->HP < before; });
        return before - alien->HP;
    }

    bool Within(float seconds, const std::function<bool()>& condition) {
        return session().RunUntil(condition, seconds);
    }

    /// The kinds of the valuables that come into the container in that time. They are taken out as they come.
    std::vector<MoneyType> DropsWithin(float seconds, Ref<Object> container = Tank()._Coins) {
        std::vector<MoneyType> drops;
        Within(seconds, [&] {
            for (const auto& item : container->children()) {
                drops.push_back(item->Get<Money>()->type);
                item->SetParent({});
                item->Destroy();
            }
            return false;
        });
        return drops;
    }

    /// The pet's tuning as its template has it.
    template <class Pet>
    static const Pet& Tuning(const Ref<Pet>& pet) {
        return *Tank().petPrefabs.at(engine::Index(pet->petName))->template Get<Pet>();
    }
};

}  // namespace Tanko

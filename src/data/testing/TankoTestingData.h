/*
 * Declares Tanko's override tables and the store that owns them, together with the captured log it
 * inherits. Each table is a list of floats, and an empty one stands for no override. Setters for
 * such lists pass the table by reference to Store, which replaces it and saves the record; the
 * collect goals and the final boss number have other types and save by themselves.
 */
#pragma once

#include <array>

#include "data/tanko/Enums.h"
#include "data/testing/DebugLog.h"
#include "data/testing/Parameters.h"

namespace Tanko::Testing {

/// The kinds to collect and their counts, or empty.
using CollectGoal = std::vector<std::vector<int>>;

/// Tanko's override tables, as they are stored.
struct TestingParameter {
    static constexpr std::string_view typeName = "Tanko.Testing.TestingParameter";
    // Sizes the price and reward tables and also the rows that the collect goals grow to.
    // GetParameter(tank, level) relies on the first two being equal.
    static constexpr int tankRows = 15;
    static constexpr int levelsPerTank = 5;

    // Indexed by PetName, so the order of that enum decides which pet a stored list belongs to. A
    // pet whose index is 24 or more makes at throw.
    std::array<Parameters, 24> petParameter;
    // Indexed by EnemyName. Krovax's place also serves the Krovax levels other than 1 and 2.
    std::array<Parameters, 15> alienParameter;
    // Used for Krovax at level 2.
    Parameters krovaxParameter_f1;
    // Used for Krovax at level 1.
    Parameters krovaxParameter_f2;
    Parameters dravolothSeparatedHead;
    Parameters energyBallParameter;
    Parameters energyBallLv2Parameter;
    Parameters missileParameter;
    Parameters pizzaParameter;
    Parameters bulletParameter;
    Parameters bombAttackAlienParameter;
    Parameters ballParameter;
    Parameters dravolothSkillEffectParameter;
    // Place 0 belongs to tank 1; within it, place 0 is the price for level 1.
    std::array<Parameters, tankRows> eggPrice;
    std::array<Parameters, tankRows> adsRewardMoney;
    // Empty until the first goal is set, and rows for tanks without goals may stay empty, so check
    // both sizes before indexing.
    std::vector<std::vector<CollectGoal>> collectModeItemQuanlity;  ///< By tank and level.
    int adsRewardMoney_FinalBoss = -1;                              ///< Negative when unset.

    void Describe(platform::Archive& archive);
};

/// Tanko's testing store. Getters give an empty array when nothing is stored; setters save. Tanks and levels count
/// from 1.
class TestingData : public LogCapture<TestingDebugLog> {
public:
    // Open to direct changes, but these reach the file only when something saves afterwards.
    TestingParameter parameters;

    TestingData();

    // The reference points into the parameters, so a later set or reset changes what it shows.
    // Copy the list to keep the old values.
    const Parameters& GetParameter(PetName petName) const;
    void SetParameter(PetName petName, Parameters newParameter);
    const Parameters& GetParameter(EnemyName alienName) const;
    void SetParameter(EnemyName alienName, Parameters newParameter);
    // Accepts any level, as numbers besides 1 and 2 fall back to Krovax's place in the enemy
    // table.
    const Parameters& GetParameter_Krovax(int level) const;
    void SetParameter_Krovax(int level, Parameters newParameter);

    const Parameters& GetParameter_DravolothSeparatedHead() const { return parameters.dravolothSeparatedHead; }
    const Parameters& GetParameter_EnergyBall() const { return parameters.energyBallParameter; }
    const Parameters& GetParameter_EnergyBallLv2() const { return parameters.energyBallLv2Parameter; }
    const Parameters& GetParameter_Missile() const { return parameters.missileParameter; }
    const Parameters& GetParameter_Pizza() const { return parameters.pizzaParameter; }
    const Parameters& GetParameter_Bullet() const { return parameters.bulletParameter; }
    const Parameters& GetParameter_BombAttackAlien() const { return parameters.bombAttackAlienParameter; }
    const Parameters& GetParameter_Ball() const { return parameters.ballParameter; }
    const Parameters& GetParameter_DravolothSkillEffect() const { return parameters.dravolothSkillEffectParameter; }

    // This setter and those below take the list by value and move it into place, so a caller can
    // hand over a temporary without a copy.
    void SetParameter_DravolothSeparatedHead(Parameters v) { Store(parameters.dravolothSeparatedHead, std::move(v)); }
    void SetParameter_EnergyBall(Parameters v) { Store(parameters.energyBallParameter, std::move(v)); }
    void SetParameter_EnergyBallLv2(Parameters v) { Store(parameters.energyBallLv2Parameter, std::move(v)); }
    void SetParameter_Missile(Parameters v) { Store(parameters.missileParameter, std::move(v)); }
    void SetParameter_Pizza(Parameters v) { Store(parameters.pizzaParameter, std::move(v)); }
    void SetParameter_Bullet(Parameters v) { Store(parameters.bulletParameter, std::move(v)); }
    void SetParameter_BombAttackAlien(Parameters v) { Store(parameters.bombAttackAlienParameter, std::move(v)); }
    void SetParameter_Ball(Parameters v) { Store(parameters.ballParameter, std::move(v)); }
    void SetParameter_DravolothSkillEffect(Parameters v) {
        Store(parameters.dravolothSkillEffectParameter, std::move(v));
    }

    // Throws for a tank outside 1 to 15, unlike GetParameter(tank, level), which returns an empty
    // list.
    const Parameters& GetParameter_EggPrice(int tank) const { return parameters.eggPrice.at(tank - 1); }
    void SetParameter_EggPrice(int tank, Parameters v) { Store(parameters.eggPrice.at(tank - 1), std::move(v)); }
    const Parameters& GetParameter_AdsRewardMoney(int tank) const { return parameters.adsRewardMoney.at(tank - 1); }
    void SetParameter_AdsRewardMoney(int tank, Parameters v) {
        Store(parameters.adsRewardMoney.at(tank - 1), std::move(v));
    }
    /// The level's egg price and ad reward.
    std::vector<int> GetParameter(int tank, int level) const;

    // Returned by value, because an absent goal is answered with a new empty one that has no place
    // in the tables.
    CollectGoal GetParameter_CollectModeItemQuanlity(int tank, int level) const;
    void SetParameter_CollectModeItemQuanlity(int tank, int level, CollectGoal newParameter);
    // Gives -1 until a number is set, so check the sign before using it.
    int GetParameter_FinalBossLevel() const { return parameters.adsRewardMoney_FinalBoss; }
    void SetParameter_FinalBossLevel(int newParameter);

    void SaveTestingData();
    // Leaves the parameters in memory as they are; ResetParameter clears both.
    void DeleteTestingData();
    void ResetParameter();

private:
    // The entry must be a part of this store's own parameters, since those are what gets saved.
    void Store(Parameters& entry, Parameters value);
};

}  // namespace Tanko::Testing

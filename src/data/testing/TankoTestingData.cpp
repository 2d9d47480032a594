/*
 * Loads Tanko's override tables from one record and serves them by pet, enemy, tank or level.
 * Changes are made in place in the parameters and then the whole record is saved. Lookups that
 * take both a tank and a level answer with an empty result when the numbers are out of range,
 * while the lookups by a single index throw.
 */
#include "data/testing/TankoTestingData.h"

#include "engine/core/Math.h"
#include "platform/records/RecordFile.h"

namespace Tanko::Testing {
namespace {

constexpr const char* parameterFile = "/TankoTemp.tsn";

template <class Tables>
auto& KrovaxEntry(Tables& tables, int level) {
    if (level == 2) return tables.krovaxParameter_f1;
    if (level == 1) return tables.krovaxParameter_f2;
    return tables.alienParameter[engine::Index(EnemyName::Krovax)];
}

// Checks a number that counts from 1: a list of five holds 1 to 5, but neither 0 nor 6.
template <class List>
bool Holds(const List& list, int number) {
    return number >= 1 && number <= std::ssize(list);
}

}  // namespace

void TestingParameter::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, petParameter, alienParameter, krovaxParameter_f1, krovaxParameter_f2,
                    dravolothSeparatedHead, energyBallParameter, energyBallLv2Parameter, missileParameter,
                    pizzaParameter, bulletParameter, bombAttackAlienParameter, ballParameter,
                    dravolothSkillEffectParameter, eggPrice, adsRewardMoney, collectModeItemQuanlity,
                    adsRewardMoney_FinalBoss);
}

TestingData::TestingData() : LogCapture("/TankoDebugLog.tsn") {
    if (const auto stored = platform::LoadRecord<TestingParameter>(parameterFile)) parameters = *stored;
}

const Parameters& TestingData::GetParameter(PetName petName) const {
    return parameters.petParameter.at(engine::Index(petName));
}

void TestingData::SetParameter(PetName petName, Parameters newParameter) {
    Store(parameters.petParameter.at(engine::Index(petName)), std::move(newParameter));
}

const Parameters& TestingData::GetParameter(EnemyName alienName) const {
    return parameters.alienParameter.at(engine::Index(alienName));
}

void TestingData::SetParameter(EnemyName alienName, Parameters newParameter) {
    Store(parameters.alienParameter.at(engine::Index(alienName)), std::move(newParameter));
}

const Parameters& TestingData::GetParameter_Krovax(int level) const { return KrovaxEntry(parameters, level); }

void TestingData::SetParameter_Krovax(int level, Parameters newParameter) {
    Store(KrovaxEntry(parameters, level), std::move(newParameter));
}

std::vector<int> TestingData::GetParameter(int tank, int level) const {
    // One check of the tank serves both tables, as both have tankRows places. It keeps the at
    // calls in the two getters below from throwing.
    if (!Holds(parameters.eggPrice, tank)) return {};
    const Parameters& prices = GetParameter_EggPrice(tank);
    const Parameters& rewards = GetParameter_AdsRewardMoney(tank);
    // Both lists must reach the level, so the result has two numbers or none. With prices {100,
    // 200} and rewards {10}, level 1 gives {100, 10} and level 2 gives nothing.
    if (!Holds(prices, level) || !Holds(rewards, level)) return {};
    return {engine::ToInt(prices[level - 1]), engine::ToInt(rewards[level - 1])};
}

CollectGoal TestingData::GetParameter_CollectModeItemQuanlity(int tank, int level) const {
    const auto& goals = parameters.collectModeItemQuanlity;
    // The tank is checked first, since goals[tank - 1] may be read only once that row is known to
    // exist.
    return Holds(goals, tank) && Holds(goals[tank - 1], level) ? goals[tank - 1][level - 1] : CollectGoal();
}

void TestingData::SetParameter_CollectModeItemQuanlity(int tank, int level, CollectGoal newParameter) {
    auto& goals = parameters.collectModeItemQuanlity;
    // The outer list starts empty, so it is brought to its full 15 rows, and the chosen row to 5
    // levels, before the goal is placed. Goals already within those sizes are kept. Tank 3, level
    // 2 lands in goals[2][1].
    goals.resize(TestingParameter::tankRows);
    goals.at(tank - 1).resize(TestingParameter::levelsPerTank);
    goals.at(tank - 1).at(level - 1) = std::move(newParameter);
    SaveTestingData();
}

void TestingData::SetParameter_FinalBossLevel(int newParameter) {
    parameters.adsRewardMoney_FinalBoss = newParameter;
    SaveTestingData();
}

void TestingData::SaveTestingData() { platform::SaveRecord(parameterFile, parameters); }

void TestingData::DeleteTestingData() { platform::Files::Delete(parameterFile); }

// The fresh parameters are not written, so with no later save the next start finds no record and
// uses defaults as well.
void TestingData::ResetParameter() {
    DeleteTestingData();
    parameters = {};
}

void TestingData::Store(Parameters& entry, Parameters value) {
    entry = std::move(value);
    SaveTestingData();
}

}  // namespace Tanko::Testing

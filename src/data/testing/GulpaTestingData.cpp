/*
 * Loads Gulpa's override tables and test level from two separate records, and writes them back as
 * they are changed. The constructor reads both, then fills gaps in memory. Setters for the tables
 * go through Store, which saves the whole parameter record; the level has its own save. Resetting
 * deletes the record and rebuilds the defaults in memory, so a file appears again at the next
 * save.
 */
#include "data/testing/GulpaTestingData.h"

#include "data/Repair.h"
#include "data/gulpa/GameManager.h"
#include "platform/records/RecordFile.h"

namespace Gulpa::Testing {

using engine::Index;

namespace {

constexpr const char* parameterFile = "/temp.tsn";
constexpr const char* levelFile = "/tempLv.tsn";
constexpr std::size_t adsBubbleEntries = 4;

}  // namespace

// Runs after loading and after a reset, and also sets the static GameManager::enableAds, so it
// reaches beyond this object.
void TestingParameter::ModifyDataChanges() {
    Parameters& settings = gameplaySettingParameter;
    // An empty list grows to three zeros, which makes the ads entry 0 and turns ads off below.
    if (settings.empty()) settings.resize(Setting::enableAds + 1);
    // An empty list is left empty, as that means nothing is stored. A shorter one is padded with
    // zeros and ends in 1: {5, 2} becomes {5, 2, 0, 1}.
    if (!adsBubbleParameter.empty() && adsBubbleParameter.size() < adsBubbleEntries) {
        adsBubbleParameter.resize(adsBubbleEntries);
        adsBubbleParameter.back() = 1;
    }
    // A list of one or two entries has no ads setting and leaves ads on. From three entries up,
    // the value must be above 0.
    GameManager::enableAds = settings.size() <= Setting::enableAds || settings[Setting::enableAds] > 0;
}

void TestingParameter::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, gameplaySettingParameter, fishParameter, playableFishParameter, fishParameter_floatList,
                    fishSchoolParameter, playableFishParameter_floatList, abilityParameter_floatList, bombParameter,
                    bubbleParameter, jellyFishParameter, mermaidParameter, adsBubbleParameter);
}

TestingData::TestingData() : LogCapture(debugLogFile), testingLevel(platform::LoadRecord<LevelData>(levelFile)) {
    if (const auto stored = platform::LoadRecord<TestingParameter>(parameterFile)) parameters = *stored;
    parameters.ModifyDataChanges();
    // The level must exist before the next line uses it, since there may be no stored record.
    MakeIfAbsent(testingLevel);
    testingLevel->ModifyDataChanges();
}

// The entry is a reference into the parameters, so the move changes the table in place before the
// save writes it out. Both arguments must have the same type for Entry to be deduced.
template <class Entry>
void TestingData::Store(Entry& entry, Entry value) {
    entry = std::move(value);
    SaveTestingData();
}

void TestingData::SetGameplaySettingParameter(Parameters newParameter) {
    Store(parameters.gameplaySettingParameter, std::move(newParameter));
}

const ParameterRows& TestingData::GetFishParameter(FishName fishName) const {
    // Reads the list with a place per fish, not the older fishParameter rows. The at call throws
    // for an index of 30 or more.
    return parameters.fishParameter_floatList.at(Index(fishName));
}

void TestingData::SetFishParameter(ParameterRows newParameter, FishName fishName) {
    Store(parameters.fishParameter_floatList.at(Index(fishName)), std::move(newParameter));
}

const ParameterRows& TestingData::GetFishSchoolParameter(FishName fishName) const {
    return parameters.fishSchoolParameter.at(Index(fishName));
}

void TestingData::SetFishSchoolParameter(ParameterRows newParameter, FishName fishName) {
    Store(parameters.fishSchoolParameter.at(Index(fishName)), std::move(newParameter));
}

const ParameterRows& TestingData::GetPlayableFishParameter(PlayableFishName fishName) const {
    return parameters.playableFishParameter_floatList.at(Index(fishName));
}

void TestingData::SetPlayableFishParameter(ParameterRows newParameter, PlayableFishName fishName) {
    Store(parameters.playableFishParameter_floatList.at(Index(fishName)), std::move(newParameter));
}

const ParameterRows& TestingData::GetAbilityParameter(AbilityName abilityName) const {
    return parameters.abilityParameter_floatList.at(Index(abilityName));
}

void TestingData::SetAbilityParameter(ParameterRows newParameter, AbilityName abilityName) {
    Store(parameters.abilityParameter_floatList.at(Index(abilityName)), std::move(newParameter));
}

void TestingData::SetBombParameter(Parameters newParameter, int bombLv) {
    // Bomb levels run from 1 to 3 and map to places 0 to 2. Level 0 turns into a huge unsigned
    // index, so at throws and nothing is saved.
    Store(parameters.bombParameter.at(bombLv - 1), std::move(newParameter));
}

const Parameters& TestingData::GetBubbleParameter(BubbleName bubbleName) const {
    return parameters.bubbleParameter.at(Index(bubbleName));
}

void TestingData::SetBubbleParameter(Parameters newParameter, BubbleName bubbleName) {
    Store(parameters.bubbleParameter.at(Index(bubbleName)), std::move(newParameter));
}

void TestingData::SetJellyFishParameter(Parameters newParameter) {
    Store(parameters.jellyFishParameter, std::move(newParameter));
}

void TestingData::SetMermaidParameter(Parameters newParameter) {
    Store(parameters.mermaidParameter, std::move(newParameter));
}

void TestingData::SetAdsBubbleParameter(Parameters newParameter) {
    Store(parameters.adsBubbleParameter, std::move(newParameter));
}

// The pointer must not be null, because the save that follows dereferences it. The level is shared
// with the caller, whose later edits show here but reach the file at the next save.
void TestingData::SetTestingLevel(std::shared_ptr<LevelData> data) {
    testingLevel = std::move(data);
    SaveTestingLevel();
}

void TestingData::SaveTestingData() { platform::SaveRecord(parameterFile, parameters); }

void TestingData::SaveTestingLevel() { platform::SaveRecord(levelFile, *testingLevel); }

// Removes the file alone. The parameters in memory stay in use, and the next setter writes them
// all out again.
void TestingData::DeleteParameter() { platform::Files::Delete(parameterFile); }

void TestingData::DeleteTestingLevel() { platform::Files::Delete(levelFile); }

void TestingData::ResetParameter() {
    DeleteParameter();
    parameters = {};
    parameters.ModifyDataChanges();
}

void TestingData::ResetTestingLevel() {
    DeleteTestingLevel();
    // A new object is made instead of clearing the old one, so whoever still holds the former
    // level keeps it unchanged.
    testingLevel = std::make_shared<LevelData>();
    testingLevel->ModifyDataChanges();
}

}  // namespace Gulpa::Testing

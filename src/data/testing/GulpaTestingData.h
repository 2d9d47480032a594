#pragma once

#include "data/gulpa/LevelData.h"
#include "data/testing/DebugLog.h"
#include "data/testing/Parameters.h"

namespace Gulpa::Testing {

/// Places in the gameplay settings, which may be shorter than `count`.
namespace Setting {
inline constexpr std::size_t unlockedLevel = 0;
inline constexpr std::size_t showDetectors = 1;
inline constexpr std::size_t enableAds = 2;
inline constexpr std::size_t firstAbilityLevel = 3;
inline constexpr std::size_t foodBank = 11;
inline constexpr std::size_t artSet = 12;  ///< -1 leaves it to the configuration; above 0 is the temporary set.
inline constexpr std::size_t count = 13;
}  // namespace Setting

/// Gulpa's override tables, as they are stored.
struct TestingParameter {
    static constexpr std::string_view typeName = "Gulpa.Testing.TestingParameter";

    Parameters gameplaySettingParameter;
    ParameterRows fishParameter;          ///< Only in stored records.
    ParameterRows playableFishParameter;  ///< Only in stored records.
    std::array<ParameterRows, 30> fishParameter_floatList;
    std::array<ParameterRows, 30> fishSchoolParameter;
    std::array<ParameterRows, 10> playableFishParameter_floatList;
    std::array<ParameterRows, 8> abilityParameter_floatList;
    std::array<Parameters, 3> bombParameter;
    std::array<Parameters, 10> bubbleParameter;
    Parameters jellyFishParameter;
    Parameters mermaidParameter;
    Parameters adsBubbleParameter;

    /// Fills what an older record lacks, and switches ads on or off as the settings say.
    void ModifyDataChanges();

    void Describe(platform::Archive& archive);
};

/// Gulpa's testing store. Getters give an empty array when nothing is stored; setters save.
class TestingData : public LogCapture<TestingDebugLog> {
public:
    static constexpr const char* debugLogFile = "/DebugLog.tsn";

    TestingParameter parameters;
    std::shared_ptr<LevelData> testingLevel;
    bool localConfig = false;      ///< The configuration did not come from the cloud.
    bool localPlayerData = false;  ///< The local save is ahead of the cloud's.

    TestingData();

    const Parameters& GetGameplaySettingParameter() const { return parameters.gameplaySettingParameter; }
    void SetGameplaySettingParameter(Parameters newParameter);
    const ParameterRows& GetFishParameter(FishName fishName) const;
    void SetFishParameter(ParameterRows newParameter, FishName fishName);
    const ParameterRows& GetFishSchoolParameter(FishName fishName) const;
    void SetFishSchoolParameter(ParameterRows newParameter, FishName fishName);
    const ParameterRows& GetPlayableFishParameter(PlayableFishName fishName) const;
    void SetPlayableFishParameter(ParameterRows newParameter, PlayableFishName fishName);
    const ParameterRows& GetAbilityParameter(AbilityName abilityName) const;
    void SetAbilityParameter(ParameterRows newParameter, AbilityName abilityName);
    const Parameters& GetBombParameter(int bombLv) const { return parameters.bombParameter.at(bombLv - 1); }
    void SetBombParameter(Parameters newParameter, int bombLv);
    const Parameters& GetBubbleParameter(BubbleName bubbleName) const;
    void SetBubbleParameter(Parameters newParameter, BubbleName bubbleName);
    const Parameters& GetJellyFishParameter() const { return parameters.jellyFishParameter; }
    void SetJellyFishParameter(Parameters newParameter);
    const Parameters& GetMermaidParameter() const { return parameters.mermaidParameter; }
    void SetMermaidParameter(Parameters newParameter);
    const Parameters& GetAdsBubbleParameter() const { return parameters.adsBubbleParameter; }
    void SetAdsBubbleParameter(Parameters newParameter);

    const std::shared_ptr<LevelData>& GetTestingLevel() const { return testingLevel; }
    void SetTestingLevel(std::shared_ptr<LevelData> data);

    void SaveTestingData();
    void SaveTestingLevel();
    void DeleteParameter();
    void DeleteTestingLevel();
    void ResetParameter();
    void ResetTestingLevel();

private:
    template <class Entry>
    void Store(Entry& entry, Entry value);
};

}  // namespace Gulpa::Testing

#pragma once

#include "data/gulpa/StageData.h"
#include "tools/Form.h"

// The rows of the level editor's lists. Each holds its entry, so the list that it came from may be replaced.
namespace Gulpa {

class TestLevelController;

/// A row of fields that ends in a delete button.
class TestingInfo : public engine::Component {
public:
    void _DeleteButton() { Tools::Discard(object()); }

protected:
    void AddDeleteButton();

    Tools::Fields fields_;
};

/// A row with a fish on it, whose kind and colour change at once when they are picked.
class TestingFishRow : public TestingInfo {
public:
    std::shared_ptr<FishData> fishData;

    void ShowFishPanel();
    void ChangeFish(FishName fishName);
    void ChangeFishColor(int color);

protected:
    void AddFishIcon(const std::string& name, std::shared_ptr<FishData> data, TestLevelController& controller);

private:
    engine::Ref<engine::Button> fishIcon;
    engine::Ref<TestLevelController> testLevelController;
};

/// One rule for single fish or for schools.
class TestingFishInfo : public TestingFishRow {
public:
    void Init(std::shared_ptr<FishData> data, TestLevelController& controller);
    std::shared_ptr<FishData> GetFishData() const;

private:
    void AddSwimStyle();
    void ChangeSwimStyle() { fishData->swimType = static_cast<SwimType>(swimTypeDropdown->value()); }
    void CheckMaxSchoolNumber();

    engine::Ref<engine::Dropdown> swimTypeDropdown;
    engine::Ref<engine::TextField> maxSchoolNumberInput;
};

/// A kind of fish that the boss stage wants eaten, and how many.
class TestingRequirementFishInfo : public TestingFishRow {
public:
    void Init(std::shared_ptr<FishData> data, int requirementFishNumber, TestLevelController& controller);
    std::shared_ptr<FishData> GetFishData() const { return fishData; }
    /// Nothing when the field does not hold a whole number.
    std::optional<int> GetFishNumber() const;

private:
    engine::Ref<engine::TextField> requirementFishNumberInput;
};

/// One rule for rising bubbles.
class TestingBubbleInfo : public TestingInfo {
public:
    void Init(const BubbleData& data, TestLevelController& controller);
    void ShowBubblePanel();
    void ChangeBubble(BubbleName bubbleName);
    BubbleData GetBubbleData() const;

private:
    BubbleData bubbleData;
    engine::Ref<engine::Button> bubbleIcon;
    engine::Ref<TestLevelController> testLevelController;
};

/// One rule for a group of mines.
class TestingBombInfo : public TestingInfo {
public:
    void Init(const BombData& data);
    BombData GetBombData() const;

private:
    BombData bombData;
};

}  // namespace Gulpa

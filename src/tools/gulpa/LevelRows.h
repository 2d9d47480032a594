#pragma once

#include "data/gulpa/StageData.h"
#include "tools/Form.h"

// The rows of the level editor's lists. Each holds its entry, so the list that it came from may be replaced.
namespace Gulpa {

/// A row of fields that ends in a delete button.
class TestingInfo : public engine::Component {
public:
    void _DeleteButton() { Tools::Discard(object()); }

protected:
    void AddDeleteButton();

    Tools::Fields fields_;
};

/// One rule for single fish or for schools. Kind, colour and swim style change the rule at once.
class TestingFishInfo : public TestingInfo {
public:
    void Init(std::shared_ptr<FishData> data, const Tools::Form& form);
    std::shared_ptr<FishData> GetFishData() const;

private:
    void AddSwimStyle();
    static void CheckMaxSchoolNumber(engine::TextField& field);

    std::shared_ptr<FishData> fishData;
};

/// A kind of fish that the boss stage wants eaten, and how many.
class TestingRequirementFishInfo : public TestingInfo {
public:
    void Init(std::shared_ptr<FishData> data, int requirementFishNumber, const Tools::Form& form);
    std::shared_ptr<FishData> GetFishData() const { return fishData; }
    /// Nothing when the field does not hold a whole number.
    std::optional<int> GetFishNumber() const;

private:
    std::shared_ptr<FishData> fishData;
    engine::Ref<engine::TextField> requirementFishNumberInput;
};

/// One rule for rising bubbles.
class TestingBubbleInfo : public TestingInfo {
public:
    void Init(const BubbleData& data, const Tools::Form& form);
    BubbleData GetBubbleData() const;

private:
    void ShowBubblePanel(const Tools::Form& form);
    void ChangeBubble(BubbleName bubbleName);

    BubbleData bubbleData;
    engine::Ref<engine::Button> bubbleIcon;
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

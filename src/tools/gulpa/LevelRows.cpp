#include "tools/gulpa/LevelRows.h"

#include "engine/core/Strings.h"
#include "engine/scene/Rect.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"
#include "tools/gulpa/FishPicker.h"

namespace Gulpa {
namespace {

void ShowBubble(engine::Button& picture, BubbleName bubble) {
    Tools::ShowPicture(picture, engine::NameOf(bubble), SpriteOf(Prefabs().GetBubblePrefab(bubble)));
}

}  // namespace

void TestingInfo::AddDeleteButton() {
    constexpr engine::Vec2 size{96, 96};
    engine::Object& button = Tools::AddButton(object(), "X", [this] { _DeleteButton(); }).object();
    button.name = "Delete";
    button.rect()->SetSize(size);
}

void TestingFishInfo::Init(std::shared_ptr<FishData> data, const Tools::Form& form) {
    constexpr int topFishLv = LevelData::growthLevels + 1;  // The length of a fish's tables.
    fishData = std::move(data);
    FishData& fish = *fishData;
    engine::Object& row = object();
    const bool isSchool = fish.maxSchoolNumber > 0;

    AddFishButton(form, row, "Kind", isSchool ? FishUse::School : FishUse::Single, fish.fishName, &fish.fishColor);
    AddSwimStyle();
    fields_.Add(row, "Level", fish.fishLv, 1, topFishLv);
    fields_.Add(row, "Points", fish.growthPoint);
    fields_.Add(row, "Most", fish.maxNumber);
    if (isSchool) {
        fields_.Add(row, "Fewest", fish.minNumber);
        engine::TextField& schools = fields_.Add(row, "Schools", fish.maxSchoolNumber, 1);
        schools.onEndEdit.Add([&schools] { CheckMaxSchoolNumber(schools); });
    }
    fields_.Add(row, "Left", fish.limitX_Min);
    fields_.Add(row, "Right", fish.limitX_Max);
    fields_.Add(row, "Bottom", fish.limitY_Min);
    fields_.Add(row, "Top", fish.limitY_Max);
    AddDeleteButton();
}

void TestingFishInfo::AddSwimStyle() {
    auto& dropdown = *Instantiate(engine::Template::Load("Tools/Dropdown"), object()).Get<engine::Dropdown>();
    for (const auto type : engine::ValuesOf<SwimType>()) dropdown.options.emplace_back(engine::NameOf(type));
    dropdown.SetValue(engine::Index(fishData->swimType));
    dropdown.onChanged.Add([this, &dropdown] { fishData->swimType = static_cast<SwimType>(dropdown.value()); });
}

void TestingFishInfo::CheckMaxSchoolNumber(engine::TextField& field) {
    if (engine::ParseInt(field.text()).value_or(0) <= 0) field.SetText("1");
}

std::shared_ptr<FishData> TestingFishInfo::GetFishData() const {
    fields_.Read();
    return fishData;
}

void TestingRequirementFishInfo::Init(std::shared_ptr<FishData> data, int requirementFishNumber,
                                      const Tools::Form& form) {
    fishData = std::move(data);
    Tools::AddLabel(object(), "The player must eat");
    AddFishButton(form, object(), "Wanted kind", FishUse::Single, fishData->fishName, &fishData->fishColor);
    requirementFishNumberInput = Tools::AddField(object(), "Count", "Count", std::to_string(requirementFishNumber));
    AddDeleteButton();
}

std::optional<int> TestingRequirementFishInfo::GetFishNumber() const {
    return engine::ParseInt(requirementFishNumberInput->text());
}

void TestingBubbleInfo::Init(const BubbleData& data, const Tools::Form& form) {
    bubbleData = data;
    bubbleIcon = Tools::AddPicture(object(), "Bubble kind", [this, &form] { ShowBubblePanel(form); });
    ChangeBubble(data.bubbleName);
    fields_.Add(object(), "Min wait", bubbleData.minAppearDuration);
    fields_.Add(object(), "Max wait", bubbleData.maxAppearDuration);
    AddDeleteButton();
}

void TestingBubbleInfo::ShowBubblePanel(const Tools::Form& form) {
    Tools::Form& picker = form.Open("Pick a bubble");
    engine::Object& row = picker.AddRow();
    for (const auto bubble : engine::ValuesOf<BubbleName>()) {
        const auto pick = [this, &picker, bubble] {
            ChangeBubble(bubble);
            picker.Close();
        };
        ShowBubble(Tools::AddPicture(row, "Pick bubble", pick), bubble);
    }
}

void TestingBubbleInfo::ChangeBubble(BubbleName bubbleName) {
    bubbleData.bubbleName = bubbleName;
    ShowBubble(*bubbleIcon, bubbleName);
}

BubbleData TestingBubbleInfo::GetBubbleData() const {
    fields_.Read();
    return bubbleData;
}

void TestingBombInfo::Init(const BombData& data) {
    bombData = data;
    engine::Object& row = object();
    fields_.Add(row, "Mine level", bombData.bombLv, 1, static_cast<int>(Prefabs().bombs.size()));
    fields_.Add(row, "Fewest", bombData.minNumber);
    fields_.Add(row, "Most", bombData.maxNumber);
    fields_.Add(row, "Min wait", bombData.minAppearDuration);
    fields_.Add(row, "Max wait", bombData.maxAppearDuration);
    fields_.Add(row, "Left", bombData.minX);
    fields_.Add(row, "Right", bombData.maxX);
    fields_.Add(row, "Bottom", bombData.minY);
    fields_.Add(row, "Top", bombData.maxY);
    AddDeleteButton();
}

BombData TestingBombInfo::GetBombData() const {
    fields_.Read();
    return bombData;
}

}  // namespace Gulpa

/*
 * Builds the level editor's rows, each of which edits one entry of a level: a fish rule, a wanted
 * fish, a bubble rule or a group of mines. Init ties the text fields to the row's own entry, and
 * the getters first read those fields into it and then return it. Pictures and the swim style skip
 * that step and change the entry as soon as they are picked. Fish rows share their entry with
 * whoever else holds the pointer, while bubble and mine rows work on a copy.
 */
#include "tools/gulpa/LevelRows.h"

#include "engine/core/Strings.h"
#include "engine/scene/Rect.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"
#include "tools/gulpa/FishPicker.h"
#include "tools/gulpa/TestLevelController.h"

namespace Gulpa {

void TestingInfo::AddDeleteButton() {
    constexpr engine::Vec2 size{96, 96};
    engine::Object& button = Tools::AddButton(object(), "X", [this] { _DeleteButton(); }).object();
    button.name = "Delete";
    button.rect()->SetSize(size);
}

void TestingFishRow::AddFishIcon(const std::string& name, std::shared_ptr<FishData> data,
                                 TestLevelController& controller) {
    fishData = std::move(data);
    testLevelController = controller;
    fishIcon = Tools::AddPicture(object(), name, [this] { ShowFishPanel(); });
    // Sets the kind to what it already is, for the sake of drawing the picture; the icon must
    // exist by now.
    ChangeFish(fishData->fishName);
}

void TestingFishRow::ShowFishPanel() { testLevelController->ShowFishPanel(*this); }

void TestingFishRow::ChangeFish(FishName fishName) {
    fishData->fishName = fishName;
    ShowFish(*fishIcon, fishName, fishData->fishColor);
}

void TestingFishRow::ChangeFishColor(int color) {
    fishData->fishColor = color;
    ShowFish(*fishIcon, fishData->fishName, color);
}

void TestingFishInfo::Init(std::shared_ptr<FishData> data, TestLevelController& controller) {
    // One more than the growth levels: if there were five, a fish's level could be 1 to 6.
    constexpr int topFishLv = LevelData::growthLevels + 1;  // The length of a fish's tables.
    AddFishIcon("Kind", std::move(data), controller);
    // The parameter has been moved from by now, so the fields are tied to the entry through the
    // member, which keeps it alive.
    FishData& fish = *fishData;
    engine::Object& row = object();

    AddSwimStyle();
    fields_.Add(row, "Level", fish.fishLv, 1, topFishLv);
    fields_.Add(row, "Points", fish.growthPoint);
    fields_.Add(row, "Most", fish.maxNumber);
    // A rule is for schools if it allows at least one school; a rule for single fish does not get
    // these two fields.
    if (fish.maxSchoolNumber > 0) {
        fields_.Add(row, "Fewest", fish.minNumber);
        // The lowest value is 1, since 0 would turn the rule into one for single fish the next
        // time a row is made from it.
        maxSchoolNumberInput = fields_.Add(row, "Schools", fish.maxSchoolNumber, 1);
        maxSchoolNumberInput->onEndEdit.Add([this] { CheckMaxSchoolNumber(); });
    }
    fields_.Add(row, "Left", fish.limitX_Min);
    fields_.Add(row, "Right", fish.limitX_Max);
    fields_.Add(row, "Bottom", fish.limitY_Min);
    fields_.Add(row, "Top", fish.limitY_Max);
    AddDeleteButton();
}

void TestingFishInfo::AddSwimStyle() {
    auto& dropdown = *Instantiate(engine::Template::Load("Tools/Dropdown"), object()).Get<engine::Dropdown>();
    // ChangeSwimStyle casts the chosen position straight back to a SwimType, so the options must
    // keep the enum's order, without gaps.
    for (const auto type : engine::ValuesOf<SwimType>()) dropdown.options.emplace_back(engine::NameOf(type));
    dropdown.SetValue(engine::Index(fishData->swimType));
    // Added after the first value is set, so that filling the row cannot count as a change by the
    // user.
    dropdown.onChanged.Add([this] { ChangeSwimStyle(); });
    swimTypeDropdown = dropdown;
}

void TestingFishInfo::CheckMaxSchoolNumber() {
    // Reading clamps the number anyway; this makes the field show what will be used. Both "0" and
    // a text without a number turn into "1".
    if (engine::ParseInt(maxSchoolNumberInput->text()).value_or(0) <= 0) maxSchoolNumberInput->SetText("1");
}

std::shared_ptr<FishData> TestingFishInfo::GetFishData() const {
    // Although the method is const, this writes to the shared entry, through the references that
    // the readers hold.
    fields_.Read();
    return fishData;
}

void TestingRequirementFishInfo::Init(std::shared_ptr<FishData> data, int requirementFishNumber,
                                      TestLevelController& controller) {
    Tools::AddLabel(object(), "The player must eat");
    AddFishIcon("Wanted kind", std::move(data), controller);
    requirementFishNumberInput = Tools::AddField(object(), "Count", "Count", std::to_string(requirementFishNumber));
    AddDeleteButton();
}

std::optional<int> TestingRequirementFishInfo::GetFishNumber() const {
    // The count is not part of the fish's data, so it stays in its field until asked for, and the
    // caller has to deal with a text that is no number.
    return engine::ParseInt(requirementFishNumberInput->text());
}

void TestingBubbleInfo::Init(const BubbleData& data, TestLevelController& controller) {
    testLevelController = controller;
    // Copied before the fields are made, because they are tied to the member and not to the
    // argument.
    bubbleData = data;
    bubbleIcon = Tools::AddPicture(object(), "Bubble kind", [this] { ShowBubblePanel(); });
    ChangeBubble(data.bubbleName);
    fields_.Add(object(), "Min wait", bubbleData.minAppearDuration);
    fields_.Add(object(), "Max wait", bubbleData.maxAppearDuration);
    AddDeleteButton();
}

void TestingBubbleInfo::ShowBubblePanel() { testLevelController->ShowBubblePanel(*this); }

void TestingBubbleInfo::ChangeBubble(BubbleName bubbleName) {
    bubbleData.bubbleName = bubbleName;
    Tools::ShowPicture(*bubbleIcon, engine::NameOf(bubbleName), GetBubbleSprite(bubbleName));
}

BubbleData TestingBubbleInfo::GetBubbleData() const {
    fields_.Read();
    return bubbleData;
}

void TestingBombInfo::Init(const BombData& data) {
    bombData = data;
    engine::Object& row = object();
    // Mine levels count from 1, so the highest is the number of mine prefabs.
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
    // Until this runs, the copy still holds the values from Init or from the last read.
    fields_.Read();
    return bombData;
}

}  // namespace Gulpa

// Reads a level's XML. Only the order of elements and attributes matters, not their names.
#include <limits>

#include "data/Xml.h"
#include "data/gulpa/GameData.h"

namespace Gulpa {
namespace {

/// Hands out an element's attributes one after another.
class Attributes {
public:
    explicit Attributes(XmlElement element) : element_(std::move(element)) {}

    bool any() const { return next_ < element_.attributeCount(); }
    XmlValue Next() { return element_.Attribute(next_++); }

    // The comma fold runs left to right and each read uses up one attribute, so the fields must be
    // listed in the order of the file.
    template <class... Fields>
    void Read(Fields&... fields) {
        (ReadOne(fields), ...);
    }

    // Takes four attributes; negative ones become the stage's edges, so -1, -1, 0.2, -1 reads as 0
    // to 1 across and 0.2 to 1 up.
    void ReadLimits(FishData& fish) {
        Read(fish.limitX_Min, fish.limitX_Max, fish.limitY_Min, fish.limitY_Max);
        LevelData::CheckFishLimitValue(fish);
    }

    /// A value outside the range leaves the field as it is.
    void ReadWithin(float min, float max, std::initializer_list<float*> fields) {
        for (float* field : fields) {
            // Next runs before the test, so a refused value still uses up its attribute and the
            // following fields stay in step.
            if (const float value = Next().Float(); value >= min && value <= max) *field = value;
        }
    }

private:
    // The field's declared type picks the overload, so changing a type in a record also changes
    // how its attribute is parsed.
    void ReadOne(int& field) { field = Next().Int(); }
    void ReadOne(float& field) { field = Next().Float(); }
    template <engine::NamedEnum E>
    void ReadOne(E& field) {
        field = Next().Kind<E>();
    }

    XmlElement element_;
    int next_ = 0;
};

FishDataList LoadFishDataList(const XmlElement& list) {
    FishDataList rules;
    for (const XmlElement& element : list.Children()) {
        FishData& fish = *rules.emplace_back(std::make_shared<FishData>());
        Attributes attributes(element);
        attributes.Read(fish.fishName, fish.fishLv, fish.fishColor);
        attributes.ReadLimits(fish);
        attributes.Read(fish.growthPoint, fish.swimType, fish.maxNumber);
        // Ten attributes are read in any case; the last two come as a pair or not at all, and
        // without them both fields keep 0, which spawns single fish.
        if (attributes.any()) attributes.Read(fish.minNumber, fish.maxSchoolNumber);
    }
    return rules;
}

// Returns a rule even for an element without text: the default one, whose kind PlayableFish means
// no predator.
std::shared_ptr<AlertFishData> LoadAlertFishData(const XmlElement& element) {
    auto alert = std::make_shared<AlertFishData>();
    if (element.Content().Text().empty()) return alert;
    alert->fishName = element.Content().Kind<FishName>();
    Attributes attributes(element);
    attributes.ReadLimits(*alert);
    attributes.Read(alert->appearDuration_Min, alert->appearDuration_Max, alert->maxNumber);
    if (attributes.any()) attributes.Read(alert->fishColor);
    return alert;
}

// The kind is the element's text, and nineteen attributes follow in an order that differs from
// BossFishData::Describe. The live remainHP is not among them and stays 0 until
// ResetBossStageClearCondition fills it.
std::vector<std::shared_ptr<BossFishData>> LoadBossFishDataList(const XmlElement& list) {
    std::vector<std::shared_ptr<BossFishData>> rules;
    for (const XmlElement& element : list.Children()) {
        BossFishData& boss = *rules.emplace_back(std::make_shared<BossFishData>());
        boss.fishName = element.Content().Kind<FishName>();
        Attributes attributes(element);
        attributes.ReadLimits(boss);
        attributes.Read(boss.appearDuration_Min, boss.appearDuration_Max, boss.angryDuration,
                        boss.pufferFishDamage_AngryBar, boss.bombDamage_AngryBar, boss.chaseSpeed_AngryMode,
                        boss.angryMaxLv, boss.maxHp, boss.pufferFishDamage_Hp, boss.bombDamage_Hp,
                        boss.poisonedDuration, boss.bittenDamage_PoisonBar, boss.bittenDamage_Hp, boss.poisonMaxNumber,
                        boss.fishColor);
    }
    return rules;
}

std::vector<BubbleData> LoadBubbleDataList(const XmlElement& list) {
    std::vector<BubbleData> rules;
    for (const XmlElement& element : list.Children()) {
        rules.push_back(
            {element.Content().Kind<BubbleName>(), element.Attribute(0).Float(), element.Attribute(1).Float()});
    }
    return rules;
}

std::vector<BombData> LoadBombDataList(const XmlElement& list) {
    std::vector<BombData> rules;
    for (const XmlElement& element : list.Children()) {
        BombData& bomb = rules.emplace_back();
        Attributes attributes(element);
        attributes.Read(bomb.bombLv, bomb.minNumber, bomb.maxNumber);
        // Negative durations keep the defaults, so -1 and 12 give 5 to 12 seconds.
        attributes.ReadWithin(0, std::numeric_limits<float>::max(), {&bomb.minAppearDuration, &bomb.maxAppearDuration});
        attributes.ReadWithin(0, 1, {&bomb.minX, &bomb.maxX, &bomb.minY, &bomb.maxY});
    }
    return rules;
}

OysterData LoadOysterData(const XmlElement& element, bool loadItemAppearRate) {
    OysterData oysters;
    Attributes attributes(element);
    attributes.Read(oysters.openDuration_Min, oysters.openDuration_Max, oysters.closeDuration_Min,
                    oysters.closeDuration_Max);
    // The four default places go first, or those read would be added behind them. Every attribute
    // after the durations is one place, so seven attributes give three.
    oysters.oysterPos.clear();
    while (attributes.any()) oysters.oysterPos.push_back(attributes.Next().Flag());
    if (loadItemAppearRate) {
        oysters.itemAppearRate.clear();
        for (const XmlElement& rate : element[0].Children()) oysters.itemAppearRate.push_back(rate.Content().Float());
    }
    return oysters;
}

/// What the backgrounds of all three stages have in common. Child 1 differs.
template <class Stage>
void ReadBackground(Stage& stage, const XmlElement& background) {
    stage.backgroundIndex = background.Attribute(0).Int();
    // Only the normal stage reads item rates; the other two keep the default ones, and their
    // oyster element needs no child.
    stage.oysterData = LoadOysterData(background[0], std::is_same_v<Stage, LevelData>);
    stage.bubbleList = LoadBubbleDataList(background[2]);
    stage.bombList = LoadBombDataList(background[3]);
}

void ReadGrowthLevels(LevelData& level, const XmlElement& element) {
    level.maxLv = element.Attribute(0).Int(1, LevelData::growthLevels);
    const auto levels = element.Children();
    // Stands before the loop because the arrays hold four entries and a fifth child would be
    // written past their end.
    if (levels.size() > LevelData::growthLevels) element.Fail("there are too many growth levels");
    // Drops the defaults, so growth levels absent from the file hold 0 points rather than 20: with
    // two children, indexes 2 and 3 stay at 0.
    level.lvMaxPoint = {};
    level.menuFishes = {};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        level.lvMaxPoint[i] = levels[i][0].Content().Int();
        level.menuFishes[i] = levels[i][1].Content().Kind<FishName>();
        level.menuFishColor[i] = levels[i][1].Attribute(0).Int();
        level.fishList[i] = LoadFishDataList(levels[i][2]);
    }
}

void ReadBonusStage(BonusStageData& bonus, const XmlElement& element) {
    bonus.levelIndex = element.Attribute(0).Int();
    // Nothing below is read for a level without a bonus stage, so its element may lack children
    // and the defaults stand.
    if (bonus.levelIndex <= 0) return;
    ReadBackground(bonus, element[0]);
    bonus._alertFishData = LoadAlertFishData(element[0][1]);
    bonus.timeLimit = element[1].Content().Int();
    bonus.fishList = LoadFishDataList(element[2]);
}

void ReadBossStage(BossStageData& boss, const XmlElement& element) {
    boss.bossStageAvailable = element.Attribute(0).Flag();
    if (!boss.bossStageAvailable) return;
    ReadBackground(boss, element[0]);
    boss.bossFishList = LoadBossFishDataList(element[0][1]);
    // Must follow the list, whose maxHp values it sums.
    boss.SetBossFishMaxHp();
    boss.menuFish_Boss = element[0][4].Content().Kind<FishName>();
    boss.fishList = LoadFishDataList(element[1]);

    Attributes(element[2]).Read(boss.requirementStarBubbleNumber, boss.requirementPearlNumber);
    for (const XmlElement& required : element[2].Children()) {
        FishData& fish = *boss.requirementFishList.emplace_back(std::make_shared<FishData>());
        Attributes(required).Read(fish.fishName, fish.fishColor);
        // Pushed in the same pass as the fish, which keeps both lists aligned by index.
        boss.AddRequirementFishNumber(required.Content().Int());
    }
}

}  // namespace

// The root's children are, in order, the background, the player's fish, the growth levels, the
// bonus stage and the boss stage.
LevelData LevelData::Parse(std::string_view xml, const std::string& source) {
    const XmlElement root = XmlElement::Parse(xml, source, "Level");
    LevelData level;
    ReadBackground(level, root[0]);
    level._alertFishData = LoadAlertFishData(root[0][1]);
    level.playableFishName = root[1].Attribute(0).Kind<PlayableFishName>();
    ReadGrowthLevels(level, root[2]);
    ReadBonusStage(level.bonusStageData, root[3]);
    ReadBossStage(level.bossStageData, root[4]);
    return level;
}

std::string LevelData::ResourcePath(int level) {
    // Levels past the last reuse its file, which covers the number one above it that is stored
    // once the last is won.
    return "_Gulpa/Levels/NewGameMode/Lv" + std::to_string(std::min(level, GameData::highestLevel));
}

// The file is parsed into a separate object first, so an error thrown on the way leaves this one
// as it was.
void LevelData::LoadNewGameModeLevelData(int level) {
    const std::string path = ResourcePath(level);
    *this = Parse(XmlElement::LoadText(path), path);
}

}  // namespace Gulpa

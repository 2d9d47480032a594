/*
 * Sets a fish up from its stage data, brings it in from one side and exchanges its tuning tables
 * as lists of rows. Init depends on its order: level and swim type come first, then size and
 * bounds, then the limits inside those bounds, then the entry position and speed, and last the
 * start of the swim style. AtLevel reads the tables with a checked index, so fishLv must be at
 * least 1 and no larger than the table. ChangeParameter writes stored rows into those same tables.
 */
#include "gulpa/stage/FishController.h"

#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/stage/FishGroupController.h"
#include "gulpa/stage/FishSchoolController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr std::size_t schoolTableCount = 4;

/// A direction into the stage from one of its sides.
Vec2 RandomHeading(bool fromLeft, bool level) {
    constexpr float steepest = FishController::steepestClimb;
    // The share across is at least 0.1, so a fish cannot get a heading that never crosses the
    // stage.
    const float across = Random::Float(FishController::slowestCrossing, 1);
    return {fromLeft ? across : -across, level ? 0 : Random::Float(-steepest, steepest)};
}

}  // namespace

void FishController::Describe(Schema<FishController>& schema) {
    schema.Extends<GameObjectController>();
    ENGINE_FIELDS(schema, fishName, canRotate, isFishSchool, swimType, fishLv, randomMovementDuration_min,
                  randomMovementDuration_max, chaseDuration_min, chaseDuration_max, lvSize, lvSpeed_min, lvSpeed_max,
                  fishDetectorScale_min, fishDetectorScale_max, avoidSpeed_min, avoidSpeed_max, avoidDuration_min,
                  avoidDuration_max, delayAvoidDuration_min, delayAvoidDuration_max, chaseSpeed, eatenClip, attackClip,
                  stunEffect);
    ENGINE_OPTIONAL(schema, fishTail);
}

void FishController::OnCreate() {
    constexpr int firstChallenge = 9;
    constexpr float firstChallengeSpeed = 4;
    constexpr int alertLv = 5;
    if (GameManager::currentLevel == firstChallenge && Stage().stageMode == StageMode::BossStage &&
        swimType == SwimType::Alert) {
        // With both ends of the range equal, the random draw in EnterAlone gives exactly this
        // speed.
        lvSpeed_min.at(alertLv - 1) = lvSpeed_max.at(alertLv - 1) = firstChallengeSpeed;
    }
    GameObjectController::OnCreate();
    spriteRenderer = Get<SpriteRenderer>();
    ChangeSpeed(1, 1);
}

void FishController::SetBound() {
    GameObjectController::SetBound();
    // These fish get one more unit on each side, which also moves the point where PlaceAtEdge puts
    // them further out.
    if (swimType == SwimType::Alert || (swimType == SwimType::Horizontal && !hasBound_X)) {
        minX -= 1;
        maxX += 1;
    }
}

void FishController::SetSize() {
    constexpr float bossSize = 1.7F;
    const bool isBoss = Stage().stageMode == StageMode::BossStage && swimType == SwimType::Alert;
    object().SetLocalScale(isBoss ? bossSize : AtLevel(lvSize));
    detector().SetLocalScale(RandomAtLevel(fishDetectorScale_min, fishDetectorScale_max));
    SetBound();
}

float FishController::RandomAtLevel(const std::vector<float>& least, const std::vector<float>& most) const {
    return Random::Float(AtLevel(least), AtLevel(most));
}

void FishController::Init(const std::shared_ptr<FishData>& fishData, Ref<FishSchoolController> school,
                          int schoolIndex) {
    fishLv = fishData->fishLv;
    fishColor = fishData->fishColor;
    grownthPoint = fishData->growthPoint;
    swimType = fishData->swimType;
    fishSchoolController = school;
    fishSchoolIndex = schoolIndex;
    spriteRenderer->material = Prefabs().GetFishMaterial(fishColor);
    // Bigger fish pass in front of smaller ones.
    spriteRenderer->order += fishLv;
    // This needs the level and swim type from above, and it refreshes the bounds that the limits
    // and the entry position are taken from.
    SetSize();
    SetSwimLimits(*fishData);
    const Vec2 direction = school ? EnterWithSchool() : EnterAlone(*fishData);
    currentChaseSpeed = AtLevel(chaseSpeed);
    StartSwimming(direction);
}

void FishController::SetSwimLimits(const FishData& fishData) {
    // The data gives limits as shares of the bounds: from -10 to 10, a minimum of 0.25 becomes -5.
    // A share of 0 or 1 leaves that side endless, so the fish is not turned back there.
    limitX_Min = fishData.limitX_Min > 0 ? Lerp(minX, maxX, fishData.limitX_Min) : -endless;
    limitX_Max = fishData.limitX_Max < 1 ? Lerp(minX, maxX, fishData.limitX_Max) : endless;
    limitY_Min = fishData.limitY_Min > 0 ? Lerp(minY, maxY, fishData.limitY_Min) : -endless;
    limitY_Max = fishData.limitY_Max < 1 ? Lerp(minY, maxY, fishData.limitY_Max) : endless;
}

void FishController::PlaceAtEdge(bool left) {
    // An endless limit falls back to the bound here, so the random height has a finite range.
    SetPosition({left ? minX : maxX, Random::Float(std::max(limitY_Min, minY), std::min(limitY_Max, maxY))});
    if (swimType == SwimType::Alert) Stage().ShowAlert(object(), left);
}

Vec2 FishController::EnterAlone(const FishData& fishData) {
    // The side follows from a point drawn within the limits: 0.4 to 1 gives the left side one time
    // in six, and 0.5 to 1 gives the right side.
    const bool left = Random::Float(fishData.limitX_Min, fishData.limitX_Max) < 0.5F;
    PlaceAtEdge(left);
    speed = RandomAtLevel(lvSpeed_min, lvSpeed_max);
    if (swimType == SwimType::Alert) return {left ? 1 : -1, 0};
    return RandomHeading(left, swimType == SwimType::Horizontal);
}

Vec2 FishController::EnterWithSchool() {
    const Vec2 start = fishSchoolController->GetStartPos();
    const bool left = start.x < 0.5F;
    // Up to 0.3 of the collider's height either way keeps the school from swimming in one exact
    // line; HeldInBounds then corrects a fish near the border.
    const float scatter = Random::Float(-0.3F, 0.3F) * Get<BoxCollider>()->size.y;
    SetPosition(HeldInBounds({left ? minX : maxX, start.y + scatter}));
    // The school draws on this fish's ranges for its level, and the avoid speed set here is kept
    // later, as DelayAvoid does not redraw it for a school fish.
    speed = fishSchoolController->GetSpeed(AtLevel(lvSpeed_min), AtLevel(lvSpeed_max));
    currentAvoidSpeed = fishSchoolController->GetAvoidSpeed(AtLevel(avoidSpeed_min), AtLevel(avoidSpeed_max));
    return swimType == SwimType::Random ? RandomHeading(left, false) : Vec2(left ? 1 : -1, 0);
}

void FishController::StartSwimming(Vec2 direction) {
    // A negative wait asks HorizontalSwimStyleDelayStart for a random one.
    constexpr float staggered = -1;
    if (fishTail) fishTail->SetActive(swimType == SwimType::Alert);
    if (swimType != SwimType::Alert) fishTail = {};
    if (swimType != SwimType::Random) detector().SetActive(false);

    if (swimType == SwimType::Alert) {
        Start(HorizontalSwimStyleDelayStart(direction, alertWait));
    } else if (swimType == SwimType::Horizontal && fishSchoolController) {
        Start(HorizontalSwimStyleDelayStart(direction, staggered));
    } else {
        // Setting both gives the fish its full heading at once instead of easing into it.
        targetVelocity = velocity = direction;
        if (swimType == SwimType::Random) Start(RandomMovement());
    }
}

Routine FishController::HorizontalSwimStyleDelayStart(Vec2 startVelocity, float waitTime) {
    // The speed is put aside and zeroed, so the fish stays put until the wait is over.
    const float cruisingSpeed = std::exchange(speed, 0.0F);
    // With body and mouth switched off, a waiting fish neither gets touched nor eats.
    Get<BoxCollider>()->SetEnabled(false);
    mouth().SetActive(false);
    // Faster fish wait less: at speed 2 the random wait is at most half a second.
    co_await Seconds(waitTime >= 0 ? waitTime : Random::Value() / cruisingSpeed);
    targetVelocity = velocity = startVelocity;
    speed = cruisingSpeed;
    Get<BoxCollider>()->SetEnabled(true);
    mouth().SetActive(true);
}

void FishController::BoundLimitDestroy() {
    const auto spawner = object().GetInParents<FishGroupController>();
    // Only a lone fish is replaced; one from a school or an alert fish leaves without a successor.
    if (spawner && !fishSchoolController && swimType != SwimType::Alert) spawner->CreateNewFish();
    object().Destroy();
}

void FishController::LeftScreen(Ref<Object> awayFrom) {
    currentCamera = awayFrom;
    // A leaving fish takes no further part in encounters, and OnBecameInvisible destroys it once
    // it is out of view.
    for (const auto& collider : object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void FishController::OnBecameInvisible() {
    GameObjectController::OnBecameInvisible();
    if (currentCamera) object().Destroy();
}

void FishController::UpdateDetectorOutline() {
    const Parameters& settings = TestingController::instance->testingData->GetGameplaySettingParameter();
    // A settings list too short to hold this entry counts as showing the outline.
    const bool shown =
        settings.size() <= Testing::Setting::showDetectors || settings[Testing::Setting::showDetectors] > 0;
    if (const auto outline = detector().Get<SpriteRenderer>()) outline->SetEnabled(shown);
}

void FishController::ChangeParameter() {
    UpdateDetectorOutline();
    const Testing::TestingData& store = *TestingController::instance->testingData;
    // The fish's own rows go in first, so the school rows override the speeds they share. An empty
    // list leaves the tables alone.
    if (const auto& own = store.GetFishParameter(fishName); !own.empty()) SetParameter_FloatList(own);
    if (const auto& school = store.GetFishSchoolParameter(fishName); isFishSchool && !school.empty()) {
        SetParameter_FloatList(school);
    }
}

ParameterRows FishController::GetSwimTables() const {
    // Rows are known only by position, so this order must match the one in SetSwimTables, and
    // their number must match swimTableCount.
    return {lvSpeed_min,
            lvSize,
            fishDetectorScale_min,
            fishDetectorScale_max,
            avoidSpeed_min,
            avoidSpeed_max,
            avoidDuration_min,
            avoidDuration_max,
            delayAvoidDuration_min,
            delayAvoidDuration_max,
            lvSpeed_max};
}

void FishController::SetSwimTables(const ParameterRows& rows) {
    SetTables(rows,
              {&lvSpeed_min, &lvSize, &fishDetectorScale_min, &fishDetectorScale_max, &avoidSpeed_min, &avoidSpeed_max,
               &avoidDuration_min, &avoidDuration_max, &delayAvoidDuration_min, &delayAvoidDuration_max, &lvSpeed_max});
}

void FishController::SetSchoolTables(const ParameterRows& rows) {
    SetTables(rows, {&lvSpeed_min, &lvSpeed_max, &avoidSpeed_min, &avoidSpeed_max});
}

ParameterRows FishController::SetSharedTables(const ParameterRows& rows, std::size_t ownCount) {
    // The row count alone tells the two forms apart. For ownCount 2, six rows are the school form:
    // four are applied and two returned. Thirteen are the swim form, with eleven applied and two
    // returned.
    const bool schoolForm = rows.size() == schoolTableCount + ownCount;
    schoolForm ? SetSchoolTables(rows) : SetSwimTables(rows);
    const std::size_t shared = std::min(rows.size(), schoolForm ? schoolTableCount : swimTableCount);
    ParameterRows own(rows.begin() + static_cast<std::ptrdiff_t>(shared), rows.end());
    // A list without the extra rows yields empty ones, so the caller can index up to ownCount.
    own.resize(ownCount);
    return own;
}

void FishController::SetTables(const ParameterRows& rows, const std::vector<Parameters*>& tables) {
    for (std::size_t i = 0; i < std::min(rows.size(), tables.size()); ++i) {
        // Only existing entries are overwritten and a table never changes its length, so a row of
        // 3 values leaves entries 4 and 5 of a table of 5 as they were.
        if (tables[i]) std::copy_n(rows[i].begin(), std::min(rows[i].size(), tables[i]->size()), tables[i]->begin());
    }
}

ParameterRows FishController::GetParameter_FloatList() const {
    ParameterRows rows = GetSwimTables();
    rows.push_back({chaseDuration_min, chaseDuration_max});
    rows.push_back(chaseSpeed);
    return rows;
}

void FishController::SetParameter_FloatList(const ParameterRows& newValue) {
    // Four rows are the school form and carry no chase values, so nothing else is read.
    if (newValue.size() == schoolTableCount) return SetSchoolTables(newValue);
    SetSwimTables(newValue);
    // The chase rows sit at indexes 11 and 12, so a list of fewer than 13 rows ends here with the
    // swim tables applied.
    if (newValue.size() < swimTableCount + 2) return;
    Assign(newValue[swimTableCount], {&chaseDuration_min, &chaseDuration_max});
    SetTables({newValue[swimTableCount + 1]}, {&chaseSpeed});
}

ParameterRows FishController::GetFishSchoolParameter_FloatList() const {
    return {lvSpeed_min, lvSpeed_max, avoidSpeed_min, avoidSpeed_max};
}

}  // namespace Gulpa

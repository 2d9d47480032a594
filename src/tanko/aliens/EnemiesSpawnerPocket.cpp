/*
 * Runs alien visits to the pocket tank, pays out their rewards and carries living aliens over a
 * save. A visitor is drawn by weight and announced on a one-slot display, and the whole visit
 * lives in one routine handle, so that two cannot overlap. A beaten alien's kind and form select
 * two rows of valuables, which are laid out inside the water. For the save, living aliens become
 * records, a Krovax family as one; the restoring methods rebuild them and take up a visit that was
 * still being announced.
 */
#include "tanko/aliens/EnemiesSpawner.h"

#include "data/tanko/GameData.h"
#include "data/tanko/TankData.h"
#include "engine/core/Random.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Krovax.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Money.h"

namespace Tanko {
namespace {

using engine::Index;

/// In percent, by `EnemyName`.
constexpr std::array<float, 8> visitWeights{15, 15, 14, 14, 14, 12, 12, 4};

using M = MoneyType;
/// The two rows of valuables that a beaten alien leaves.
struct Reward {
    MoneyType lowerRow, upperRow;
};
/// By `EnemyName`: the plain form's, then the upgraded form's.
constexpr Reward rewards[][2] = {
    {{M::Gold, M::Gold}, {M::Silver, M::Star}},    {{M::Silver, M::Star}, {M::Gold, M::Star}},
    {{M::Gold, M::Star}, {M::Gold, M::Beetle}},    {{M::Gold, M::Beetle}, {M::Gold, M::Diamond}},
    {{M::Gold, M::Diamond}, {M::Star, M::Beetle}}, {{M::Star, M::Beetle}, {M::Star, M::Diamond}},
    {{M::Gold, M::Pearl}, {M::Star, M::Pearl}},    {{M::Treasure, M::Treasure}, {M::Treasure, M::Treasure}},
};
constexpr int itemsInRow = 5;
// A row of five reaches 2 to each side of its centre, and the rows lie 0.5 above and below it, so
// this margin leaves the items at least half a unit inside the water.
const Vec2 rewardMargin{2.5F, 1};
const Vec2 rowOffset{0, 0.5F};
constexpr float bubbleOffset = 1.5F;
constexpr float bubbleHeadroom = 2.5F;

}  // namespace

void EnemiesSpawner::SpawnEnemies_VirtualMode() {
    // The handle runs until the portal time is over, so a call during a visit does nothing, even
    // if that visit was resumed from the save.
    if (deplayForSpawnEnemies.running()) return;
    deplayForSpawnEnemies =
        Start(_DeplayForSpawnEnemies_VirtualMode(RandomAlien_VirtualMode(engine::Random::Float(0, 100))));
}

// Keeps the button disabled from the warning until `timePortal` seconds after the slot has played.
Routine EnemiesSpawner::_DeplayForSpawnEnemies_VirtualMode(EnemyName visitor) {
    OnAlienButtonChanged(false);
    Warn(Index(visitor));
    SpinSlots({1});
    // The single slot is given a fixed value, so the alien that comes in is the one that was
    // warned of.
    co_await PlaySlots(SlotValues(1, visitor));
    co_await engine::Seconds(timePortal);
    OnAlienButtonChanged(true);
}

// Takes the first kind whose running total exceeds the draw. The totals are 15, 30, 44, 58, 72,
// 84, 96 and 100, so 50 gives index 3, and exactly 15 gives index 1.
EnemyName EnemiesSpawner::RandomAlien_VirtualMode(float percent) {
    float sum = 0;
    for (std::size_t kind = 0; kind < visitWeights.size(); ++kind) {
        sum += visitWeights[kind];
        if (sum > percent) return static_cast<EnemyName>(kind);
    }
    // No total exceeds a draw of 100, so it ends here.
    return EnemyName::Krovax;
}

void EnemiesSpawner::DropItemVirtualMode(EnemyName kind, bool isUpgraded, Vec2 position) {
    const engine::Bounds water = Surroundings::Water();
    const Vec2 least = water.min + rewardMargin, most = water.max - rewardMargin;
    const Vec2 centre{engine::Clamp(position.x, least.x, most.x), engine::Clamp(position.y, least.y, most.y)};
    // Kinds after Haldrex leave one diamond, without a bubble or a rise in the fish's status.
    if (kind > EnemyName::Haldrex) return CreateDropItemRow(MoneyType::Diamond, 1, centre);
    const Reward& reward = rewards[Index(kind)][isUpgraded ? 1 : 0];
    CreateDropItemRow(reward.lowerRow, itemsInRow, centre - rowOffset);
    CreateDropItemRow(reward.upperRow, itemsInRow, centre + rowOffset);
    // The bubble goes above the centre unless less than 2.5 is left to the water's top. With the
    // top at 4, a centre at 1 puts it at 2.5, and a centre at 2 puts it below, at 0.5.
    OnGunBubble(centre + Vec2(0, centre.y + bubbleHeadroom > water.max.y ? -bubbleOffset : bubbleOffset));
    for (const auto& fish : Tank()._Fishes->GetAllInChildren<Fish>()) fish->FishStatusUp();
}

void EnemiesSpawner::CreateDropItemRow(MoneyType type, int count, Vec2 centre) {
    // The row hovers as a wave.
    constexpr std::array<std::pair<float, bool>, 4> phases{{{0, false}, {0.2F, false}, {0, true}, {-0.2F, true}}};
    for (int i = 0; i < count; ++i) {
        const auto [offset, swimUp] = phases[i % phases.size()];
        // Items stand one unit apart around the centre: five at -2, -1, 0, 1 and 2, a single one
        // at 0.
        CreateDropItem(type, centre + Vec2(static_cast<float>(2 * i - (count - 1)) / 2, 0), offset, swimUp);
    }
}

void EnemiesSpawner::CreateDropItem(MoneyType type, Vec2 position, float offset, bool swimUp) {
    Object& item = Instantiate(virtualModeDropItems.at(Index(type)), position, Tank()._Coins);
    item.Get<Money_VirtualModeDropItem>()->Init(position.y, offset, swimUp);
}

void EnemiesSpawner::AddSavedDropItemVirtualMode(const MoneyData_VirtualModeDropItem& record) {
    // A type without a template is skipped here, because `at` would throw.
    if (Index(record.type) >= std::ssize(virtualModeDropItems)) return;
    CreateDropItem(record.type, record.pos.xy(), record.offsetY, record.swimUp);
}

std::optional<AlienDataList> EnemiesSpawner::GetAlienData() const {
    AlienDataList records;
    std::vector<Krovax::Family> families;
    for (const auto& child : Tank()._Enemies->children()) {
        const auto alien = child->Get<Enemies>();
        if (alien->IsDead || alien->alienType > EnemyName::Haldrex) continue;
        // Members of a family share one pointer. The first living member met supplies the record
        // and the others are passed over, so three clones of one family give one record.
        if (const auto krovax = alien.As<Krovax>(); krovax && krovax->GetClone()) {
            if (std::ranges::find(families, krovax->GetClone()) != families.end()) continue;
            families.push_back(krovax->GetClone());
        }
        records.push_back(alien->GetAlienData());
    }
    return records.empty() ? std::nullopt : std::optional(records);
}

std::optional<EnemyName> EnemiesSpawner::GetCalledAlien() const {
    if (spawningEnemies.empty()) return std::nullopt;
    return spawningEnemies.front();
}

void EnemiesSpawner::AddSavedAliens() {
    const TankData& tank = GameData::pocketFishData->tankData;
    for (const auto& record : tank.aliens.value_or(AlienDataList())) {
        if (!record || Index(record->type) >= std::ssize(Aliens)) continue;
        // A Krovax record with an empty list is restored as a single alien.
        if (const auto* family = dynamic_cast<KrovaxData*>(record.get()); family && !family->krovaxList.empty()) {
            AddSavedFamily(*family);
        } else {
            Enemies::RestoreFrom(Aliens.at(Index(record->type)), record);
        }
    }
    if (Tank()._Enemies->childCount() > 0) ChangeWobbelSetting();
    // Its ad has been watched, so a visit is not lost with the scene that was announcing it.
    if (tank.calledAlien) deplayForSpawnEnemies = Start(_DeplayForSpawnEnemies_VirtualMode(*tank.calledAlien));
}

void EnemiesSpawner::AddSavedFamily(const KrovaxData& record) {
    const auto family = std::make_shared<Krovax::Family::element_type>();
    // Members keep their saved places, since an even place passes true to `SetClone` and an odd
    // one false. A missing member leaves its place empty, and a list longer than the family is
    // cut.
    for (std::size_t place = 0; place < std::min(family->size(), record.krovaxList.size()); ++place) {
        const auto& member = record.krovaxList[place];
        if (!member) continue;
        const Template& kind = member->level == Krovax::topLevel ? Aliens.at(Index(EnemyName::Krovax))
                                                                 : KrovaxClones.at(member->level == 2 ? 0 : 1);
        (*family)[place] = Enemies::RestoreFrom(kind, member).As<Krovax>();
        (*family)[place]->SetClone(family, place % 2 == 0);
    }
}

}  // namespace Tanko

/*
 * Reads and writes the stored tank and throws out what cannot become an object again. The two
 * converters look at a kind or a flag first and pick the class to read by it. After reading,
 * TankData::Describe calls Repair, which checks that class and kind agree and drops the entries
 * that fail. In the plain form, aliens are read one by one, so that one with a record error is
 * skipped with a warning.
 */
#include "data/tanko/TankData.h"

#include <cmath>

#include "data/Repair.h"
#include "data/tanko/Converters.h"
#include "engine/core/Log.h"
#include "platform/records/Archive.h"

namespace Tanko {

using platform::Archive;

namespace {

constexpr int mainKrovaxLevel = 3;

bool RepairKrovax(KrovaxData& krovax) {
    Limit(krovax.level, 0, mainKrovaxLevel);
    // Fills a shortened list up with null places and cuts a longer one: four stored members become
    // six places, the last two null. An empty list stays empty, since it marks a lone Krovax.
    if (!krovax.krovaxList.empty()) krovax.krovaxList.resize(KrovaxData::groupPlaces);
    for (auto& member : krovax.krovaxList) {
        if (member && !RepairKrovax(*member)) member.reset();
    }
    // A Krovax needs a position or at least one member. The members are checked first, so a group
    // without a position falls away once all its members have.
    return krovax.pos || std::ranges::any_of(krovax.krovaxList, [](const auto& member) { return member != nullptr; });
}

/// False for a record from which no alien can be made.
bool RepairAlien(AlienData& alien) {
    switch (alien.type) {
        case EnemyName::Krovax: {
            auto* krovax = dynamic_cast<KrovaxData*>(&alien);
            return krovax && RepairKrovax(*krovax);
        }
        case EnemyName::Dravoloth: {
            const auto* dravoloth = dynamic_cast<DravolothData*>(&alien);
            return dravoloth && !dravoloth->bodyParts.empty();
        }
        // Through the reference typeid sees the real class, as AlienData has a virtual destructor.
        // A record whose type names a different class than its own is refused.
        case EnemyName::Thurnok: return typeid(alien) == typeid(ThurnokData);
        case EnemyName::Quorlix: return typeid(alien) == typeid(QuorlixData);
        case EnemyName::Haldrex: return typeid(alien) == typeid(HaldrexData);
        default: return IsKnown(alien.type);
    }
}

template <class Entry, class Test>
void KeepOnly(std::optional<std::vector<Entry>>& list, Test isSound) {
    if (list) std::erase_if(*list, std::not_fn(isSound));
    if (list && list->empty()) list.reset();
}

/// One bad alien should not cost the player the whole cloud save.
AlienDataList ReadAliensSkippingBad(Archive list) {
    AlienDataList aliens;
    for (Archive& entry : list.Items()) {
        try {
            if (!entry.isNull()) aliens.push_back(AlienDataConverter::ReadJson(entry));
        } catch (const platform::RecordError& error) {
            engine::Log::Warning(std::string("A stored alien is skipped: ") + error.what());
        }
    }
    return aliens;
}

}  // namespace

std::shared_ptr<AlienData> AlienDataConverter::ReadJson(Archive& archive) {
    std::optional<EnemyName> kind;
    archive.Field("type", kind);
    // The kind is read into an optional so that a missing type can be refused instead of passing
    // for the default, Krovax.
    if (!kind) throw platform::RecordError("the alien has no kind");
    switch (*kind) {
        case EnemyName::Krovax: return archive.Read<KrovaxData>();
        case EnemyName::Thurnok: return archive.Read<ThurnokData>();
        case EnemyName::Quorlix: return archive.Read<QuorlixData>();
        case EnemyName::Dravoloth: return archive.Read<DravolothData>();
        case EnemyName::Haldrex: {
            const auto haldrex = archive.Read<HaldrexData>();
            int& spawned = haldrex->miniKrovaxSpawned_VirtualMode;
            // A count of 0 is replaced by the number of stored minions, null places included:
            // three places give 3.
            if (spawned == 0) spawned = static_cast<int>(haldrex->miniKrovaxs.size());
            return haldrex;
        }
        default: return archive.Read<AlienData>();
    }
}

std::shared_ptr<MoneyData> MoneyDataConverter::ReadJson(Archive& archive) {
    bool isDropItem = false;
    archive.Field("isVirtualModeDropItem", isDropItem);
    if (isDropItem) return archive.Read<MoneyData_VirtualModeDropItem>();
    return archive.Read<MoneyData>();
}

void TankData::Repair() {
    KeepOnly(fishes, [](const auto& fish) { return fish && IsKnown(fish->fishType); });
    KeepOnly(foods, [](const auto& food) { return IsKnown(food.type); });
    KeepOnly(money, [](const std::shared_ptr<MoneyData>& item) {
        // A dynamic_cast of a null pointer gives null, so this may run before item is tested. Flag
        // and class must agree, because MoneyDataConverter picks the class by the flag.
        const bool isDropItem = dynamic_cast<MoneyData_VirtualModeDropItem*>(item.get());
        return item && IsKnown(item->type) && item->isVirtualModeDropItem == isDropItem;
    });
    KeepOnly(aliens, [](const auto& alien) { return alien && RepairAlien(*alien); });
    KeepOnly(pets, [](const auto& pet) { return IsKnown(pet.petName); });
    // Rests on the order of EnemyName: a kind that comes after Haldrex is not kept.
    if (calledAlien && (!IsKnown(*calledAlien) || *calledAlien > EnemyName::Haldrex)) calledAlien.reset();
}

void TankData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, fishes, foods, money);
    if (archive.reading() && archive.form() == platform::Form::Plain) {
        // If no alien could be read, the list is empty here, and Repair turns it into an absent
        // one at the end.
        aliens = ReadAliensSkippingBad(archive.Member("aliens"));
    } else {
        PLATFORM_FIELDS(archive, aliens);
    }
    PLATFORM_FIELDS(archive, pets, calledAlien);
    if (archive.reading()) Repair();
}

void ObjectPosition::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, x, y, z);
    // One sum tests all three: a NaN or an infinity in any of them makes it non-finite, and the
    // whole position goes back to the origin.
    if (archive.reading() && !std::isfinite(x + y + z)) *this = {};
}

void PocketFish_FishData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, fishType, hungryPoint, growthPoint, pos);
}

void FoodData::Describe(Archive& archive) { PLATFORM_FIELDS(archive, type, pos, isKettuFood); }

void PetData::Describe(Archive& archive) { PLATFORM_FIELDS(archive, petName, pos); }

void MoneyData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, isVirtualModeDropItem, isVirtualFishFood, type, pos);
}

void MoneyData_VirtualModeDropItem::Describe(Archive& archive) {
    MoneyData::Describe(archive);
    PLATFORM_FIELDS(archive, offsetY, swimUp);
}

void AlienData::Describe(Archive& archive) { PLATFORM_FIELDS(archive, type, pos, hp); }

void KrovaxData::Describe(Archive& archive) {
    AlienData::Describe(archive);
    PLATFORM_FIELDS(archive, krovaxList, level);
}

void ThurnokData::Describe(Archive& archive) {
    AlienData::Describe(archive);
    PLATFORM_FIELDS(archive, activeSkillCount);
}

void HaldrexData::Describe(Archive& archive) {
    AlienData::Describe(archive);
    PLATFORM_FIELDS(archive, miniKrovaxs, miniKrovaxSpawned_VirtualMode);
}

void DravolothData::Describe(Archive& archive) {
    AlienData::Describe(archive);
    PLATFORM_FIELDS(archive, head1, head2, separatedHead, bodyParts, currentHpSkillLost, currentHead);
}

void QuorlixData::Describe(Archive& archive) {
    AlienData::Describe(archive);
    PLATFORM_FIELDS(archive, miniSquids, HPLost, attackMode, currentHealingTime, currentSpawnMiniSquidTime);
}

}  // namespace Tanko

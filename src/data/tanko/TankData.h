#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/tanko/Enums.h"
#include "platform/records/Record.h"

namespace Tanko {

struct AlienDataConverter;
struct MoneyDataConverter;

/// A world position in a stored tank.
struct ObjectPosition {
    static constexpr std::string_view typeName = "Tanko.ObjectPosition";

    float x = 0;
    float y = 0;
    float z = 0;

    ObjectPosition() = default;
    ObjectPosition(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    ObjectPosition(glm::vec2 position) : x(position.x), y(position.y) {}
    ObjectPosition(glm::vec3 position) : x(position.x), y(position.y), z(position.z) {}

    glm::vec2 xy() const { return {x, y}; }
    glm::vec3 xyz() const { return {x, y, z}; }

    void Describe(platform::Archive& archive);
};

/// A fish of the stored tank.
struct PocketFish_FishData {
    static constexpr std::string_view typeName = "Tanko.PocketFish_FishData";

    FishName fishType = FishName::Guppy;
    float hungryPoint = 0;
    int growthPoint = 0;
    std::optional<ObjectPosition> pos;  ///< Absent for a fish that is not in the tank.

    PocketFish_FishData() = default;
    PocketFish_FishData(FishName fishType, float hungryPoint, int growthPoint = 0,
                        std::optional<ObjectPosition> pos = {})
        : fishType(fishType), hungryPoint(hungryPoint), growthPoint(growthPoint), pos(pos) {}
    virtual ~PocketFish_FishData() = default;

    void Describe(platform::Archive& archive);
};

/// A pellet of the stored tank.
struct FoodData {
    static constexpr std::string_view typeName = "Tanko.FoodData";

    FoodType type = FoodType::Other;
    ObjectPosition pos;
    bool isKettuFood = false;

    void Describe(platform::Archive& archive);
};

/// A pet of the stored tank.
struct PetData {
    static constexpr std::string_view typeName = "Tanko.PetData";

    PetName petName = PetName::Borrim;
    ObjectPosition pos;

    void Describe(platform::Archive& archive);
};

/// A valuable of the stored tank.
struct MoneyData {
    static constexpr std::string_view typeName = "Tanko.MoneyData";
    using Converter = MoneyDataConverter;

    bool isVirtualModeDropItem = false;  ///< The record is a MoneyData_VirtualModeDropItem.
    bool isVirtualFishFood = false;      ///< It lies on the layer where fish may eat it.
    MoneyType type = MoneyType::Silver;
    ObjectPosition pos;

    MoneyData() = default;
    MoneyData(bool isVirtualModeDropItem, bool isVirtualFishFood, MoneyType type, ObjectPosition pos)
        : isVirtualModeDropItem(isVirtualModeDropItem), isVirtualFishFood(isVirtualFishFood), type(type), pos(pos) {}
    virtual ~MoneyData() = default;

    void Describe(platform::Archive& archive);
};

/// An alien's drop, which bobs about the height `pos.y`.
struct MoneyData_VirtualModeDropItem : MoneyData {
    static constexpr std::string_view typeName = "Tanko.MoneyData_VirtualModeDropItem";

    float offsetY = 0;
    bool swimUp = false;

    MoneyData_VirtualModeDropItem() { isVirtualModeDropItem = true; }
    MoneyData_VirtualModeDropItem(bool isVirtualFishFood, MoneyType type, ObjectPosition pos, float offsetY,
                                  bool swimUp)
        : MoneyData(true, isVirtualFishFood, type, pos), offsetY(offsetY), swimUp(swimUp) {}

    void Describe(platform::Archive& archive);
};

/// An alien of the stored tank. Kinds with more state have a derived record.
struct AlienData {
    static constexpr std::string_view typeName = "Tanko.AlienData";
    using Converter = AlienDataConverter;

    EnemyName type = EnemyName::Krovax;
    std::optional<ObjectPosition> pos;  ///< Absent for a Krovax group.
    int hp = 0;

    AlienData() = default;
    explicit AlienData(EnemyName type, std::optional<ObjectPosition> pos = {}, int hp = 0)
        : type(type), pos(pos), hp(hp) {}
    virtual ~AlienData() = default;

    /// The stored position, or the origin when there is none.
    glm::vec3 position() const { return pos.value_or(ObjectPosition()).xyz(); }

    void Describe(platform::Archive& archive);
};

/// Places for aliens. A place may be null, and a list that has been to the cloud may have lost its last null places.
using AlienDataList = std::vector<std::shared_ptr<AlienData>>;

/// A lone Krovax, or a group: then `krovaxList` holds the members and the other fields mean nothing.
struct KrovaxData : AlienData {
    static constexpr std::string_view typeName = "Tanko.KrovaxData";
    static constexpr int groupPlaces = 6;

    std::vector<std::shared_ptr<KrovaxData>> krovaxList;  ///< Empty, or `groupPlaces` places, null for the dead.
    int level = 0;

    KrovaxData() : AlienData(EnemyName::Krovax) {}
    KrovaxData(ObjectPosition pos, int hp, int level) : AlienData(EnemyName::Krovax, pos, hp), level(level) {}

    void Describe(platform::Archive& archive);
};

/// A stored Thurnok.
struct ThurnokData : AlienData {
    static constexpr std::string_view typeName = "Tanko.ThurnokData";

    int activeSkillCount = 0;

    ThurnokData() : AlienData(EnemyName::Thurnok) {}
    ThurnokData(ObjectPosition pos, int hp, int activeSkillCount)
        : AlienData(EnemyName::Thurnok, pos, hp), activeSkillCount(activeSkillCount) {}

    void Describe(platform::Archive& archive);
};

/// A stored Haldrex with its minions.
struct HaldrexData : AlienData {
    static constexpr std::string_view typeName = "Tanko.HaldrexData";

    AlienDataList miniKrovaxs;
    int miniKrovaxSpawned_VirtualMode = 0;

    HaldrexData() : AlienData(EnemyName::Haldrex) {}
    HaldrexData(ObjectPosition pos, int hp, int spawned)
        : AlienData(EnemyName::Haldrex, pos, hp), miniKrovaxSpawned_VirtualMode(spawned) {}

    void Describe(platform::Archive& archive);
};

/// A stored Dravoloth with its heads and body.
struct DravolothData : AlienData {
    static constexpr std::string_view typeName = "Tanko.DravolothData";

    std::shared_ptr<AlienData> head1;
    std::shared_ptr<AlienData> head2;
    std::shared_ptr<AlienData> separatedHead;
    AlienDataList bodyParts;
    int currentHpSkillLost = 0;
    bool currentHead = false;  ///< True when head 1 is the active one.

    DravolothData() : AlienData(EnemyName::Dravoloth) {}
    DravolothData(ObjectPosition pos, int hp, int currentHpSkillLost, bool currentHead)
        : AlienData(EnemyName::Dravoloth, pos, hp), currentHpSkillLost(currentHpSkillLost), currentHead(currentHead) {}

    void Describe(platform::Archive& archive);
};

/// A stored Quorlix with its minions.
struct QuorlixData : AlienData {
    static constexpr std::string_view typeName = "Tanko.QuorlixData";

    std::optional<AlienDataList> miniSquids;
    int HPLost = 0;
    bool attackMode = false;
    float currentHealingTime = 0;         ///< Seconds.
    float currentSpawnMiniSquidTime = 0;  ///< Seconds.

    QuorlixData() : AlienData(EnemyName::Quorlix) {}
    QuorlixData(ObjectPosition pos, int hp, int HPLost, bool attackMode, float healingTime, float spawnMiniSquidTime)
        : AlienData(EnemyName::Quorlix, pos, hp),
          HPLost(HPLost),
          attackMode(attackMode),
          currentHealingTime(healingTime),
          currentSpawnMiniSquidTime(spawnMiniSquidTime) {}

    void Describe(platform::Archive& archive);
};

/// The pocket tank's contents as the player left them. An empty list is stored as absent.
struct TankData {
    static constexpr std::string_view typeName = "Tanko.TankData";

    std::optional<std::vector<std::shared_ptr<PocketFish_FishData>>> fishes;  ///< Those that were not bought.
    std::optional<std::vector<FoodData>> foods;
    std::optional<std::vector<std::shared_ptr<MoneyData>>> money;
    std::optional<AlienDataList> aliens;
    std::optional<std::vector<PetData>> pets;
    /// A visit that was being announced when the tank was left: it is announced again on the way back.
    std::optional<EnemyName> calledAlien;

    /// Drops the entries that cannot be turned back into objects.
    void Repair();

    void Describe(platform::Archive& archive);
};

}  // namespace Tanko

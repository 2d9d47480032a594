#pragma once

#include "data/tanko/TankData.h"
#include "engine/core/Event.h"
#include "tanko/Common.h"

namespace Tanko {

class RandomAlienSlot;

/// Decides when aliens come and which, announces them, and keeps the tank's fight mode in step.
class EnemiesSpawner : public Component {
public:
    std::vector<Template> Aliens;                ///< By `EnemyName`, up to Haldrex.
    std::vector<Template> virtualModeDropItems;  ///< By `MoneyType`, up to Treasure.
    std::vector<Template> KrovaxClones;          ///< Level 2, level 1.
    Template Portal;
    float timePortal = 0;   ///< Seconds that a portal stays after its alien came through.
    float timeDeplay = 0;   ///< Seconds between attacks.
    float timeWarning = 0;  ///< More than 2 seconds.
    Sound warningClip;
    std::vector<std::vector<EnemyName>> levelEnemies;
    bool showInstructionsPanel = true;
    bool postponeAlienAttack = false;
    float timeAttackPostponed = 0;
    std::vector<EnemyName> currentEnemies;   ///< Those of this attack that have not arrived; the first is next.
    std::vector<EnemyName> spawningEnemies;  ///< Those whose portals are waiting.
    std::vector<float> levelEnemies_appearRatio;
    Ref<engine::Animator> randomAlienSlots;

    /// For the pocket tank: whether its alien button may be pressed, and where a beaten alien leaves a gun bubble.
    engine::Event<bool> OnAlienButtonChanged;
    engine::Event<Vec2> OnGunBubble;

    static void Describe(Schema<EnemiesSpawner>& schema);

    void Init();
    /// Starts the countdown to the next attack; a negative time means the usual one.
    void SpawnEnemies(float waitTime);
    /// An alien has died, and has left the container.
    void AlienDie();
    /// Starts the battle, or goes on with it. Wobbels can be shot only while another kind is there or coming.
    void ChangeWobbelSetting();

    // The pocket tank.

    void SpawnEnemies_VirtualMode();
    static EnemyName RandomAlien_VirtualMode(float percent);
    void DropItemVirtualMode(EnemyName kind, bool isUpgraded, Vec2 position);
    void AddSavedDropItemVirtualMode(const MoneyData_VirtualModeDropItem& record);
    /// Absent when there are none.
    std::optional<AlienDataList> GetAlienData() const;
    /// The visit that is being announced, whose alien has not come through yet.
    std::optional<EnemyName> GetCalledAlien() const;

    // The developer tools.

    void AddEnemy(int kind);
    void SpawnEnemiesImmediately();

private:
    /// What each slot of the display stops on.
    using SlotValues = std::vector<std::optional<EnemyName>>;

    Routine CountDown(float waitTime);
    bool IsHasWobbel() const;
    static void ShowLevelInstructionsPanel();
    void Warn(int enemy);
    Routine _DeplayForSpawnEnemies();
    Routine AddNextRemainAlien(bool isFirstOfWave);
    bool RollPostponement();
    Routine Postpone(Vec2 portalPosition);
    /// Returns to Normal, unless aliens are left.
    void CalmDown();
    Object& PlacePortal(Vec2 position) const;
    Object& Announce(EnemyName kind);
    void BringIn(EnemyName kind, Object& portal, bool byDeveloper = false);
    Routine SpawnEnemy(EnemyName kind);

    Routine _DeplayForSpawnEnemies_RandomMode();
    Routine _DeplayForSpawnEnemies_VirtualMode(EnemyName visitor);
    SlotValues RollSlots() const;
    void SpinSlots(const std::vector<float>& chances);
    /// Stops the spinning slots one by one, and brings in the first alien that they show.
    Routine PlaySlots(SlotValues values);

    void CreateDropItemRow(MoneyType type, int count, Vec2 centre);
    void CreateDropItem(MoneyType type, Vec2 position, float offset, bool swimUp);
    void AddSavedAliens();
    void AddSavedFamily(const KrovaxData& record);

    engine::RoutineHandle deplayForSpawnEnemies;  ///< The countdown; in the pocket tank, the visit being announced.
};

}  // namespace Tanko

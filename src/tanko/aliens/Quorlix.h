#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

class MiniSquid;
struct QuorlixData;

/// The squid queen. When she has lost enough health she folds up to heal: the plain form from the shots that hit her,
/// the upgraded form from what her brood eats.
class Quorlix : public Enemies {
public:
    Ref<engine::SpriteRenderer> healthBar2;  ///< The health above `maxHP`.
    float showTextDuration = 3;
    bool attackMode = true;
    bool swimUp = true;
    float healingTime = 0, healingTime_Upgraded = 0, spawnMiniSquidTime = 0;
    float offsetY = 0;             ///< The speed of her bobbing.
    float currentHealingTime = 0;  ///< Counts down in the plain form, and up in the upgraded one.
    float currentSpawnMiniSquidTime = 0;
    int HPLostLimit = 0, HPLost = 0;
    Template healingEffect;
    std::vector<Template> miniSquidPrefabs;  ///< Red, blue.
    Sound spawnMiniSquidClip;
    Sound healClip;  ///< With each rising heal mark.
    std::vector<Ref<MiniSquid>> miniSquids;

    static void Describe(Schema<Quorlix>& schema);

    bool IsAttackMode() const { return attackMode; }
    void MiniSquidHealing(int hp);

    bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) override;
    bool PetAttack(int damage) override;
    bool CanPetAttack() const override { return attackMode && Enemies::CanPetAttack(); }
    void HPChanged(int amount) override;
    std::shared_ptr<AlienData> GetAlienData() const override;

protected:
    Tunables tunables() override;
    void OnFirstFrame() override;
    void Movement() override;
    void FindTarget() override;
    Routine ChangedMovement(float period) override;
    void CheckShootingPointerStatus() override { ShowShootingPointer(CanPetAttack()); }

private:
    bool IsBrooding() const { return isUpgraded && !attackMode; }
    void Restore(const QuorlixData& record);
    void CountLoss(int damage);
    void ShowHealingEffect();
    void FoldUp();
    Routine Unfold();
    Routine StartHealingMode();
    Routine StartHealingMode_Lv2();
    Routine ContinueHealingMode_Lv2();
    void FaceAwayFromWalls();
    MiniSquid& AddSquid(bool red, Vec2 at, Vec2 direction);
};

/// One of an upgraded Quorlix's brood. What it eats heals its mother, and it dies with her.
class MiniSquid : public Enemies {
public:
    Ref<Quorlix> quorlix;
    bool isStarted = false;

    void SetUp(Quorlix& mother, Vec2 movingDirection);

protected:
    Tunables tunables() override;
    void Movement() override;
    void OnTriggerBegin(Collider& other) override;
    void FaceWhileDashing() override;

private:
    Routine DelayStart(Vec2 movingDirection);
};

}  // namespace Tanko

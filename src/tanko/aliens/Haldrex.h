#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

struct HaldrexData;

/// The mothership. It never eats, but breeds larvae and calls escorts. Outside the pocket tank its health counts shots,
/// and its death wins the level.
class Haldrex : public Enemies {
public:
    Template miniKrovax;
    std::vector<Template> AlienList;  ///< The escorts.
    float timeDelaySpawnMiniKrovax = 0, timePortal = 0, timeDelaySpawnAliens = 0, timeStartSpawnAliens = 0;
    Ref<Enemies> childAlien;
    int maxHP_virtualMode = 0;
    int maxMiniKrovax_VirtualMode = 0;
    int miniKrovaxSpawned_VirtualMode = 0;
    std::vector<Ref<Enemies>> miniKrovaxList_VirtualMode;

    static void Describe(Schema<Haldrex>& schema);

    bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) override;
    void DiedDropItem() override;
    std::shared_ptr<AlienData> GetAlienData() const override;

protected:
    Tunables tunables() override;
    void OnFirstFrame() override;

private:
    void RestoreBrood(const HaldrexData& record);
    Ref<Enemies> Breed();
    Routine _SpawnMiniKrovax();
    Routine _SpawnMiniKrovax_VirtualMode();
    Routine _SpawnAliens(float wait);
    void DieInPocketTank();
};

}  // namespace Tanko

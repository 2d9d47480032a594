#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Drops a valuable every so often. Upgraded, in a battle it hovers over an alien and bombs it.
class Folgar : public Pet_Fish {
public:
    Template ItemHold, ItemHold_BattleMode;
    Sound spawnItemClip;
    float dropItemTime = 0, dropItemTime_Upgraded = 0, dropItemTime_BattleMode = 0;
    float dropItemTimeMin_VirtualMode = 0, dropItemTimeMax_VirtualMode = 0;
    float speed_BattleMode = 0;
    float attackDistance = 0;  ///< How high it hovers over its target.
    float currentDropItemTime = 0;
    Ref<Object> target;
    bool isBattleMode = false;

    static void Describe(Schema<Folgar>& schema);

protected:
    void OnFirstFrame() override;
    Tunables tunables() override {
        return {speed, dropItemTime, speed_BattleMode, dropItemTime_BattleMode, attackDistance, dropItemTime_Upgraded};
    }
    void Movement() override;
    bool IsBusy() const override { return isBattleMode && target; }
    bool AnswerPunch() override { return CutShort(currentDropItemTime); }

private:
    Routine SpawnItem();
    float DrawDropTime() const;
    bool IsOverTarget() const;
    void Hover();
};

}  // namespace Tanko

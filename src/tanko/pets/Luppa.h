#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Sheds a valuable every so often, except in a battle.
class Luppa : public Pet_Fish {
public:
    std::vector<Template> ItemHold;  ///< The plain drop, two more common ones, and two rare ones.
    float dropItemMin = 0, dropItemMax = 0;
    float dropItemMin_Upgrade = 0, dropItemMax_Upgrade = 0;
    float dropItemMin_VirtualMode = 0, dropItemMax_VirtualMode = 0;
    float currentDropItemTime = 0;
    int specialDropChance = 0;  ///< Upgraded, one drop in this many is rare; 0 for none.
    int spawnItemCount = 0;
    Sound dropClip;

    static void Describe(Schema<Luppa>& schema);

protected:
    void OnFirstFrame() override;
    Tunables tunables() override {
        return {speed, dropItemMin, dropItemMax, dropItemMin_Upgrade, dropItemMax_Upgrade, specialDropChance};
    }
    bool AnswerPunch() override { return CutShort(currentDropItemTime); }

private:
    Routine SpawnItem();
    int ChooseItem();
};

}  // namespace Tanko

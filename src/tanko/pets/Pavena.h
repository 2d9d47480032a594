#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Sings every so often, at which the guppies drop extra money.
class Pavena : public Pet_Fish {
public:
    float delayTime = 0;
    float delayTimeMin_VirtualMode = 0, delayTimeMax_VirtualMode = 0;
    float currentDelayTime = 0;
    Sound singClip;
    Template note, echoNote;  ///< The second follows only when it is upgraded.

    static void Describe(Schema<Pavena>& schema);

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {speed, delayTime}; }
    bool AnswerPunch() override { return CutShort(currentDelayTime); }

private:
    Routine Sing();
    void SendNote(const Template& look);
};

}  // namespace Tanko

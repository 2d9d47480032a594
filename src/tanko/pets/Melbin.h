#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Gives birth to guppies; upgraded, to two at a time.
class Melbin : public Pet_Fish {
public:
    float breedTime = 0;  ///< Seconds of labour.
    float delayTime = 0;  ///< Seconds of rest before it.
    Sound babyClip;
    int guppyRequested = 0;  ///< How many ordinary guppies the pocket tank may hold.

    static void Describe(Schema<Melbin>& schema);

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {speed, delayTime, breedTime}; }

private:
    bool CheckGuppyNumber_VirtualMode() const;
    Routine BreedFish();
    Routine WaitForRoom() const;
    void GiveBirth();
};

}  // namespace Tanko

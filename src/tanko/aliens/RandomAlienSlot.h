#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

/// One window of the display that spins through the aliens and stops on the one that is coming.
class RandomAlienSlot : public Component {
public:
    float delayRandomAlienTime = 0;            ///< Seconds a picture.
    std::vector<engine::Sprite> alienSprites;  ///< By `EnemyName`; the last is the empty slot.
    Ref<engine::Image> alienImage;
    int selectedAlien = -1;  ///< Negative while it spins.
    Sound emptySlotClip, alienSelectedClip;

    static void Describe(Schema<RandomAlienSlot>& schema);

    int maxSprite() const { return static_cast<int>(alienSprites.size()); }
    void StartRandomAlienAnimation();
    /// It stops there at its next turn.
    void SelectAlien(int index) { selectedAlien = index; }

private:
    Routine Spin();
};

}  // namespace Tanko

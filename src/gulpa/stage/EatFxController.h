#pragma once

#include <vector>

#include "gulpa/stage/AutoDestroyGameObject.h"

namespace Gulpa {

/// The picture that now and then pops up at the player's mouth; bigger prey makes a louder one.
class EatFxController : public AutoDestroyGameObject {
public:
    std::vector<engine::Sprite> eatFxSprites;  ///< Four places to a level, of which three are used.

    static void Describe(engine::Schema<EatFxController>& schema);

    void SetSprite(int eatedFishLv);
};

}  // namespace Gulpa

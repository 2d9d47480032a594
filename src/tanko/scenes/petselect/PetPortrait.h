#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

/// Shows any one pet, swimming, in the form that the player has of it.
class PetPortrait : public Component {
public:
    static bool IsUpgraded(PetName pet);
    static engine::Sprite SpriteOf(PetName pet);

    void Show(PetName pet);
    void Clear() { object().SetActive(false); }
};

}  // namespace Tanko

#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// An alien, or a part of one.
class Enemies : public Component {
public:
    EnemyName alienType{};
    bool IsDead = false;

    virtual bool DeplayWhenBeShoot(Vec2 /*bulletPos*/, int /*damage*/, float /*time*/) { return false; }
    virtual bool CanPetAttack() { return !IsDead; }
    virtual bool PetAttack(int /*damage*/) { return false; }
};

}  // namespace Tanko

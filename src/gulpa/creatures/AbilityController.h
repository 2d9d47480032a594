#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// One ability of the player's fish.
class AbilityController : public engine::Component {
public:
    virtual bool IsMaxLv() const { return false; }
};

}  // namespace Gulpa

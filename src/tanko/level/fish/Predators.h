#pragma once

#include "engine/physics/Collider.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {

/// A fish that eats other inhabitants of the tank.
class Predator : public Fish {
protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { SwimAfter(preyTag()); }
    void OnTriggerBegin(Collider& other) override;

    virtual std::string_view preyTag() const = 0;
    /// The layers of its prey and of their mouth zones, whose contacts only a hungry one acts on.
    virtual engine::LayerMask preyLayers() const { return 0; }
    /// False when the prey cannot be eaten.
    virtual bool Devour(Object& prey);
};

/// Eats small guppies.
class Carnivore : public Predator {
protected:
    std::string_view preyTag() const override { return "Small Fish"; }
    engine::LayerMask preyLayers() const override;
};

/// Eats beetles.
class Shellgnash : public Predator {
protected:
    std::string_view preyTag() const override { return "Beetle"; }
    bool Devour(Object& prey) override;
};

/// Eats carnivores; a bought one also bites aliens.
class Megamaw : public Predator {
protected:
    void OnPhysicsStep() override;
    std::string_view preyTag() const override { return "Carnivore"; }
    engine::LayerMask preyLayers() const override;
};

}  // namespace Tanko

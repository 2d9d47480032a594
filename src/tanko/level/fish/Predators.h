#pragma once

#include "tanko/level/fish/Fish.h"

namespace Tanko {

/// A fish that eats other inhabitants of the tank.
class Predator : public Fish {
protected:
    void OnPhysicsStep() override { SwimAfter(preyTag()); }
    void OnTriggerBegin(Collider& other) override;

    virtual std::string_view preyTag() const = 0;
    /// False when the prey cannot be eaten.
    virtual bool Devour(Object& prey);
};

/// Eats small guppies.
class Carnivore : public Predator {
protected:
    std::string_view preyTag() const override { return "Small Fish"; }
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
};

}  // namespace Tanko

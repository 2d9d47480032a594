#pragma once

#include "tanko/Common.h"

namespace Tanko {

class Ebrun;
class Pet_Fish;

/// Ebrun's fist, which its animation switches on and off. Each punch sets off one thing at most, and shoves all.
class EbrunPunch : public Component {
public:
    Ref<Ebrun> ebrun;
    bool canActiveSkill = false;

protected:
    void OnEnable() override;
    void OnDisable() override { canActiveSkill = false; }
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    /// Empty for anything but a pet that can be punched.
    Ref<Pet_Fish> PetOf(const Collider& other) const;
    /// Both are true when the punch is used up.
    bool HitAlien(Collider& other) const;
    bool SetOff(Collider& other) const;
};

}  // namespace Tanko

#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// The bar of ability buttons.
class AbilityUIController : public engine::Component {
public:
    int GetAbilityLv(AbilityName) const { return 1; }
    void SetCoolDownTime(AbilityName, float) {}
    void UpdateDisplayType() {}
    void UpdateDisplaySize() {}
    void SetUnlockPos(AbilityName) {}
    void UnlockAbility() {}
    void AddCurrentAbility(AbilityName) {}
    void RemoveCurrentAbility(AbilityName) {}
    void ActivePotionAbilityMaxLv() {}
};

}  // namespace Gulpa

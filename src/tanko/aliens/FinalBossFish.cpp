/*
 * Makes a fish whose scale updates can be switched off, and whose death tells the tank and
 * destroys the object.
 */
#include "tanko/aliens/FinalBossFish.h"

#include "engine/content/Schema.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {

void FinalBossFish::Describe(Schema<FinalBossFish>& schema) {
    schema.Extends<Fish>();
    ENGINE_FIELDS(schema, canRotate);
}

void FinalBossFish::_UpdateScale(float tempX) {
    if (canRotate) Fish::_UpdateScale(tempX);
}

void FinalBossFish::Die() {
    // Further calls stop here, so the tank is told once.
    if (std::exchange(IsDead, true)) return;
    Tank().FishDie();
    object().Destroy();
}

}  // namespace Tanko

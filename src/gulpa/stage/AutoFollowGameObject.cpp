/*
 * Copies the target's position each frame once Init has detached the object from its parent, and
 * destroys the object as soon as the target reference is empty.
 */
#include "gulpa/stage/AutoFollowGameObject.h"

#include "engine/content/Schema.h"

namespace Gulpa {

using namespace engine;

void AutoFollowGameObject::Describe(Schema<AutoFollowGameObject>& schema) { ENGINE_OPTIONAL(schema, followTarget); }

void AutoFollowGameObject::Init() {
    object().SetParent({});
    isStarted = true;
}

void AutoFollowGameObject::OnFrame() {
    if (!isStarted) return;
    if (followTarget) {
        SetPosition(followTarget->position());
    } else {
        object().Destroy();
    }
}

}  // namespace Gulpa

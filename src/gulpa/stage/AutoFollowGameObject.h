#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// Sticks to another object without taking its scale, and goes when that does.
class AutoFollowGameObject : public engine::Component {
public:
    engine::Ref<engine::Object> followTarget;
    bool isStarted = false;

    static void Describe(engine::Schema<AutoFollowGameObject>& schema);

    /// Leaves the parent and starts to follow.
    virtual void Init();

protected:
    void OnFrame() override;
};

}  // namespace Gulpa

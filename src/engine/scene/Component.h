#pragma once

#include <functional>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;
template <class T>
class Schema;

/// A behaviour on an object, driven by the engine's callbacks.
class Component : public Entity {
public:
    static void Describe(Schema<Component>& schema);

    Object& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool running() const { return running_; }

    Vec2 position() const { return object_->position(); }
    void SetPosition(Vec2 position) { object_->SetPosition(position); }
    bool HasTag(std::string_view tag) const { return object_->HasTag(tag); }
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed.
    RoutineHandle Start(Routine routine);
    /// A routine that waits and then acts.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

protected:
    /// Inside instantiation, or at the first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Before the first step, contact or frame, and after the creator has had time to set fields.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    /// A body and fixed ground, neither of them a trigger, have met.
    virtual void OnCollisionBegin(Collider& /*other*/) {}
    /// The object's sprite has entered or left the camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// Quitting counts as losing focus.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// Also when the scene is torn down. Only a component that was created gets it.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class Routines;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

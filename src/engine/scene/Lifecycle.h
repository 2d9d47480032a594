#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// The engine's side of objects: builds trees, and calls their components in the right order. Games do not use it.
class Lifecycle {
public:
    /// An object in no scene, on which nothing runs until it is attached to one.
    static std::unique_ptr<Object> MakeObject(std::string name);
    static Object& AppendChild(Object& parent, std::unique_ptr<Object> child);
    static Component& AppendComponent(Object& object, const ComponentType& type);
    static void SetActiveQuietly(Object& object, bool active) { object.activeSelf_ = active; }
    static std::unique_ptr<Object> Copy(const Object& original);
    /// Fits the rectangles of a finished tree.
    static void FitRects(Object& tree);

    /// Runs the creations, enablings and disablings that a change of activity or of parent calls for.
    static void Refresh(Object& tree);
    static void Refresh(Component& component);
    static void Move(Object& object, Object& parent);
    static void Doom(Object& object, float delay);

    static Object& sceneRoot();
    static Object& keptRoot();
    /// Tears down the current scene and puts this one, not yet activated, in its place.
    static void ReplaceScene(std::unique_ptr<Object> root);
    static void ActivateScene();
    static void Reset();

    static void RunFirstFrames();
    static void RunPhysicsSteps();
    static void RunFrames();
    static void RunLateFrames();
    static void RunDestruction();
    static void TellFocus(bool hasFocus);
    static void TellVisible(Object& object, bool visible);

    enum class Contact { Begin, Stay, End, Collision };
    static void TellContact(Object& object, Contact contact, Collider& other);

    /// Runs a callback; an exception is logged with the object's path and ends only that call.
    template <class Callback>
    static void Guard(const Object& object, Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(object, error);
        }
    }
    static void Report(const Object& object, const std::exception& error);

private:
    static void MarkActivity(Object& tree, bool parentActive, std::vector<Component*>& changed);
    static void Begin(Component& component);
    /// Whether there was anything left to tear down.
    static bool TearDown(Object& tree);
    static void TearDownAll(const std::vector<Object*>& trees);
    static void Forget();
    static void Visit(const std::vector<Component*>& list, void (Component::*callback)());
    static std::unique_ptr<Object> Detach(Object& object);
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Body;
class Component;
class Rect;
struct ComponentType;

template <class T>
const ComponentType& TypeOf();

/// A node of the scene: a name, a pose, components and ordered children.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// A new empty object, last under `parent` or at the top of the scene.
    static Object& Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    /// The names from the top down, for messages.
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    /// In a scene and switched on, as are all its ancestors.
    bool active() const { return active_; }
    void SetActive(bool active);

    /// The object goes at the end of the frame; until then it works and counts as a child.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool isDoomed() const { return doomed_; }
    /// Moves the object to the top and keeps it through scene changes.
    void KeepAcrossScenes();

    Vec2 position() const;
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, position().y}); }
    void SetY(float y) { SetPosition({position().x, y}); }
    void Translate(Vec2 worldOffset) { SetPosition(position() + worldOffset); }
    Vec2 localPosition() const { return anchor_ + offset_; }
    void SetLocalPosition(Vec2 position) {
        offset_ = position - anchor_;
        Moved();
    }
    /// A widget's position measured from its anchor; for other objects the local position.
    Vec2 anchoredPosition() const { return offset_; }
    void SetAnchoredPosition(Vec2 position) {
        offset_ = position;
        Moved();
    }

    /// Degrees, counter-clockwise.
    float rotation() const;
    void SetRotation(float degrees);
    float localRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);

    Vec2 localScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) {
        scale_ = scale;
        Moved();
    }
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    Vec2 worldScale() const;

    Pose localPose() const { return {axis_ * scale_.x, Vec2(-axis_.y, axis_.x) * scale_.y, localPosition()}; }
    /// Kept until this object or one above it moves.
    Pose worldPose() const {
        if (!poseKnown_) KnowPose();
        return worldPose_;
    }

    /// Empty at the top of the scene.
    Ref<Object> parent() const;
    /// Appends the object to the new parent's children; an empty parent is the top of the scene.
    void SetParent(Ref<Object> parent, bool keepWorldPose = true);
    bool IsUnder(const Object& ancestor) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);

    int childCount() const { return static_cast<int>(children_.size()); }
    /// `Child(0, 2)` is child 2 of child 0. Throws when there is none.
    Object& Child(int index) const;
    template <class... More>
    Object& Child(int index, int next, More... more) const {
        return Child(index).Child(next, more...);
    }
    /// A copy of the list, so it is safe to walk while children come and go.
    std::vector<Ref<Object>> children() const;
    /// The nearest descendant of that name, active or not; "Panel/Close" looks for one under the other.
    Ref<Object> Find(std::string_view path) const;

    /// The first component that is a `T`.
    template <class T>
    Ref<T> Get() const {
        return Lookup<T>();
    }
    /// As a plain pointer, which also serves for an interface that is no component.
    template <class T>
    T* Lookup() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->parent_) {
            if (auto* found = object->Lookup<T>()) return found;
        }
        return {};
    }
    /// Looks at this object and then, depth first, at its switched-on descendants.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (auto* found = Lookup<T>()) return found;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (auto found = child->template GetInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        Collect(all, includeInactive);
        return all;
    }
    /// Adds a component with its default values; needs "engine/content/Schema.h".
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const ComponentType& type);

    /// The widget rectangle and the body on this very object, if any.
    Rect* rect() const { return rect_; }
    Body* body() const { return body_; }

    /// The lists themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& childList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Lifecycle;
    friend class Rect;

    explicit Object(std::string objectName);

    /// Forgets the world poses of this object and everything under it.
    void Moved() {
        if (poseKnown_) ForgetPoses();
    }
    void ForgetPoses();
    void KnowPose() const;

    template <class T>
    void Collect(std::vector<Ref<T>>& all, bool includeInactive) const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_) child->Collect(all, includeInactive);
        }
    }

    Object* parent_ = nullptr;
    Vec2 anchor_{0, 0};
    Vec2 offset_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 axis_{1, 0};  ///< The rotation's cosine and sine.
    float rotation_ = 0;
    /// What `worldPose()` and `rotation()` last found; a known pose has known poses above it.
    mutable Pose worldPose_;
    mutable float worldRotation_ = 0;
    mutable bool poseKnown_ = false;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool isRoot_ = false;
    Rect* rect_ = nullptr;
    Body* body_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace engine

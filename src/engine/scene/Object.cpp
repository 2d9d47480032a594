/*
 * Implements the scene node: its place in the tree, its pose and its search by name. World poses
 * are computed on demand and cached, and any move forgets them for the subtree. Changes of
 * structure or activity go through Lifecycle, which owns the roots and makes the callbacks. The
 * roots stay hidden: an object directly under one reports no parent.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Search.h"

namespace engine {
namespace {

// Keeps the value when there is nothing to divide by: 3 by 2 gives 1.5, 3 by 0 stays 3.
float Divided(float value, float by) { return by == 0 ? value : value / by; }

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Ref<Object> parent) {
    Object& object =
        Lifecycle::AppendChild(parent ? *parent : Lifecycle::sceneRoot(), Lifecycle::MakeObject(std::move(name)));
    Lifecycle::Refresh(object);
    return object;
}

std::string Object::path() const { return parent() ? parent_->path() + "/" + name : name; }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

void Object::Destroy() { DestroyAfter(0); }
void Object::DestroyAfter(float seconds) { Lifecycle::Doom(*this, seconds); }

void Object::DestroyChildren() {
    // Destroy only queues the child, so the list does not change during the walk.
    for (const auto& child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() { SetParent(Lifecycle::keptRoot()); }

Vec2 Object::position() const { return worldPose().origin; }

void Object::SetPosition(Vec2 position) {
    // A root's pose is left out, just as KnowPose leaves it out.
    SetLocalPosition(parent_ && !parent_->isRoot_ ? parent_->worldPose().InversePoint(position) : position);
}

float Object::rotation() const {
    if (!poseKnown_) KnowPose();
    return worldRotation_;
}

void Object::SetRotation(float degrees) {
    // Inverts the sum in KnowPose. Under a mirrored parent turned by 30, a world rotation of 90
    // needs (90 - 30) * -1 = -60 locally, and 30 + -60 * -1 is 90 again.
    SetLocalRotation(parent_ ? (degrees - parent_->rotation()) * Sign(parent_->worldPose().determinant()) : degrees);
}

void Object::SetLocalRotation(float degrees) {
    rotation_ = degrees;
    // Must follow the angle, since poses are built from the axis alone.
    axis_ = Direction(degrees);
    Moved();
}

Vec2 Object::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

void Object::KnowPose() const {
    if (parent_) {
        const Object& above = *parent_;
        // Ancestors are computed first, so that a known pose never lies below an unknown one.
        if (!above.poseKnown_) above.KnowPose();
        // The top of a scene lends its rotation's sense, but not its pose.
        worldPose_ = above.isRoot_ ? localPose() : above.worldPose_ * localPose();
        worldRotation_ = above.worldRotation_ + rotation_ * Sign(above.worldPose_.determinant());
    } else {
        worldPose_ = localPose();
        worldRotation_ = rotation_;
    }
    poseKnown_ = true;
}

void Object::ForgetPoses() {
    poseKnown_ = false;
    // Moved stops at a child whose pose is unknown, as nothing below it can be known either.
    for (const auto& child : children_) child->Moved();
}

Ref<Object> Object::parent() const { return parent_ && !parent_->isRoot_ ? parent_ : nullptr; }

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
    Object& target = parent ? *parent : Lifecycle::sceneRoot();
    // IsUnder does not count the object itself, hence the two tests. They come before any change,
    // so a refusal leaves the tree intact.
    if (&target == this || target.IsUnder(*this)) throw std::logic_error(path() + " cannot be put under itself");
    // Read before the move, while the old ancestors still determine them.
    const Vec2 oldPosition = position();
    const Vec2 oldScale = worldScale();
    const float oldRotation = rotation();

    Lifecycle::Move(*this, target);
    if (rect_) rect_->Fit();
    if (keepWorldPose) {
        const Vec2 above = target.worldScale();
        // Written without Moved; the two setters below forget the cached pose.
        scale_ = {Divided(oldScale.x, above.x), Divided(oldScale.y, above.y)};
        SetRotation(oldRotation);
        SetPosition(oldPosition);
    }
    // Comes last, so that callbacks see the final place and pose.
    Lifecycle::Refresh(*this);
}

bool Object::IsUnder(const Object& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    // The index counts positions after removal. In A, B, C, moving A to 1 gives B, A, C, and 9 is
    // clamped to 2, giving B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(path() + " has no child " + std::to_string(index));
    return *children_[index];
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.emplace_back(child.get());
    return list;
}

Ref<Object> Object::Find(std::string_view path) const {
    const auto found = FindNearest(const_cast<Object&>(*this), Split(path, '/'), [](Object& object, auto visit) {
        for (const auto& child : object.children_) visit(*child, child->name);
    });
    return found.empty() ? nullptr : found.front();
}

Component& Object::Add(const ComponentType& type) {
    Component& component = Lifecycle::AppendComponent(*this, type);
    // Fitted before Refresh, so that OnCreate already finds the rectangle in place. On an active
    // object OnCreate runs before Add returns.
    if (&component == rect_) rect_->Fit();
    Lifecycle::Refresh(component);
    return component;
}

}  // namespace engine

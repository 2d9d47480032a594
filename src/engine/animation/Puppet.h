#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {

struct Sheet;

/// One channel of an animator, tied to the object that it moves.
class Puppet {
public:
    /// Throws when the object, or the component that the property needs, is not there.
    Puppet(Object& owner, const StateMachine::Channel& channel);

    void Set(Vec4 value) const;
    /// Goes back to the value that it had when it was tied.
    void Rest() const;

    /// Picks the clip that `Show` plays: "#clip" of the object's own sheet, in a variant if it has that; or a full
    /// name.
    void Choose(const std::string& frames, std::string_view variant);
    const Sequence& clip() const { return *clip_; }
    void Show(float share) const;
    void SetSheet(const Sheet& sheet) { sheet_ = &sheet; }
    bool showsFrames() const { return property_ == Property::frames; }

private:
    Vec4 Get() const;

    Ref<Object> object_;
    Property property_;
    Vec4 rest_{0, 0, 0, 0};
    // These point into the object's components, so they hold for as long as `object_` does.
    Color* color_ = nullptr;
    float* alpha_ = nullptr;
    Sprite* sprite_ = nullptr;
    Component* collider_ = nullptr;
    const Sheet* sheet_ = nullptr;
    const Sequence* clip_ = nullptr;
};

}  // namespace engine

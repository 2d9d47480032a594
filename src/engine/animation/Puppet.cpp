/*
 * Ties one animated property to the object it belongs to. The constructor looks up the components
 * once, keeps pointers into them, and records the resting value. After that the animator calls Set
 * for ordinary properties, and Choose followed by Show for frames.
 */
#include "engine/animation/Puppet.h"

#include <cctype>

#include "engine/physics/Collider.h"
#include "engine/render/Sheet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// "Fish@gold" in the variant "hungry" is "Fish@goldHungry", else "Fish@hungry", else itself.
const Sheet& InVariant(const Sheet& sheet, std::string_view variant) {
    if (variant.empty()) return sheet;
    const size_t mark = sheet.name.find('@');
    const Sheet* found = nullptr;
    if (mark != std::string::npos) {
        found = Sheet::Find(sheet.name + static_cast<char>(std::toupper(variant[0])) + std::string(variant.substr(1)));
    }
    // Without an '@' the whole name is kept, so "Fish" becomes "Fish@hungry". This form leaves the
    // variant's first letter as it is.
    if (!found) found = Sheet::Find(sheet.name.substr(0, mark) + "@" + std::string(variant));
    return found ? *found : sheet;
}

}  // namespace

Puppet::Puppet(Object& owner, const StateMachine::Channel& channel)
    : object_(channel.path == "." ? Ref<Object>(owner) : owner.Find(channel.path)), property_(channel.property) {
    if (!object_) throw ContentError("there is no object \"" + channel.path + "\" to animate");
    if (auto* drawable = object_->Lookup<Drawable>()) {
        color_ = &drawable->color;
        alpha_ = &drawable->color.a;
    }
    // Comes after the drawable on purpose: on an object with both, alpha fades the whole group
    // instead of the one drawing.
    if (auto* group = object_->Lookup<Group>()) alpha_ = &group->alpha;
    if (auto* renderer = object_->Lookup<SpriteRenderer>()) sprite_ = &renderer->sprite;
    if (auto* image = object_->Lookup<Image>()) sprite_ = &image->sprite;
    // Remembers the sheet now, because Show later overwrites the sprite, perhaps with one from a
    // variant's sheet.
    if (sprite_ && *sprite_) sheet_ = sprite_->sequence().sheet;
    collider_ = object_->Lookup<Collider>();

    using enum Property;
    if ((property_ == color && !color_) || (property_ == alpha && !alpha_) || (property_ == frames && !sprite_) ||
        (property_ == collider && !collider_)) {
        throw ContentError("\"" + object_->name + "\" has no " + std::string(NameOf(property_)) + " to animate");
    }
    // Only after the checks above, since Get follows the pointers without testing them.
    rest_ = Get();
}

Vec4 Puppet::Get() const {
    using enum Property;
    switch (property_) {
        case x: return Vec4(object_->anchoredPosition().x);
        case y: return Vec4(object_->anchoredPosition().y);
        case rotation: return Vec4(object_->localRotation());
        case scale:
        case scaleX:
        // Set takes the width from x and the height from y, so all the scale properties return
        // both, and a resting value fits whichever is used.
        case scaleY: return {object_->localScale().x, object_->localScale().y, 0, 0};
        case color: return {color_->r, color_->g, color_->b, color_->a};
        case alpha: return Vec4(*alpha_);
        case active: return Vec4(object_->activeSelf() ? 1 : 0);
        case collider: return Vec4(collider_->enabled() ? 1 : 0);
        // Frames have no resting value: Set ignores them, so Rest leaves the last sprite showing.
        case frames: break;
    }
    return Vec4(0);
}

void Puppet::Set(Vec4 value) const {
    // The component pointers are only as good as the object, so this test has to come before any
    // of them is used.
    if (!object_) return;
    Object& object = *object_;
    using enum Property;
    switch (property_) {
        // Keeps the other axis as it is now, so that separate x and y channels can move one object
        // together.
        case x: return object.SetAnchoredPosition({value.x, object.anchoredPosition().y});
        case y: return object.SetAnchoredPosition({object.anchoredPosition().x, value.y});
        case rotation: return object.SetLocalRotation(value.x);
        case scale: return object.SetLocalScale({value.x, value.y});
        case scaleX: return object.SetLocalScale({value.x, object.localScale().y});
        case scaleY: return object.SetLocalScale({object.localScale().x, value.y});
        case color: *color_ = {value.x, value.y, value.z, value.w}; return;
        case alpha: *alpha_ = value.x; return;
        case active: return object.SetActive(value.x != 0);
        case collider: return collider_->SetEnabled(value.x != 0);
        case frames: return;
    }
}

void Puppet::Rest() const { Set(rest_); }

void Puppet::Choose(const std::string& frames, std::string_view variant) {
    if (!frames.starts_with('#')) {
        clip_ = &Sprite::Load(frames).sequence();
        return;
    }
    // A "#clip" name says nothing about the sheet, which must come from the sprite the object had
    // when it was tied, or from SetSheet.
    if (!sheet_) throw ContentError("\"" + frames + "\" needs a sprite on the object, to tell the drawing");
    const Sheet& sheet = InVariant(*sheet_, variant);
    clip_ = sheet.FindSequence(std::string_view(frames).substr(1));
    if (!clip_) throw ContentError(sheet.name + " has no clip \"" + frames + "\"");
}

void Puppet::Show(float share) const {
    if (!object_ || !clip_) return;
    // A share of 1 would land one past the end: with 4 frames it gives 4, which is clamped to 3,
    // the last frame.
    const int count = static_cast<int>(clip_->frames.size());
    *sprite_ = {*clip_, std::clamp(ToInt(share * static_cast<float>(count)), 0, count - 1)};
}

}  // namespace engine

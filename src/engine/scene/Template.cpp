/*
 * Finds object templates by name, builds them at first use and places copies of objects under a
 * parent. Both forms of Instantiate go through Place, which attaches the copy and fits its
 * rectangles, and they refresh it last.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/content/Loader.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

Object& Place(const Object& original, Ref<Object> parent) {
    Object& copy = Lifecycle::AppendChild(parent ? *parent : Lifecycle::sceneRoot(), Lifecycle::Copy(original));
    Lifecycle::FitRects(copy);
    return copy;
}

}  // namespace

Template Template::Load(std::string_view name) { return Loader::FindTemplate(name); }
bool Template::Exists(std::string_view name) { return Loader::HasFile(name); }

const std::string& Template::name() const {
    // Gives an unset template a string that outlives the call, since a reference is returned.
    static const std::string none;
    return entry_ ? entry_->name : none;
}

Object& Template::operator*() const {
    if (!entry_) throw std::logic_error("used a template that is not set");
    // Built at first use, so that templates can name each other.
    if (!entry_->object) entry_->object = Loader::BuildTemplate(entry_->name);
    return *entry_->object;
}

Object& Instantiate(const Object& original, Ref<Object> parent) {
    Object& copy = Place(original, parent);
    Lifecycle::Refresh(copy);
    return copy;
}

Object& Instantiate(const Object& original, Vec2 position, Ref<Object> parent) {
    Object& copy = Place(original, parent);
    // Set once the copy has its parent, as the position is in world space.
    copy.SetPosition(position);
    Lifecycle::Refresh(copy);
    return copy;
}

}  // namespace engine

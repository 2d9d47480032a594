/*
 * Owns the two object trees, the scene and what is kept across scenes, and decides when components
 * get their callbacks. A change of activity is first marked through the whole subtree, and only
 * then are creations, enablings and disablings called. Created components join per-callback lists
 * that the frame and physics rounds walk. Destruction is queued, then carried out in steps:
 * handlers run, the lists forget the components, and the objects are freed. Handlers may change
 * the trees at nearly any point, so flags are set before the calls they guard.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/content/Description.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Rect.h"

namespace engine {
namespace {

struct Sentence {
    Ref<Object> object;
    double due;
};

// The three component lists hold plain pointers, so Forget must run before destroyed components
// are freed. The Ref lists are checked for empty entries instead.
struct World {
    std::unique_ptr<Object> scene;
    std::unique_ptr<Object> kept;
    std::vector<Ref<Component>> unstarted;
    std::vector<Component*> stepping, framing, lateFraming;
    std::vector<Ref<Object>> doomed;
    std::vector<Sentence> doomedLater;
} world;

void CollectComponents(const Object& tree, std::vector<Component*>& all) {
    for (const auto& component : tree.components()) all.push_back(component.get());
    for (const auto& child : tree.childList()) CollectComponents(*child, all);
}

std::vector<Component*> ComponentsOf(const Object& tree) {
    std::vector<Component*> all;
    CollectComponents(tree, all);
    return all;
}

// Rebuilds objects and components with default fields, in the original's order, and records each
// pair in the remap. Nothing is refreshed, so no callback sees the unfinished copy.
std::unique_ptr<Object> CopyShape(const Object& original, Remap& remap) {
    auto copy = Lifecycle::MakeObject(original.name);
    remap.Add(original, *copy);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetAnchoredPosition(original.anchoredPosition());
    copy->SetLocalRotation(original.localRotation());
    copy->SetLocalScale(original.localScale());
    Lifecycle::SetActiveQuietly(*copy, original.activeSelf());
    for (const auto& component : original.components())
        remap.Add(*component, Lifecycle::AppendComponent(*copy, component->type()));
    for (const auto& child : original.childList()) Lifecycle::AppendChild(*copy, CopyShape(*child, remap));
    return copy;
}

}  // namespace

std::unique_ptr<Object> Lifecycle::MakeObject(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

// Leaves activity as it was; the caller refreshes the child once the tree is ready.
Object& Lifecycle::AppendChild(Object& parent, std::unique_ptr<Object> child) {
    child->parent_ = &parent;
    child->Moved();
    return *parent.children_.emplace_back(std::move(child));
}

Component& Lifecycle::AppendComponent(Object& object, const ComponentType& type) {
    if (!type.create) throw std::logic_error(type.name + " is abstract");
    Component& component = *object.components_.emplace_back(type.create());
    component.object_ = &object;
    component.type_ = &type;
    // Only the exact types are cached, not classes derived from them. A later one replaces an
    // earlier one.
    if (typeid(component) == typeid(Rect)) object.rect_ = static_cast<Rect*>(&component);
    if (typeid(component) == typeid(Body)) object.body_ = static_cast<Body*>(&component);
    return component;
}

std::unique_ptr<Object> Lifecycle::Copy(const Object& original) {
    Remap remap;
    auto copy = CopyShape(original, remap);
    const auto sources = ComponentsOf(original);
    const auto targets = ComponentsOf(*copy);
    // Both lists come from the same walk over trees of the same shape, so equal indices are
    // counterparts. Fields are copied only now, when the remap covers the whole tree.
    for (size_t i = 0; i < sources.size(); ++i) sources[i]->type().description->Copy(targets[i], sources[i], remap);
    return copy;
}

void Lifecycle::FitRects(Object& tree) {
    if (tree.rect_) tree.rect_->Fit();
    for (const auto& child : tree.children_) FitRects(*child);
}

void Lifecycle::MarkActivity(Object& tree, bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && tree.activeSelf_;
    // Activity below depends only on this flag and the descendants' own switches, so an unchanged
    // flag ends the walk here.
    if (active == tree.active_) return;
    tree.active_ = active;
    for (const auto& component : tree.components_) {
        // Routines end before OnDisable is called, and Start refuses new ones because the object
        // is already inactive.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : tree.children_) MarkActivity(*child, active, changed);
}

// Without a parent only a root can be active, so a detached tree stays inactive whatever its own
// switch says.
void Lifecycle::Refresh(Object& tree) {
    std::vector<Component*> changed;
    MarkActivity(tree, tree.parent_ ? tree.parent_->active_ : tree.isRoot_, changed);
    for (Component* component : changed) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    const Object& object = component.object();
    // Creation happens once, at the first activation, even for a disabled component. The flag is
    // set before OnCreate, so a nested refresh cannot create it again.
    if (object.active_ && !component.created_ && !component.destroyed_) {
        component.created_ = true;
        if (component.type().hasPhysicsStep) world.stepping.push_back(&component);
        if (component.type().hasFrame) world.framing.push_back(&component);
        if (component.type().hasLateFrame) world.lateFraming.push_back(&component);
        Guard(object, [&] { component.OnCreate(); });
    }
    // Worked out after OnCreate, which may have disabled the component or deactivated its object.
    const bool running = object.active_ && component.enabled_ && !component.destroyed_;
    if (running == component.running_) return;
    component.running_ = running;
    // A component switched off and on before its first frame is queued twice; Begin ignores the
    // second entry.
    if (running && !component.started_) world.unstarted.emplace_back(component);
    Guard(object, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

// Hands over ownership: dropping the result frees the object and all under it. The roots have no
// parent, so they cannot be detached.
std::unique_ptr<Object> Lifecycle::Detach(Object& object) {
    if (!object.parent_) throw std::logic_error(object.name + " is in no scene");
    auto& siblings = object.parent_->children_;
    const auto place = siblings.begin() + object.siblingIndex();
    auto detached = std::move(*place);
    siblings.erase(place);
    object.parent_ = nullptr;
    object.Moved();
    return detached;
}

void Lifecycle::Move(Object& object, Object& parent) { AppendChild(parent, Detach(object)); }

void Lifecycle::Doom(Object& object, float delay) {
    if (!object.parent_) throw std::logic_error(object.name + " is in no scene");
    if (delay > 0) {
        // The object does not count as doomed until the delay has passed and RunDestruction calls
        // Destroy on it.
        world.doomedLater.push_back({object, Time::now() + delay});
    } else if (!std::exchange(object.doomed_, true)) {
        world.doomed.emplace_back(object);
    }
}

// Reset must have run first, since it creates both roots.
Object& Lifecycle::sceneRoot() { return *world.scene; }
Object& Lifecycle::keptRoot() { return *world.kept; }

// Walks a snapshot of the components and repeats until a pass finds nothing new. Each component
// gets OnDisable if it was running, then OnDestroy if it was ever created.
bool Lifecycle::TearDown(Object& tree) {
    bool toreDown = false;
    // A destruction handler may add to the tree, or take an object out of it.
    for (bool again = true; std::exchange(again, false);) {
        for (Component* component : ComponentsOf(tree)) {
            const Object& object = component->object();
            if (component->destroyed_ || (&object != &tree && !object.IsUnder(tree))) continue;
            again = toreDown = true;
            // Set first, so that Refresh sees the component as not running and later passes skip
            // it.
            component->destroyed_ = true;
            Refresh(*component);
            if (component->created_) Guard(object, [&] { component->OnDestroy(); });
            component->StopAllRoutines();
        }
    }
    return toreDown;
}

void Lifecycle::TearDownAll(const std::vector<Object*>& trees) {
    // Until no handler has put anything more under one that was already done.
    for (bool again = true; std::exchange(again, false);) {
        // The operator |= does not short-circuit, so each tree is visited in every round. Null
        // entries are objects already gone.
        for (Object* tree : trees) again |= tree && TearDown(*tree);
    }
}

void Lifecycle::Forget() {
    for (auto* list : {&world.stepping, &world.framing, &world.lateFraming}) {
        std::erase_if(*list, [](const Component* component) { return component->destroyed_; });
    }
}

void Lifecycle::ReplaceScene(std::unique_ptr<Object> root) {
    if (world.scene) TearDown(*world.scene);
    Forget();
    // The old tree is freed here, after its handlers have run and the lists have dropped its
    // components.
    world.scene = std::move(root);
    world.scene->isRoot_ = true;
    // Being a root changes how the poses below are computed, so any cached ones are dropped.
    world.scene->Moved();
}

void Lifecycle::ActivateScene() { Refresh(*world.scene); }

void Lifecycle::Reset() {
    if (world.scene) TearDownAll({world.scene.get(), world.kept.get()});
    world = {};
    for (auto* root : {&world.scene, &world.kept}) {
        *root = MakeObject("");
        (*root)->isRoot_ = (*root)->active_ = true;
    }
}

void Lifecycle::Begin(Component& component) {
    // The started flag is set only while running. A component disabled before its first frame is
    // queued again when it is next enabled.
    if (!component.running_ || std::exchange(component.started_, true)) return;
    Guard(component.object(), [&] { component.OnFirstFrame(); });
}

void Lifecycle::RunFirstFrames() {
    // OnFirstFrame may enable further components, which land in the emptied queue and are handled
    // in the next turn.
    while (!world.unstarted.empty()) {
        for (const auto& component : std::exchange(world.unstarted, {})) {
            if (component) Begin(*component);
        }
    }
}

void Lifecycle::Visit(const std::vector<Component*>& list, void (Component::*callback)()) {
    RunFirstFrames();
    // The list grows while it is walked; what joins it waits for the next round.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        // A component enabled earlier in this round has not had OnFirstFrame yet, so it waits.
        if (component.running_ && component.started_) Guard(component.object(), [&] { (component.*callback)(); });
    }
}

void Lifecycle::RunPhysicsSteps() { Visit(world.stepping, &Component::OnPhysicsStep); }
void Lifecycle::RunFrames() { Visit(world.framing, &Component::OnFrame); }
void Lifecycle::RunLateFrames() { Visit(world.lateFraming, &Component::OnLateFrame); }

void Lifecycle::RunDestruction() {
    std::erase_if(world.doomedLater, [](const Sentence& sentence) {
        if (sentence.object && sentence.due > Time::now()) return false;
        // Destroy has no delay and so appends to the doomed list, not to the one being erased
        // from.
        if (sentence.object) sentence.object->Destroy();
        return true;
    });
    // Handlers may doom more objects, which go in a further batch of the same call.
    while (!world.doomed.empty()) {
        const auto batch = std::exchange(world.doomed, {});
        std::vector<Object*> trees;
        for (const auto& object : batch) trees.push_back(object.get());
        // The whole batch is torn down before anything is freed, so handlers can still reach the
        // other objects in it.
        TearDownAll(trees);
        Forget();
        for (const auto& object : batch) {
            // An object that was under another of the batch may already have been freed with it.
            if (object) Detach(*object);
        }
    }
}

void Lifecycle::TellFocus(bool hasFocus) {
    for (const Object* root : {world.kept.get(), world.scene.get()}) {
        for (Component* component : ComponentsOf(*root)) {
            if (component->running_) Guard(component->object(), [&] { component->OnFocusChanged(hasFocus); });
        }
    }
}

// Reaches disabled components too. The size is read again at each step, because a handler may add
// components.
void Lifecycle::TellVisible(Object& object, bool visible) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!component.created_ || component.destroyed_) continue;
        Guard(object, [&] { visible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
    }
}

void Lifecycle::TellContact(Object& object, Contact contact, Collider& other) {
    // The order must match that of the Contact enumerators, which index this table.
    static constexpr void (Component::*callbacks[])(Collider&) = {
        &Component::OnTriggerBegin, &Component::OnTriggerStay, &Component::OnTriggerEnd, &Component::OnCollisionBegin};
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // A contact can arrive before the next round, so OnFirstFrame is made up for here.
        Begin(component);
        if (component.running_) Guard(object, [&] { (component.*callbacks[Index(contact)])(other); });
    }
}

void Lifecycle::Report(const Object& object, const std::exception& error) {
    Log::Write(LogType::Exception, error.what(), object.path());
}

}  // namespace engine

#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <bit>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// How deep a resting body stays in the ground, so that it goes on touching it.
constexpr float restingDepth = 0.005F;

/// An enabled collider, and where the last step saw it.
struct Entry {
    Collider* collider = nullptr;  ///< Null while the entry is free.
    std::uint64_t serial = 0;      ///< New at every enabling; gives contacts their identity and their order.
    Shape shape;
    Bounds bounds;
    Body* body = nullptr;
    int proxy = b2_nullNode;
    int proxyLayer = 0;
    int layer = -1;      ///< The layer in which the last step searched it; -1 when it did not.
    LayerMask deaf = 0;  ///< What its collider was deaf to in the last step.
};

struct Side {
    std::uint64_t serial;
    int entry;
    int layer;
    Ref<Collider> collider;
};

struct Contact {
    Side first, second;

    bool operator<(const Contact& other) const {
        return std::pair(first.serial, second.serial) < std::pair(other.first.serial, other.second.serial);
    }
};

struct Layer {
    std::vector<int> entries;
    b2DynamicTree tree;
    bool treeIsCurrent = false;
    LayerMask deaf = 0;  ///< To what some of its entries are deaf.
};

struct World {
    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::uint64_t lastSerial = 0;
    std::vector<Ref<Body>> bodies;
    std::array<LayerMask, layerCount> meets{};
    std::array<Layer, layerCount> layers;
    std::vector<Contact> contacts;
};

std::unique_ptr<World> world = std::make_unique<World>();

b2AABB BoxOf(const Bounds& bounds) { return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}}; }

void DropProxy(Entry& entry) {
    if (entry.proxy != b2_nullNode)
        world->layers[entry.proxyLayer].tree.DestroyProxy(std::exchange(entry.proxy, b2_nullNode));
}

bool Meet(const Entry& a, const Entry& b) {
    return !(a.body && a.body == b.body) && a.bounds.Touches(b.bounds) && a.shape.Touches(b.shape);
}

Contact Between(int first, int second) {
    const Entry& a = world->entries[first];
    const Entry& b = world->entries[second];
    const Side mine{a.serial, first, a.layer, a.collider}, theirs{b.serial, second, b.layer, b.collider};
    return a.serial < b.serial ? Contact{mine, theirs} : Contact{theirs, mine};
}

/// The contacts that a collider which hears `layers` again would have had in the last step, had it heard them then.
/// They are found among the shapes of that step, so only the overlaps that start afterwards begin.
void FindWhatItMissed(int index, LayerMask layers, std::vector<Contact>& missed) {
    const Entry& hearer = world->entries[index];
    if (hearer.layer < 0) return;
    for (int layer = 0; layer < layerCount; ++layer) {
        if (!(layers & world->meets[hearer.layer] & MaskOf(layer))) continue;
        for (const int other : world->layers[layer].entries) {
            const Entry& entry = world->entries[other];
            if (other != index && entry.layer == layer && !(entry.deaf & MaskOf(hearer.layer)) && Meet(hearer, entry))
                missed.push_back(Between(index, other));
        }
    }
}

/// Takes into the last step's contacts those that the colliders which hear again missed.
void TakeUpWhatWasMissed() {
    std::vector<std::pair<int, LayerMask>> deafness;
    std::vector<Contact> missed;
    for (int index = 0; index < std::ssize(world->entries); ++index) {
        const Entry& entry = world->entries[index];
        if (!entry.collider) continue;
        const LayerMask deaf = entry.collider->deafTo ? entry.collider->deafTo() : 0;
        if (deaf == entry.deaf) continue;
        FindWhatItMissed(index, entry.deaf & ~deaf, missed);
        deafness.emplace_back(index, deaf);
    }
    // Only now, since the search above goes by what each was deaf to in the last step.
    for (const auto& [index, deaf] : deafness) world->entries[index].deaf = deaf;
    if (missed.empty()) return;
    std::vector<Contact>& known = world->contacts;
    known.insert(known.end(), missed.begin(), missed.end());
    std::sort(known.begin(), known.end());
    const auto same = [](const Contact& a, const Contact& b) { return !(a < b) && !(b < a); };
    known.erase(std::unique(known.begin(), known.end(), same), known.end());
}

void SortIntoLayers() {
    TakeUpWhatWasMissed();
    for (Layer& layer : world->layers) {
        layer.entries.clear();
        layer.treeIsCurrent = false;
        layer.deaf = 0;
    }
    for (int index = 0; index < std::ssize(world->entries); ++index) {
        Entry& entry = world->entries[index];
        if (!entry.collider) continue;
        entry.layer = -1;
        const int layer = entry.collider->object().layer;
        if (layer != entry.proxyLayer) DropProxy(entry);
        if (world->meets.at(layer) == 0) continue;
        entry.shape = entry.collider->WorldShape();
        if (!entry.shape.canTouch()) {
            DropProxy(entry);
            continue;
        }
        entry.bounds = entry.shape.bounds();
        entry.body = entry.collider->body();
        entry.layer = layer;
        world->layers[layer].entries.push_back(index);
        world->layers[layer].deaf |= entry.deaf;
    }
}

/// Only a layer that is searched in this step has its tree brought up to date.
const b2DynamicTree& CurrentTree(int number) {
    Layer& layer = world->layers[number];
    if (std::exchange(layer.treeIsCurrent, true)) return layer.tree;
    for (const int index : layer.entries) {
        Entry& entry = world->entries[index];
        if (entry.proxy == b2_nullNode) {
            entry.proxy = layer.tree.CreateProxy(BoxOf(entry.bounds), std::bit_cast<void*>(std::intptr_t{index}));
            entry.proxyLayer = number;
        } else if (!layer.tree.GetFatAABB(entry.proxy).Contains(BoxOf(entry.bounds))) {
            const Vec2 ahead = entry.body ? entry.body->velocity * Time::step() : Vec2(0, 0);
            layer.tree.MoveProxy(entry.proxy, BoxOf(entry.bounds), {Clamp(ahead.x, -1, 1), Clamp(ahead.y, -1, 1)});
        }
    }
    return layer.tree;
}

/// Collects the contacts of one collider with those in a tree.
struct TreeSearch {
    const b2DynamicTree& tree;
    int seeker;
    bool ownLayer;
    std::vector<Contact>& found;

    bool QueryCallback(int proxy) {
        const int index = static_cast<int>(std::bit_cast<std::intptr_t>(tree.GetUserData(proxy)));
        const Entry& a = world->entries[seeker];
        const Entry& b = world->entries[index];
        const bool skipped = (ownLayer && index <= seeker) || (b.deaf & MaskOf(a.layer));
        if (!skipped && Meet(a, b)) found.push_back(Between(seeker, index));
        return true;
    }
};

/// How many in the layer hear the other.
size_t Hearing(int layer, int other) {
    const Layer& entries = world->layers[layer];
    if (!(entries.deaf & MaskOf(other))) return entries.entries.size();
    return static_cast<size_t>(std::ranges::count_if(
        entries.entries, [&](int index) { return !(world->entries[index].deaf & MaskOf(other)); }));
}

std::vector<Contact> FindContacts() {
    std::vector<Contact> found;
    found.reserve(world->contacts.size());
    const auto count = [](int layer) { return world->layers[layer].entries.size(); };
    for (int a = 0; a < layerCount; ++a) {
        for (int b = a; b < layerCount && count(a) > 0; ++b) {
            if (!(world->meets[a] & MaskOf(b)) || count(b) == 0) continue;
            const size_t hearA = Hearing(a, b), hearB = Hearing(b, a);
            if (hearA == 0 || hearB == 0) continue;
            // Keeping a tree costs more than searching it, so the many search the tree of the few; but where some are
            // deaf, the fewer that hear search the other's tree.
            const bool someAreDeaf = hearA < count(a) || hearB < count(b);
            const bool aIsTree = someAreDeaf ? hearA > hearB : count(a) < count(b);
            const auto [treeLayer, seekers] = aIsTree ? std::pair(a, b) : std::pair(b, a);
            const b2DynamicTree& tree = CurrentTree(treeLayer);
            for (const int seeker : world->layers[seekers].entries) {
                if (world->entries[seeker].deaf & MaskOf(treeLayer)) continue;
                TreeSearch search{tree, seeker, a == b, found};
                tree.Query(&search, BoxOf(world->entries[seeker].bounds));
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool IsSolid(const Contact& contact) {
    return !contact.first.collider->isTrigger && !contact.second.collider->isTrigger;
}

/// Lifts each body out of the fixed ground that it sank into, once, by the deepest of its solid contacts: lifting it
/// for each piece of ground in turn would lift it twice.
void RestOnGround(const std::vector<Contact>& contacts) {
    std::vector<std::pair<Body*, float>> sunk;
    const auto sink = [&](const Entry& mover, const Entry& ground) {
        if (!mover.body || ground.body) return;
        const float depth = ground.bounds.max.y - mover.bounds.min.y;
        const auto known = std::ranges::find(sunk, mover.body, &std::pair<Body*, float>::first);
        if (known == sunk.end()) {
            sunk.emplace_back(mover.body, depth);
        } else {
            known->second = std::max(known->second, depth);
        }
    };
    for (const Contact& contact : contacts) {
        if (!IsSolid(contact)) continue;
        sink(world->entries[contact.first.entry], world->entries[contact.second.entry]);
        sink(world->entries[contact.second.entry], world->entries[contact.first.entry]);
    }
    for (const auto& [body, depth] : sunk) {
        if (depth > restingDepth) body->object().Translate({0, depth - restingDepth});
        body->velocity.y = std::max(body->velocity.y, 0.0F);
    }
}

void Tell(Collider& collider, Lifecycle::Contact what, Collider& other) {
    Body* body = collider.body();
    Lifecycle::TellContact(collider.object(), what, other);
    if (body && &body->object() != &collider.object()) Lifecycle::TellContact(body->object(), what, other);
}

void TellBoth(const Contact& contact, Lifecycle::Contact what) {
    Tell(*contact.first.collider, what, *contact.second.collider);
    Tell(*contact.second.collider, what, *contact.first.collider);
}

/// An earlier handler of the same step may have switched a collider off.
bool StillEnabled(const Contact& contact) {
    const auto enabled = [](const Side& side) { return world->entries[side.entry].serial == side.serial; };
    return enabled(contact.first) && enabled(contact.second);
}

/// Tells whether contacts, asked for in ascending order, are in a sorted list.
struct SortedLookup {
    const std::vector<Contact>& list;
    size_t next = 0;

    bool Has(const Contact& contact) {
        while (next < list.size() && list[next] < contact) ++next;
        return next < list.size() && !(contact < list[next]);
    }
};

/// Whether one side has turned deaf to the other since they met.
bool IsUnheard(const Contact& contact) {
    const auto deaf = [](const Side& side, const Side& other) {
        const Entry& entry = world->entries[side.entry];
        return entry.serial == side.serial && (entry.deaf & MaskOf(other.layer));
    };
    return deaf(contact.first, contact.second) || deaf(contact.second, contact.first);
}

void Deliver(const std::vector<Contact>& before, const std::vector<Contact>& now) {
    using enum Lifecycle::Contact;
    for (SortedLookup lasting{now}; const Contact& contact : before) {
        if (!lasting.Has(contact) && contact.first.collider && contact.second.collider && !IsSolid(contact) &&
            !IsUnheard(contact))
            TellBoth(contact, End);
    }
    for (SortedLookup known{before}; const Contact& contact : now) {
        if (!StillEnabled(contact)) continue;
        const bool isNew = !known.Has(contact);
        if (!IsSolid(contact)) {
            TellBoth(contact, isNew ? Begin : Stay);
        } else if (isNew) {
            TellBoth(contact, Collision);
        }
    }
}

template <class Matches>
std::vector<Ref<Collider>> Select(LayerMask layers, Matches matches) {
    std::vector<const Entry*> found;
    for (const Entry& entry : world->entries) {
        if (entry.collider && (layers & MaskOf(entry.collider->object().layer)) && matches(*entry.collider))
            found.push_back(&entry);
    }
    std::ranges::sort(found, {}, &Entry::serial);
    std::vector<Ref<Collider>> colliders;
    for (const Entry* entry : found) colliders.emplace_back(entry->collider);
    return colliders;
}

}  // namespace

void PhysicsWorld::Add(Body& body) { world->bodies.emplace_back(body); }

void PhysicsWorld::Add(Collider& collider) {
    if (world->freeEntries.empty()) {
        world->freeEntries.push_back(static_cast<int>(world->entries.size()));
        world->entries.emplace_back();
    }
    collider.entry_ = world->freeEntries.back();
    world->freeEntries.pop_back();
    world->entries[collider.entry_] = {&collider, ++world->lastSerial};
}

void PhysicsWorld::Remove(Collider& collider) {
    Entry& entry = world->entries[collider.entry_];
    DropProxy(entry);
    entry = {};
    world->freeEntries.push_back(std::exchange(collider.entry_, -1));
}

void PhysicsWorld::SetLayerTable(const std::array<LayerMask, layerCount>& meets) { world->meets = meets; }

void PhysicsWorld::Step() {
    std::erase_if(world->bodies, [](const Ref<Body>& body) { return !body; });
    for (const auto& body : world->bodies) {
        if (body->running()) body->Advance();
    }
    SortIntoLayers();
    const auto before = std::exchange(world->contacts, FindContacts());
    RestOnGround(world->contacts);
    Deliver(before, world->contacts);
}

void PhysicsWorld::Reset() { world = std::make_unique<World>(); }

std::vector<Ref<Collider>> Physics::AtPoint(Vec2 point, LayerMask layers) {
    return Select(layers, [&](const Collider& collider) { return collider.Contains(point); });
}

std::vector<Ref<Collider>> Physics::Overlapping(const Collider& collider, LayerMask layers) {
    const Body* body = collider.body();
    return Select(layers, [&](const Collider& other) {
        return &other != &collider && collider.IsTouching(other) && !(body && body == other.body());
    });
}

LayerMask Physics::LayersMeeting(int layer) { return world->meets.at(layer); }

}  // namespace engine

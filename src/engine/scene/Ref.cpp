/*
 * Gives each live entity a numbered slot, through which handles find it. A handle resolves only
 * while its generation matches the slot's; the destructor raises that number, so old handles read
 * as empty even when the slot is reused.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/content/Description.h"

namespace engine {
namespace {

struct Table {
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> free;
};

Table& table() {
    static auto& instance = *new Table;  // Never destroyed: statics hold references to the very end.
    return instance;
}

// Lets an empty handle resolve before the first entity has made the table.
detail::Slot emptySlot;

}  // namespace

detail::Slot* detail::slots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference (" + Registry::NameOf(pointerType) + ")");
}

Entity::Entity() {
    auto& [slots, free] = table();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
        // Growing may have moved the array that Resolve reads.
        detail::slots = slots.data();
    }
    handle_ = {free.back(), slots[free.back()].generation};
    slots[handle_.slot].entity = this;
    free.pop_back();
}

Entity::~Entity() {
    table().slots[handle_.slot] = {nullptr, handle_.generation + 1};
    table().free.push_back(handle_.slot);
}

}  // namespace engine

#include "engine/render/Drawable.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/content/Schema.h"

namespace engine {
namespace {

/// Where a picture falls in the drawing order, from the back.
struct DrawPlace {
    std::int64_t sorting = 0;
    int depth = 0;          ///< Objects with drawables above it.
    std::vector<int> path;  ///< Sibling indices from the top of the scene.

    bool operator<(const DrawPlace& other) const {
        return std::tie(sorting, depth, path) < std::tie(other.sorting, other.depth, other.path);
    }
};

DrawPlace PlaceOf(const Drawable& drawable) {
    DrawPlace place{(std::int64_t{Index(drawable.sortingLayer)} << 32) + drawable.order};
    for (Ref<Object> above = drawable.object().parent(); above; above = above->parent()) {
        if (above->Lookup<Drawable>()) ++place.depth;
    }
    for (Ref<Object> object = drawable.object(); object; object = object->parent()) {
        place.path.push_back(object->siblingIndex());
    }
    std::ranges::reverse(place.path);
    return place;
}

}  // namespace

void Drawable::Describe(Schema<Drawable>& schema) { ENGINE_FIELDS(schema, color, material, sortingLayer, order); }

bool DrawnOver(const Object& front, const Object& back) {
    const Ref<Drawable> over = front.GetInParents<Drawable>();
    const Ref<Drawable> under = back.GetInParents<Drawable>();
    if (!over || !under) return over && !under;
    return PlaceOf(*under) < PlaceOf(*over);
}

}  // namespace engine

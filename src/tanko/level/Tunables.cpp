/*
 * Presents fields and function pairs alike as float getters and setters, so that a list of them
 * can be copied to and from a plain array by position. The forms made from a field or an object
 * keep a reference, which must outlive the tunable.
 */
#include "tanko/level/Tunables.h"

#include "engine/scene/Object.h"

namespace Tanko {

Tunable::Tunable(float& field) : Tunable([&field] { return field; }, [&field](float value) { field = value; }) {}

Tunable::Tunable(int& field)
    : Tunable([&field] { return static_cast<float>(field); }, [&field](float value) { field = engine::ToInt(value); }) {
}

Tunable::Tunable(std::function<float()> getter, std::function<void(float)> setter)
    : get(std::move(getter)), set(std::move(setter)) {}

Tunable Tunable::Switch(std::function<void()> action) {
    return {[] { return 0.0F; },
            [action = std::move(action)](float value) {
                if (value > 0) action();
            }};
}

Tunable Tunable::Unused() {
    return {[] { return 0.0F; }, [](float /*value*/) {}};
}

Tunable ScaleOf(engine::Object& object) {
    // Only y is read, as a write gives both axes the same value.
    return {[&object] { return object.localScale().y; }, [&object](float value) { object.SetLocalScale(value); }};
}

Parameters ReadTunables(const Tunables& tunables) {
    Parameters values;
    for (const Tunable& tunable : tunables) values.push_back(tunable.get());
    return values;
}

void WriteTunables(const Tunables& tunables, const Parameters& values) {
    // Stops at the end of the shorter list: with three tunables and two values, the third is not
    // touched.
    for (std::size_t i = 0; i < std::min(tunables.size(), values.size()); ++i) {
        if (values[i] != keepParameter) tunables[i].set(values[i]);
    }
}

}  // namespace Tanko

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Sequence;

/// One frame of a baked sheet, named "Sheet" or "Sheet#sequence". Cheap to copy.
class Sprite {
public:
    /// Drawings are made at this many units to one world unit, and at one to one interface unit.
    static constexpr float unitsPerWorldUnit = 100;

    Sprite() = default;
    Sprite(const Sequence& sequence, int frame) : sequence_(&sequence), frame_(frame) {}
    /// Throws when there is no such sprite.
    static Sprite Load(std::string_view name);

    explicit operator bool() const { return sequence_ != nullptr; }
    const std::string& name() const;
    /// In drawing units about the pivot, y up.
    Bounds box() const;

    const Sequence& sequence() const { return *sequence_; }
    int frame() const { return frame_; }
    bool operator==(const Sprite&) const = default;

private:
    const Sequence* sequence_ = nullptr;
    int frame_ = 0;
};

}  // namespace engine

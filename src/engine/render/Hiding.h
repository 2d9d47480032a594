#pragma once

#include <functional>
#include <span>

#include "engine/render/DrawList.h"

namespace engine {

/// Leaves out of the batches, drawn in their order, what a later opaque quad covers: a quad that it covers whole
/// goes, and a large rectangle keeps only the pieces around it. The picture stays the same, with less to fill.
/// Only upright rectangles hide, and only those whose quad says so, whose tint leaves them opaque and whose batch
/// `isDrawn`; each hides what lies a little way in from its edges, where filtering may blend in its surroundings.
void LeaveOutHidden(std::span<Batch* const> batches, const std::function<bool(const Batch&)>& isDrawn);

}  // namespace engine

#pragma once

namespace engine::Time {

/// While suspended, game time stands still whatever the time scale is set to, and the scale itself is left alone.
void SetSuspended(bool suspended);
bool suspended();

}  // namespace engine::Time

#pragma once

#include "tanko/Common.h"

/// The numbered looks of the tanks.
namespace Tanko::Theme {

/// Tanks 5 to 8 repeat the looks of the first four.
int OfTank(int tank);
/// Puts the theme's picture on the scene's "Background".
void ShowBackground(int theme);

}  // namespace Tanko::Theme

#pragma once

#include "tanko/Common.h"

/// The numbered looks of the tanks.
namespace Tanko::Theme {

/// Tanks 5 to 8 repeat the looks of the first four.
int OfTank(int tank);
/// Puts a picture on the scene's "Background" and leaves its size alone: the final boss has a picture of its own.
void ShowPicture(int picture);
/// Puts the theme's picture on the scene's "Background", at the size of the theme.
void ShowBackground(int theme);

}  // namespace Tanko::Theme

#pragma once

#include "tanko/Common.h"

/// Keeps Tanko's two sound sources, the stored settings and a screen's sliders in step.
namespace Tanko::Volumes {

/// A slider may be empty. The stored volumes are written when a press on a slider ends.
void Restore(Ref<engine::Slider> musicSlider, Ref<engine::Slider> soundSlider);
void StoreMusic(const engine::Slider& slider);
/// Plays `sample` at the new volume.
void StoreSound(const engine::Slider& slider, Sound sample);

}  // namespace Tanko::Volumes

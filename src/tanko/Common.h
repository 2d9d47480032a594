#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tanko/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class AnimatorSet;
class Button;
class Drawable;
class Image;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace engine

/// The engine's names that nearly every file of the game uses.
namespace Tanko {

using engine::Collider;
using engine::Component;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Schema;
using engine::Sound;
using engine::Template;
using engine::Vec2;

namespace Time = engine::Time;

}  // namespace Tanko

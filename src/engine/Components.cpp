/*
 * Registers the engine's built-in component types so that content can refer to them by name. The
 * Engine constructor calls this before it resets the world or sets the content folders, and again
 * for each Engine built later in the same process.
 */
#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine {

void RegisterComponents() {
    Register<Camera, Animator, Body, BoxCollider, CircleCollider>();
    Register<SpriteRenderer, Particles, Line, AudioSource, Image, Text>();
    Register<Canvas, Rect, Mask, Group, ShowAfter, Topmost, Layout, Scroll>();
    Register<Button, Slider, Toggle, Dropdown, TextField, PointerEvents>();
}

}  // namespace engine

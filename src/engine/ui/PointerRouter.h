#pragma once

#include "engine/core/Math.h"

/// Takes the fingers to the widgets under them. Positions are screen points.
namespace engine::PointerRouter {

void Down(int finger, Vec2 position);
void Move(int finger, Vec2 position);
/// A finger that is lifted for the user, as when focus is lost, makes no click.
void Up(int finger, Vec2 position, bool mayClick);
void Wheel(Vec2 position, float notches);
void Reset();

}  // namespace engine::PointerRouter

#pragma once

/// The frame loop's side of `Scenes`.
namespace engine::SceneChanges {

/// Moves a background load on, and changes the scene when one is due.
void Run();
void Reset();

}  // namespace engine::SceneChanges

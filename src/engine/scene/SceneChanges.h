#pragma once

/// The frame loop's side of `Scenes`.
namespace engine::SceneChanges {

/// Moves a background load on, and changes the scene when one is due.
void Run();
void Reset();

/// For a window that goes on showing the last picture through a change: a change that comes due is then made at
/// the end of the frame after, so that the window can keep the picture of the frame between as it draws it, and the
/// frame that builds the new scene need not draw the old one again.
void SetKeepingPictures(bool keeping);
/// Whether the scene changes at the end of the next frame.
bool IsDue();

}  // namespace engine::SceneChanges

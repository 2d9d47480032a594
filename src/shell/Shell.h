#pragma once

/// Lets content name the shell's components and those of the data beneath it.
void RegisterShellComponents();

/// Puts the game-wide state back to how a new process finds it, as tests start the app many times in one.
void ResetGameState(bool developer);

#pragma once

/// The way from a menu or a side scene into the current level.
namespace Tanko::LevelFlow {

/// Whether the pet selection is to open with an egg.
bool IsHatching();
void SetHatching(bool hatching);

bool IsBonusRound();
bool PetsNeedChoosing();

/// Loads the current mode's tank scene.
void LoadTank();
/// Takes every pet won so far into the level, for a player who has too few to choose from.
void SelectAllPets();
/// Loads the tank scene with every pet won so far.
void LoadTankWithAllPets();
/// Loads whichever comes first: the bonus round, the final boss, the pet selection or the tank.
void StartCurrentLevel();

/// Opens the current tank in the current mode; an Adventure past the final boss opens the other two modes as well.
void UnlockCurrentTank();

}  // namespace Tanko::LevelFlow

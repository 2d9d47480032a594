#pragma once

/// What the data hubs need of the cloud controller, which lives above them in the shell.
class CloudSaves {
public:
    virtual bool isSignedIn() const = 0;
    /// Merges the player's record into both hubs and answers through Gulpa's load-result event.
    virtual void LoadFirebasePlayerData() = 0;
    // These answer through the managers' save events, to the scene of that count (engine::Scenes::count()) only: the
    // one that asked for the save.
    virtual void SaveFirebasePlayerData(bool isTanko, int scene) = 0;
    virtual void SaveFirebasePocketFishData(int scene) = 0;
    virtual void SaveFirebaseClassicVerData(int scene) = 0;
    /// Gives the cloud the game's progress that the file in the data folder could not take, so that one copy holds
    /// it. No scene hears its answer: the player is told of the file's failure.
    virtual void SaveFirebaseInsteadOfFile(bool isTanko) = 0;

protected:
    ~CloudSaves() = default;
};

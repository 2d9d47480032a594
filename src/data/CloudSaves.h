#pragma once

/// What the data hubs need of the cloud controller, which lives above them in the shell.
class CloudSaves {
public:
    virtual bool isSignedIn() const = 0;
    /// Merges the player's record into both hubs and answers through Gulpa's load-result event.
    virtual void LoadFirebasePlayerData() = 0;
    // These two answer through the managers' save events.
    virtual void SaveFirebasePlayerData(bool isTanko) = 0;
    virtual void SaveFirebasePocketFishData() = 0;
    virtual void SaveFirebaseClassicVerData() = 0;

protected:
    ~CloudSaves() = default;
};

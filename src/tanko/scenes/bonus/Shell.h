#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// A shell of the bonus round, which falls until it is tapped or meets the floor.
class Shell : public Component {
public:
    int score = 0;
    int MaxChainScore = 0;  ///< What the tenth of its worth in a row pays.
    float speed = 0;        ///< World units a second.

    static void Describe(Schema<Shell>& schema);

    /// Stops its fall, puts it out of reach of taps and floor, and lifts it over the top bar.
    void PickUp();

protected:
    void OnFrame() override { object().Translate({0, -speed * Time::delta()}); }
    void OnCollisionBegin(Collider& other) override;
};

/// Rains shells, each kind as often as its weight says, until it is stopped.
class ShellsSpawner : public Component {
public:
    std::vector<Template> shellPrefabs;
    std::vector<int> appearProportion;
    float timeDeplay = 0;  ///< Seconds between two shells.
    float fallingSpeed_min = 0;
    float fallingSpeed_max = 0;
    bool stop = false;

    static void Describe(Schema<ShellsSpawner>& schema);

    void StartGame(float minX, float maxX, float maxY);

private:
    Routine _DeplayForSpawnShells(float minX, float maxX, float maxY);
    const Template& ChooseShell() const;

    std::vector<int> limit;  ///< The running sums of the weights.
    Ref<Object> shells;
};

}  // namespace Tanko

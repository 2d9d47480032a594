#pragma once

#include <optional>
#include <vector>

#include "data/gulpa/StageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Gulpa {

class BombGroupsManager;

/// Keeps one area of the stage stocked with mines, which are its children.
class BombGroupController : public engine::Component {
public:
    bool canCreateBomb = true;
    float bombRadius = 0;
    int maxNumber = 0;

    void StartCreateBomb(const BombData& bombData, BombGroupsManager& bombGroupsManager);
    void CreateNewBomb();
    void Pause() { canCreateBomb = false; }
    void Continue() { canCreateBomb = true; }

private:
    void SetBound();
    engine::Routine AutoCreateBomb(float newBombDuration);

    BombData bombData_;
    engine::Template bombPrefab_;
    engine::Ref<BombGroupsManager> manager_;
    engine::Bounds area_;  ///< Where its mines come to rest.
};

/// Starts and stops the mine spawners of the current stage, and finds their mines places that are free.
class BombGroupsManager : public engine::Component {
public:
    engine::Ref<engine::Object> _Bomb;
    engine::Template bombGroupPrefab;
    std::vector<engine::Ref<BombGroupController>> bombGroups;

    static void Describe(engine::Schema<BombGroupsManager>& schema);

    void AddBombs();
    void Pause();
    void Continue();
    void DestroyBombGroup();

    /// None when three tries find no room.
    std::optional<engine::Vec2> GetBombTargetPos(const engine::Bounds& area, float bombRadius) const;
    /// Lifts the point above the mines that are in its way; false when that takes it over `maxY`.
    bool CheckTargetPos(float maxY, float bombRadius, engine::Vec2& result) const;
};

}  // namespace Gulpa

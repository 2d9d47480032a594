#pragma once

#include <memory>
#include <vector>

#include "data/gulpa/StageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Gulpa {

class FishController;

/// Fish that enter together, share their speeds and keep close to a leader.
class FishSchoolController : public engine::Component {
public:
    std::vector<engine::Ref<FishController>> fishList;  ///< An entry is empty once that member is gone.
    int mainFishIndex = 0;
    int fishNumber = 0;
    int eatedNumber = 0;
    float offsetX = 0, offsetY = 0;     ///< Half the box about the leader that the others keep to.
    float speed = -1, avoidSpeed = -1;  ///< Below 0 until the first member has drawn them.
    engine::Vec2 startPos{0, 0};        ///< A fraction that picks the side, and a height in the world.

    void Init(const std::shared_ptr<FishData>& fishData, const engine::Template& memberPrefab);

    engine::Vec2 GetStartPos() const { return startPos; }
    float GetSpeed(float minSpeed, float maxSpeed);
    float GetAvoidSpeed(float minSpeed, float maxSpeed);
    bool IsMainFish(int index) const { return index <= 0 || index == mainFishIndex; }
    /// The direction for a follower at `pos` that moves within `bounds` and is heading along `velocity`.
    engine::Vec2 CheckVelocity(const engine::Bounds& bounds, engine::Vec2 pos, engine::Vec2 velocity);

    void LeftFishSchool(int index);
    bool IsFishSchoolBonus() const { return eatedNumber == fishNumber; }
    int GetRemainNumber() const { return object().childCount(); }

private:
    engine::Ref<FishController> Leader();
};

}  // namespace Gulpa

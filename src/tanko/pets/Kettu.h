#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Shoots pellets when hungry guppies and breeders ask for them.
class Kettu : public Pet_Fish {
public:
    std::vector<Template> Food;  ///< Three pellets, the poorest first.
    bool canFeedFood = false;    ///< It takes requests.
    bool feedFood = false;       ///< A request is pending.
    float countdownTime = 0, countdownTime_Upgrade = 0;
    float Force = 0;  ///< The sideways push of a shot.
    Sound shootClip;  ///< Once for each serving.

    static void Describe(Schema<Kettu>& schema);

    void RequestFood() { feedFood = true; }
    void ResetInitPet() override;

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {speed, countdownTime, countdownTime_Upgrade}; }
    bool AnswerPunch() override { return !std::exchange(feedFood, true); }
    void OnLeftTank() override { ResetInitPet(); }

private:
    Routine FeedFish();
    Routine Serve();
    void ShootFood(int foodIndex);
};

}  // namespace Tanko

#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

/// The big fish eater. Shots make its upgraded form swell up, and while it is swollen they only spur it on.
class Thurnok : public Enemies {
public:
    Sound speedUpClip;
    float skillDuration = 0;
    float speedChange = 0;          ///< Its speed when it is spurred on.
    float speedChangeDuration = 0;  ///< Seconds.
    float sizeChange = 1;           ///< The swollen scale; from the first frame on, what that adds to 1.
    int activeSkillCondition = 0;   ///< The shot damage that makes it swell.
    int activeSkillCount = 0;
    bool usingSkill = false;
    float currentSpeedChangeDuration = 0;

    static void Describe(Schema<Thurnok>& schema);

    bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) override;
    std::shared_ptr<AlienData> GetAlienData() const override;

protected:
    Tunables tunables() override;
    void OnFirstFrame() override;
    void Teleport() override { BeginTeleport(); }

private:
    Routine ActiveSkill();
    Routine ChangeSpeed();
    void Swell(Vec2 normalSize, float share);
};

}  // namespace Tanko

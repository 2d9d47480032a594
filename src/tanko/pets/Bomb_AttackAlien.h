/*
 * Holds the state of a bomb and moves it down in each frame; the contacts are handled in the
 * source file.
 */
#pragma once

#include "tanko/Common.h"
#include "tanko/level/Tunables.h"

namespace Tanko {

/// Folgar's bomb, which sinks until it meets an alien or the floor.
class Bomb_AttackAlien : public Component {
public:
    bool isExploded = false;
    float speed = 0;
    int attackDamage = 0;
    Sound explodeClip;
    float movrikBuff = 1;
    Template smokePrefab;

    static void Describe(Schema<Bomb_AttackAlien>& schema);

    void MovrikBuff(float buffValue) { movrikBuff = buffValue; }
    // Values go by position, so both lists must keep the same order.
    Parameters GetParameter() { return ReadTunables({speed, attackDamage}); }
    void SetParameter(const Parameters& newValue) { WriteTunables({speed, attackDamage}, newValue); }

protected:
    void OnCreate() override { ChangeParameter(); }
    // Scaled by frame time: a speed of 2 sinks 0.04 in a frame of 0.02 seconds.
    void OnFrame() override { object().Translate({0, -speed * Time::delta()}); }
    void OnTriggerBegin(Collider& other) override;

private:
    void ChangeParameter();
    void Explode();
};

}  // namespace Tanko

/*
 * Aims at an alien and throws volleys of balls while the pet goes on swimming as usual. Movement
 * chooses a target, turns the pet towards it, starts a volley and updates the marker. Attacked
 * ties these together: while it is set, the target is not chosen again and no second volley
 * starts.
 */
#include "tanko/pets/Mippet.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Ball.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float windUpSeconds = 0.3F;
constexpr float ballInterval = 0.5F;
constexpr float swerveStep = 1.5F;
constexpr int plainStartPoints = 5;
constexpr int upgradedStartPoints = 3;

}  // namespace

void Mippet::Describe(Schema<Mippet>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, ballPrefab, attackNumber, attackNumber_Upgraded, delayAttackTime, attackClip, targetEffect,
                  ballPos);
}

void Mippet::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (isUpgraded) attackNumber = attackNumber_Upgraded;
}

void Mippet::FindEnemy() { target = Targets::KeepOrFirstAlien(target); }

void Mippet::FindEnemy_Upgraded() {
    // A walker is only a stopgap, so it is reconsidered on each search, whereas an available
    // target of another kind is kept.
    if (Targets::TargetAvailable(target) && !Targets::IsWalker(*target)) return;
    const auto aliens = Targets::Aliens();
    // Walkers score endless, which leaves the search to the others; the nearest alien of any kind
    // is taken only if this finds none.
    target = Targets::Lowest(
        aliens, [this](const Object& alien) { return Targets::IsWalker(alien) ? engine::endless : DistanceTo(alien); });
    if (!target) target = Targets::Nearest(aliens, position());
}

void Mippet::Movement() {
    if (!Attacked) isUpgraded ? FindEnemy_Upgraded() : FindEnemy();
    if (target) {
        // A negative product means that the target lies behind. Only the horizontal direction is
        // flipped, so the pet faces the alien without heading for it.
        if (FishMovement.x * DirectionTo(*target).x < 0) Steer({-FishMovement.x, FishMovement.y});
        if (!Attacked) ThrowBall();
    }
    myAni->SetBool("AttackMode", static_cast<bool>(target));
    ShowMarker();
    Pet_Fish::Movement();
}

void Mippet::ShowMarker() {
    if (const bool isShown = static_cast<bool>(target); isShown != targetEffect->activeSelf()) {
        // While shown, the marker hangs free of the pet so that it can sit on the alien. It is
        // then no child of the pet, and OnLeftTank destroys it explicitly.
        targetEffect->SetParent(isShown ? nullptr : &object());
        targetEffect->SetActive(isShown);
    }
    if (target) targetEffect->SetPosition(target->position());
}

float Mippet::GetBallMovementOffset(int ballIndex) {
    // Balls 0 to 4 get widths 0, 1, 1, 2, 2 and so offsets 0, -1.5, 1.5, -3, 3.
    const int width = (ballIndex + 1) / 2;
    return (ballIndex % 2 == 0 ? swerveStep : -swerveStep) * static_cast<float>(width);
}

void Mippet::ThrowBall() {
    Attacked = true;
    Start(StartThrowBall());
}

Routine Mippet::StartThrowBall() {
    myAni->SetTrigger("Attack");
    for (int i = 0; i < attackNumber; ++i) {
        co_await engine::Seconds(i == 0 ? windUpSeconds : ballInterval);
        const Vec2 hand = ballPos.at(engine::Random::Int(0, isUpgraded ? upgradedStartPoints : plainStartPoints));
        Instantiate(ballPrefab, object().worldPose().Point(hand))
            .Get<Ball>()
            ->Init(target, GetBallMovementOffset(i), movrikBuff, isUpgraded);
        GamePlayHelper::PlaySound(attackClip);
    }
    // The wind-up is taken off the pause: a delayAttackTime of 2 leaves 1.7 seconds after the last
    // ball. A delay shorter than the wind-up gives 0, not a negative time.
    Hold(Attacked, std::max(delayAttackTime - windUpSeconds, 0.0F));
}

}  // namespace Tanko

/*
 * Moves the links of the chain and routes what happens to them. Stuns and pet contact go up to the
 * root, which calls back into every part, while damage reaches it through the active head alone. A
 * part follows the target that the root assigns, and the active head looks for its own. UseSkill
 * freezes a part during a throw, and DestroyBody ends its movement for good.
 */
#include "tanko/aliens/DravolothParts.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "tanko/aliens/Dravoloth.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Zidel.h"

namespace Tanko {

void DravolothPart::Describe(Schema<DravolothPart>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, dravoloth);
}

void DravolothPart::TouchZidel(float affectDuration, Ref<Zidel> pet) { dravoloth->TouchZidel(affectDuration, pet); }

void DravolothPart::StunAlien(float duration) { dravoloth->StunAlien(duration); }

void DravolothPart::UseSkill(bool frozen) {
    isUsingSkill = frozen;
    // A frozen part also stops colliding, until the throw ends.
    Get<Collider>()->SetEnabled(!frozen);
}

void DravolothPart::DestroyBody() {
    IsDead = true;
    Sink();
}

bool DravolothPart::IsFallingBehind() const {
    constexpr float spacing = 0.6F;
    // False without a target; at a distance of 0.5 the part is close enough, at 0.7 it has to
    // catch up.
    return target && engine::Distance(position(), target->position()) > spacing;
}

void DravolothHead::Describe(Schema<DravolothHead>& schema) {
    schema.Extends<DravolothPart>();
    ENGINE_FIELDS(schema, dravolothHealthBar);
}

void DravolothHead::OnFirstFrame() {
    StartEatingDelay(delayEatingDuration);
    StartWandering();
    Turn(Surroundings::RandomHeading());
}

void DravolothHead::ChangeActiveStatus(bool isActive) {
    isActiveHead = isActive;
    myAni->SetBool("IsActive", isActive);
    deplayTime = 0;
    target = {};
    healthBar = isActive ? dravolothHealthBar : nullptr;
    // isActiveHead must be set by now, as Turn branches on it. The stored heading is zeroed and
    // passed in again, so a trailing head sees an old x of 0 and is sure to update its facing.
    Turn(std::exchange(EnemiesMovement, {0, 0}));
    AlignHealthBar();
}

void DravolothHead::Turn(Vec2 direction) {
    if (isActiveHead) return Steer(direction);
    _UpdateScaleInactiveHead(std::exchange(EnemiesMovement, direction).x);
}

void DravolothHead::_UpdateScaleInactiveHead(float tempX) {
    // Turns the sprite when the sign of x changes or either value is zero. Going from 0.5 to -0.3
    // gives -0.15, so it faces 0.3, against its movement, as the tail end should.
    if (EnemiesMovement.x * tempX <= 0) GamePlayHelper::Face(object(), -EnemiesMovement.x);
}

void DravolothHead::SetHidden(bool hidden) { Get<engine::Group>()->alpha = hidden ? 0 : 1; }

void DravolothHead::UseSkill(bool frozen) {
    DravolothPart::UseSkill(frozen);
    SetActiveAlienShootingZone(!frozen);
}

void DravolothHead::Movement() {
    if (IsDead) return;
    if (isUsingSkill || isStunned) {
        myBody->velocity = {0, 0};
    } else if (isActiveHead) {
        Enemies::Movement();
    } else if (IsFallingBehind()) {
        Turn(DirectionTo(*target));
        Swim();
    }
}

Routine DravolothHead::DelayEating(float seconds) {
    co_await engine::Seconds(seconds);
    isFull = false;
    // Checked after the wait, because the head may have lost or gained the lead meanwhile.
    if (!isActiveHead) co_return;
    FindTarget();
    BiteIfTouching();
}

Routine DravolothHead::ChangedMovement(float period) {
    for (;;) {
        co_await engine::Seconds(period);
        if (!IsDead && !isUsingSkill && !isStunned && !HasLiveTarget()) Turn(Surroundings::RandomHeading());
    }
}

bool DravolothHead::DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) {
    if (!isActiveHead) return true;
    target = {};
    // The push points from the bullet to the head: a head at x 3 hit from x 1 is driven towards
    // positive x.
    if (!GamePlayHelper::IsPocketMode()) KnockBack((position() - bulletPos) * knockBackFactor, time);
    return PetAttack(damage);
}

bool DravolothHead::PetAttack(int damage) {
    if (!isActiveHead) return false;
    // Triggered before the damage is passed on, since that hit may start a throw, and CanPetAttack
    // would then be false.
    if (CanPetAttack()) myAni->SetTrigger("Hurt");
    return dravoloth->Damaged(damage);
}

bool DravolothHead::CanPetAttack() const { return isActiveHead && canDamage && !isUsingSkill && !dravoloth->IsDead; }

void DravolothBody::Movement() {
    if (IsDead) return;
    if (isUsingSkill) {
        myBody->velocity = {0, 0};
    } else if (!IsHeldBack()) {
        // Unlike a trailing head, a segment close to its leader swims on along its last heading.
        if (IsFallingBehind()) Steer(DirectionTo(*target));
        Swim();
    }
}

// A segment does not hunt, so nothing follows once it is hungry again.
Routine DravolothBody::DelayEating(float seconds) {
    co_await engine::Seconds(seconds);
    isFull = false;
}

void DravolothBody::PetAttack_Folgar(int /*damage*/) { KnockBack({0, -bombKnockSpeed}, blastSeconds); }

void DravolothBody::PetAttack_MippetBomb(int /*damage*/, Vec2 blast) {
    KnockBack((position() - blast) * knockBackFactor, blastSeconds);
}

void DravolothBody::SetZidel(Ref<Zidel> pet) {
    // A second pet is ignored while one is attached; an empty reference still gets through and
    // clears it.
    if (pet && zidel) return;
    Enemies::SetZidel(pet);
    // Neighbours spark out of step.
    if (pet && object().siblingIndex() % 2 == 0) Start(DelayElectricShockEffect());
}

Routine DravolothBody::DelayElectricShockEffect() {
    constexpr float delay = 0.5F;
    ShowEffect(electricShockEffect, false);
    co_await engine::Seconds(delay);
    // The pet may have left during the wait, so it is read again here.
    ShowEffect(electricShockEffect, static_cast<bool>(zidel));
}

}  // namespace Tanko

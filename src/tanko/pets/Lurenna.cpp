/*
 * Steers a pet to the first child of the tank's dead fish and revives what it touches. Movement
 * picks the target anew on each call, and OnTriggerBegin does the reviving on contact. With nobody
 * dead, the ordinary Pet_Fish movement takes over.
 */
#include "tanko/pets/Lurenna.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {

void Lurenna::Describe(Schema<Lurenna>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, speed_Upgraded, resurrectClip, haloAni);
}

void Lurenna::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (isUpgraded) speed = speed_Upgraded;
}

void Lurenna::Movement() {
    const Object& deadFishes = *Tank()._DeadFishes;
    const bool isNeeded = deadFishes.childCount() > 0;
    haloAni->SetBool("IsActive", isUpgraded && isNeeded);
    // IsBusy reads this reference, so it must be emptied as soon as no dead fish is left.
    previousTarget = isNeeded ? &deadFishes.Child(0) : nullptr;
    if (!isNeeded) return Pet_Fish::Movement();
    Steer(DirectionTo(*previousTarget));
    myBody->velocity = FishMovement * speed * chaseFactor;
    TouchIfOverlapping(*previousTarget);
}

void Lurenna::OnTriggerBegin(Collider& other) {
    // A fish that has been eaten counts as dead until the end of the frame, but is past help.
    if (!GamePlayHelper::IsFish(other.object().layer) || other.object().isDoomed()) return;
    // A refused revival ends here, so neither sound nor animation plays for it.
    if (!other.Get<Fish>()->Revive(isUpgraded)) return;
    GamePlayHelper::PlaySound(resurrectClip);
    myAni->SetTrigger("Revive");
}

}  // namespace Tanko

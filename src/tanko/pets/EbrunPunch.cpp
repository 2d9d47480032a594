/*
 * While the fist is enabled it does two jobs. The first contact that has an effect, a hit on an
 * alien in attack mode or a touch on a pet or fish otherwise, uses the punch up through
 * `canActiveSkill`. Outside attack mode it also pushes living fish and pets away for as long as
 * they overlap it, whether or not the punch is spent.
 */
#include "tanko/pets/EbrunPunch.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/pets/Ebrun.h"
#include "tanko/pets/Kavim.h"

namespace Tanko {
namespace {

constexpr float shoveForce = 300;

bool IsOn(const Collider& other, LayerName layer) { return other.object().layer == engine::Index(layer); }

Ref<Fish> FishOf(const Collider& other) {
    return GamePlayHelper::IsFish(other.object().layer) ? other.Get<Fish>() : Ref<Fish>();
}

}  // namespace

void EbrunPunch::OnEnable() {
    ebrun = object().parent()->Get<Ebrun>();
    canActiveSkill = true;
}

// Leaves out the Kavim that is disguised as this very Ebrun, so that it can't punch its own rider.
Ref<Pet_Fish> EbrunPunch::PetOf(const Collider& other) const {
    if (!IsOn(other, LayerName::Pet) && !IsOn(other, LayerName::ClickablePet)) return {};
    // The Kavim whose form this Ebrun is rides along inside it.
    const auto pet = other.Get<Pet_Fish>();
    const auto shifter = pet.As<Kavim>();
    return shifter && shifter->GetTransformedPet() == &ebrun->object() ? Ref<Pet_Fish>() : pet;
}

void EbrunPunch::OnTriggerBegin(Collider& other) {
    // A contact that has no effect leaves the punch armed for the next one.
    if (canActiveSkill && (ebrun->IsAttackMode() ? HitAlien(other) : SetOff(other))) canActiveSkill = false;
}

bool EbrunPunch::HitAlien(Collider& other) const {
    const auto alien = IsOn(other, LayerName::Enemies) ? other.Get<Enemies>() : Ref<Enemies>();
    if (!alien || !alien->CanPetAttack() || !alien->PetAttack(ebrun->GetAttackDamage())) return false;
    // Rolled only once the alien has taken the hit.
    if (engine::Random::Value() <= ebrun->stunRate) alien->StunAlien(ebrun->stunDuration);
    return true;
}

bool EbrunPunch::SetOff(Collider& other) const {
    if (const auto pet = PetOf(other)) return pet->TouchEbrunPunch();
    const auto fish = FishOf(other);
    return fish && fish->TouchEbrunPunch();
}

void EbrunPunch::OnTriggerStay(Collider& other) {
    engine::Body* body = other.object().body();
    if (ebrun->IsAttackMode() || !body) return;
    // Dead fish aren't pushed. The force has the same size at any distance, because the direction
    // is normalized.
    if (const auto fish = FishOf(other); PetOf(other) || (fish && !fish->IsDead)) {
        body->AddForce(engine::Normalized(other.position() - position()) * shoveForce);
    }
}

}  // namespace Tanko

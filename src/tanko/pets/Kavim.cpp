/*
 * Kavim swims as itself or, in disguise, stays still inside a separate pet and copies its position
 * every step. `KavimTransform` makes the changes chosen by button and then runs the cooldown;
 * `ForceUndoTransform` is the punch's way back, without a cooldown of its own. Both set
 * `isTransforming` for the length of the change, which keeps a second one from starting, and
 * `swimming` comes back only at the end of `Unfold`.
 */
#include "tanko/pets/Kavim.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/FishBound.h"

namespace Tanko {
namespace {

constexpr float foldSeconds = 0.2F;
/// While Kavim unfolds, the form stays for the first span and is gone for the second.
constexpr float unfoldSeconds = 0.7F;
constexpr float settleSeconds = 0.3F;
constexpr float quessaSeatHeight = 0.8F;

// Corva isn't among these: for it, `TakeForm` sinks Kavim while it folds, but not the new pet.
bool LivesOnFloor(PetName pet) {
    return pet == PetName::Borrim || pet == PetName::Quessa || pet == PetName::Tessik || pet == PetName::Pertwick;
}

}  // namespace

void Kavim::Describe(Schema<Kavim>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, kavimBody, kavimTextAni, currentForm, disableButtonTime, disableButtonTime_Upgraded,
                  transformClip);
}

void Kavim::OnFirstFrame() {
    kavimButton = engine::Scenes::Find("ShopItemPanel")->Child(0).Get<engine::Button>();
    kavimButton->object().SetActive(true);
    Pet_Fish::OnFirstFrame();
    if (isUpgraded) disableButtonTime = disableButtonTime_Upgraded;
    kavimTextAni->SetBool("IsUpgraded", isUpgraded);
    // This needs the final `disableButtonTime`, so it follows the upgrade. The label's animation
    // is stretched over the fold and the cooldown: 9.8 seconds gives 1 / 10, at which a clip of
    // one second lasts ten. The clamp keeps the divisor at 0.2 or more.
    kavimTextAni->SetFloat("Speed", 1 / (foldSeconds + std::max(disableButtonTime, 0.0F)));
}

// Unlike other pets, it plays its turn whenever its heading crosses the vertical, even if its facing stays.
void Kavim::_UpdateScale(float tempX) {
    // A product of exactly 0, when either heading is vertical, also plays the turn.
    if (FishMovement.x * tempX > 0) return;
    GamePlayHelper::Face(*kavimBody, FishMovement.x);
    myAni->SetTrigger("Rotate");
}

void Kavim::Movement() {
    if (swimming) return Pet_Fish::Movement();
    myBody->velocity = {0, 0};
    // Following the form means that the next change, or the way back, starts from where the form
    // is.
    if (transformedPet) SetPosition(transformedPet->position());
}

void Kavim::TransformPet(PetName newForm) {
    if (newForm != currentForm && !isTransforming) Start(KavimTransform(newForm));
}

bool Kavim::AnswerPunch() {
    if (currentForm == PetName::Kavim || isTransforming) return false;
    Start(ForceUndoTransform());
    return true;
}

void Kavim::BeginChange() {
    isTransforming = true;
    swimming = false;
    GamePlayHelper::PlaySound(transformClip);
}

Routine Kavim::KavimTransform(PetName newForm) {
    SetButtonUsable(false);
    BeginChange();
    kavimTextAni->SetTrigger("Countdown");
    if (newForm == PetName::Kavim) {
        co_await Unfold();
    } else {
        co_await TakeForm(newForm);
    }
    currentForm = newForm;
    isTransforming = false;
    // `isTransforming` is already false, so a punch can undo the form during the cooldown. The
    // countdown then runs on, and the button comes back at its usual time.
    currentDisableButtonTime = disableButtonTime;
    co_await CountDown(currentDisableButtonTime);
    SetButtonUsable(true);
}

Routine Kavim::ForceUndoTransform() {
    BeginChange();
    co_await Unfold();
    currentForm = PetName::Kavim;
    isTransforming = false;
}

Routine Kavim::TakeForm(PetName newForm) {
    myAni->SetTrigger("Transform");
    // Only from its own shape: in another form, Kavim's position is set by that form.
    if (currentForm == PetName::Kavim && (LivesOnFloor(newForm) || newForm == PetName::Corva))
        SinkToFloor(object(), newForm);
    co_await engine::Seconds(foldSeconds);

    // The sinking can take longer than the fold. Left running, it would pull Kavim against the
    // position that `Movement` copies from the new form.
    engine::Tween::KillAll(object());
    if (transformedPet) transformedPet->Destroy();
    transformedPet = Tank().AddPet(newForm, position());
    transformedPet->Get<Pet_Fish>()->kavim = this;
    // The new pet appears at the height Kavim has reached and sinks the rest of the way.
    if (LivesOnFloor(newForm)) SinkToFloor(*transformedPet, newForm);
    PutLabelOn(*transformedPet);
}

Routine Kavim::Unfold() {
    myAni->SetTrigger("UndoTransform");
    co_await engine::Seconds(unfoldSeconds);
    if (transformedPet) transformedPet->Destroy();
    co_await engine::Seconds(settleSeconds);
    swimming = true;
    PutLabelOn(*kavimBody);
}

void Kavim::SinkToFloor(Object& pet, PetName form) const {
    const GamePlayController& tank = Tank();
    float floor = tank.tank_minY + (form == PetName::Quessa ? quessaSeatHeight : 0);
    // Any lower, and it would sink into the sand and then jump out again.
    if (const auto bound = pet.Get<FishBound>()) floor = std::max(floor, bound->minY);
    // The time is Kavim's height as a share of the tank's, so a fall from the top takes one
    // second. Between -4 and 4, a start at 0 gives 4 / 8, or half a second.
    engine::Tween::MoveY(pet, floor, (position().y - tank.tank_minY) / (tank.tank_maxY - tank.tank_minY));
}

void Kavim::PutLabelOn(const Object& wearer) const {
    kavimTextAni->SetBool("Disguised", kavimBody != &wearer);
    // Sharing the wearer's sorting layer lets the label be drawn along with it.
    kavimTextAni->Get<engine::SpriteRenderer>()->sortingLayer = wearer.Get<engine::SpriteRenderer>()->sortingLayer;
}

void Kavim::SetButtonUsable(bool usable) const {
    kavimButton->interactable = usable;
    kavimButton->object().Child(0).SetActive(usable);
}

}  // namespace Tanko

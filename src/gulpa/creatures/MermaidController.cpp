/*
 * Carries the mermaid on one straight crossing of the stage. OnCreate picks a side, a height and
 * the drop point, and Movement then sets the velocity and watches for that point. DropBubble runs
 * once, guarded by isDropped.
 */
#include "gulpa/creatures/MermaidController.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void MermaidController::Describe(Schema<MermaidController>& schema) {
    schema.Extends<GameObjectController>();
    ENGINE_FIELDS(schema, limitY_Min, limitY_Max, appearDuration_Min, appearDuration_Max, dropClip);
}

void MermaidController::OnCreate() {
    GameObjectController::OnCreate();
    dropPos = (Stage().bg_minX + Stage().bg_maxX) / 2;
    velocity = {Random::Sign(), 0};
    const bool swimsRight = velocity.x > 0;
    // The limits are shares between minY and maxY: with -4, 4, 0.25 and 0.75 she starts somewhere
    // from -2 to 2.
    SetPosition({swimsRight ? minX : maxX, Random::Float(Lerp(minY, maxY, limitY_Min), Lerp(minY, maxY, limitY_Max))});
    Get<SpriteRenderer>()->flipX = swimsRight;
    ChangeSpeed(1, 1);
}

void MermaidController::Movement() {
    myBody->velocity = velocity * speed * speedChange;
    // Multiplying by the direction makes one test serve both ways: swimming left at x = -0.1 with
    // dropPos 0 gives -0.1 * -1 = 0.1, so she has passed it.
    if (!isDropped && (position().x - dropPos) * velocity.x > 0) DropBubble();
}

void MermaidController::ChangeSpeed(float swimSpeed, float animationSpeed) {
    speedChange = swimSpeed;
    if (myAni) myAni->SetFloat("Speed", animationSpeed);
}

void MermaidController::DropBubble() {
    isDropped = true;
    Instantiate(Prefabs().GetAdsBubblePrefab(), position());
    PlaySound(dropClip);
}

void MermaidController::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetMermaidParameter());
}

Parameters MermaidController::GetParameter() const {
    return {object().localScale().x, speed, limitY_Min, limitY_Max, appearDuration_Min, appearDuration_Max};
}

void MermaidController::SetParameter(const Parameters& newValue) {
    // A short list changes nothing, so no field is read past its end. The order must match
    // GetParameter.
    if (newValue.size() < parameterCount) return;
    object().SetLocalScale(newValue[0]);
    speed = newValue[1];
    limitY_Min = newValue[2];
    limitY_Max = newValue[3];
    appearDuration_Min = newValue[4];
    appearDuration_Max = newValue[5];
}

}  // namespace Gulpa

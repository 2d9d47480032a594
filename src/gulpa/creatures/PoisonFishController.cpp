/*
 * Narrows who may eat this fish and adds one table, its poison duration, to the parameters of an
 * ordinary fish. The rest is handed on to FishController.
 */
#include "gulpa/creatures/PoisonFishController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/StageRules.h"
#include "gulpa/stage/AutoDestroyGameObject.h"

namespace Gulpa {

using namespace engine;

void PoisonFishController::Describe(Schema<PoisonFishController>& schema) {
    schema.Extends<FishController>();
    ENGINE_FIELDS(schema, poisonDuration, poisonEffect);
}

void PoisonFishController::OnCreate() {
    constexpr int poisonChallenge = 27;
    // Overrides the first level's speed range before the base class's OnCreate runs, so that setup
    // sees the new values. Both lists need at least one entry, or at() throws.
    if (InChallenge(poisonChallenge)) {
        lvSpeed_min.at(0) = 1;
        lvSpeed_max.at(0) = 2;
    }
    FishController::OnCreate();
}

int PoisonFishController::BeEaten(FishName eaterName, int eaterLv, Ref<Collider> fishMount,
                                  const std::vector<Sound>& eaterClips) {
    // Other eaters are turned away before the base class does anything, so the attempt has no
    // effect on this fish.
    if (eaterName != FishName::PlayableFish && eaterName != FishName::BossFish) return notEaten;
    return FishController::BeEaten(eaterName, eaterLv, fishMount, eaterClips);
}

void PoisonFishController::Die() {
    poisonEffect->Get<AutoDestroyGameObject>()->LetGo();
    FishController::Die();
}

ParameterRows PoisonFishController::WithPoison(ParameterRows rows) const {
    // Goes last; SetParameter_FloatList asks for exactly one table of its own, so the two must
    // change together.
    rows.push_back({poisonDuration});
    return rows;
}

ParameterRows PoisonFishController::GetFishSchoolParameter_FloatList() const {
    return WithPoison(FishController::GetFishSchoolParameter_FloatList());
}

void PoisonFishController::SetParameter_FloatList(const ParameterRows& newValue) {
    Assign(SetSharedTables(newValue, 1)[0], {&poisonDuration});
}

}  // namespace Gulpa

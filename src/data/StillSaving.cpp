#include "data/StillSaving.h"

#include "data/gulpa/GameManager.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"

namespace {

/// Real seconds: a save that the cloud answers sooner is not worth a word.
constexpr double quickAnswer = 1;

}  // namespace

void StillSaving::Describe(engine::Schema<StillSaving>& schema) { ENGINE_FIELDS(schema, isTanko); }

void StillSaving::OnLateFrame() {
    const LateSaveFailure& saves = isTanko ? Tanko::GameManager::lateSaveFailure : Gulpa::GameManager::lateSaveFailure;
    Get<engine::Text>()->text = saves.IsUnansweredFor(quickAnswer) ? "Still saving..." : "";
}

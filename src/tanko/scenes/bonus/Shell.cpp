/*
 * Drops shells at random places along the top of the field and lets them fall until they touch the
 * ground or are picked up. StartGame must run first, as it finds the parent object and builds the
 * running sums that ChooseShell draws from. A coroutine then makes one shell per interval and
 * gives it its speed, which the shell applies on each frame.
 */
#include "tanko/scenes/bonus/Shell.h"

#include <numeric>

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"

namespace Tanko {
namespace {

constexpr int orderOverTopBar = 110;

}  // namespace

void Shell::Describe(Schema<Shell>& schema) { ENGINE_FIELDS(schema, score, MaxChainScore, speed); }

// Zero speed makes the frame's move empty, and with the collider off the ground can no longer
// destroy the shell.
void Shell::PickUp() {
    speed = 0;
    Get<Collider>()->SetEnabled(false);
    const auto picture = Get<engine::SpriteRenderer>();
    picture->sortingLayer = engine::SortingLayer::Effects;
    picture->order = orderOverTopBar;
}

void Shell::OnCollisionBegin(Collider& other) {
    if (other.HasTag("Ground")) object().Destroy();
}

void ShellsSpawner::Describe(Schema<ShellsSpawner>& schema) {
    ENGINE_FIELDS(schema, shellPrefabs, appearProportion, timeDeplay, fallingSpeed_min, fallingSpeed_max);
}

void ShellsSpawner::StartGame(float minX, float maxX, float maxY) {
    shells = engine::Scenes::Find("Shells");
    limit.resize(appearProportion.size());
    // Weights 5, 3 and 2 become limits 5, 8 and 10. They must not be negative, because the search
    // in ChooseShell needs rising limits.
    std::partial_sum(appearProportion.begin(), appearProportion.end(), limit.begin());
    Start(_DeplayForSpawnShells(minX, maxX, maxY));
}

Routine ShellsSpawner::_DeplayForSpawnShells(float minX, float maxX, float maxY) {
    // The flag is read between waits, so a shell already falling is not affected by it.
    while (!stop) {
        const Template& kind = ChooseShell();
        const Object& shell = Instantiate(kind, Vec2(engine::Random::Float(minX, maxX), maxY), shells);
        shell.Get<Shell>()->speed = engine::Random::Float(fallingSpeed_min, fallingSpeed_max);
        co_await engine::Seconds(timeDeplay);
    }
}

const Template& ShellsSpawner::ChooseShell() const {
    // Finds the first limit above the draw: with limits 5, 8 and 10, a draw of 4 gives kind 0 and
    // a draw of 5 gives kind 1. A draw equal to the total finds none and takes the last prefab. At
    // least one weight is needed.
    const auto hit = std::ranges::upper_bound(limit, engine::Random::Int(0, limit.back()));
    return hit == limit.end() ? shellPrefabs.back() : shellPrefabs.at(hit - limit.begin());
}

}  // namespace Tanko

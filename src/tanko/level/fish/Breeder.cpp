/*
 * Runs the birth timer of a breeding fish, and passes it on when the fish grows into its next
 * stage. The countdown is kept in a field so that the time left can be handed over. A bought
 * pocket fish uses the ordinary drops of Fish instead.
 */
#include "tanko/level/fish/Breeder.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {

void Breeder::Describe(Schema<Breeder>& schema) {
    schema.Extends<GrowingFish>();
    ENGINE_FIELDS(schema, breederLevel, timeBreeding, babyClip);
}

void Breeder::ChangeSpawnItemTime(float time) {
    // Exactly 0 would make Breed draw a whole new time, so this tiny wait stands for a birth on
    // the next frame.
    constexpr float atOnce = 0.001F;
    timeBreeding = time > 0 ? time : atOnce;
}

void Breeder::HandOver(Object& grown) {
    grown.Get<Breeder>()->ChangeSpawnItemTime(ItemHold ? timeBreeding : engine::Random::Float(time_Min, time_Max));
}

Routine Breeder::SpawnItem() { return virtualFishData ? Fish::SpawnItem() : Breed(); }

Routine Breeder::Breed() {
    while (CanDrop()) {
        if (timeBreeding <= 0) timeBreeding = engine::Random::Float(time_Min, time_Max);
        do {
            co_await engine::NextFrame();
            timeBreeding -= Time::delta();
        } while (timeBreeding > 0);
        // A birth that falls due in battle is lost, not postponed: the timer has run out, so the
        // loop draws a new one. For a dead fish, CanDrop ends the loop.
        if (IsDead || Tank().currentMode == Mode::Battle) continue;
        GamePlayHelper::PlaySound(babyClip);
        Tank().AddFish(ItemHold, position());
    }
}

}  // namespace Tanko

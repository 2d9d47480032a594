/*
 * Cycles one slot through its pictures until a selection arrives, then shows that picture and
 * plays the matching sound.
 */
#include "tanko/aliens/RandomAlienSlot.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {

void RandomAlienSlot::Describe(Schema<RandomAlienSlot>& schema) {
    ENGINE_FIELDS(schema, delayRandomAlienTime, alienSprites, alienImage, emptySlotClip, alienSelectedClip);
}

void RandomAlienSlot::StartRandomAlienAnimation() {
    // Stopping the old spin keeps two from driving the same image.
    StopAllRoutines();
    selectedAlien = -1;
    Start(Spin());
}

Routine RandomAlienSlot::Spin() {
    Get<engine::Animator>()->SetBool("Random", true);
    // Four pictures run 0, 1, 2, 3, 0. A selection must be below maxSprite, as at() throws beyond
    // it.
    for (int shown = 0; selectedAlien < 0; shown = (shown + 1) % maxSprite()) {
        alienImage->sprite = alienSprites.at(shown);
        co_await engine::Seconds(delayRandomAlienTime);
    }
    Get<engine::Animator>()->SetBool("Random", false);
    alienImage->sprite = alienSprites.at(selectedAlien);
    GamePlayHelper::PlaySound(selectedAlien == maxSprite() - 1 ? emptySlotClip : alienSelectedClip);
}

}  // namespace Tanko

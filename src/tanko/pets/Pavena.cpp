/*
 * Repeats a song that triggers a skill on the guppies present and sends up a floating note. Sing
 * waits, holds back until the tank is in normal mode, then sings. A punch can shorten the wait
 * through currentDelayTime.
 */
#include "tanko/pets/Pavena.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Guppy.h"

namespace Tanko {
namespace {

constexpr float calmCheckInterval = 0.5F;
constexpr float noteSeconds = 1.6F;
constexpr float echoDelay = 0.8F;

}  // namespace

void Pavena::Describe(Schema<Pavena>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, delayTime, delayTimeMin_VirtualMode, delayTimeMax_VirtualMode, singClip, note, echoNote);
}

void Pavena::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    Start(Sing());
}

Routine Pavena::Sing() {
    for (;;) {
        currentDelayTime =
            isVirtualMode ? engine::Random::Float(delayTimeMin_VirtualMode, delayTimeMax_VirtualMode) : delayTime;
        // A song that falls due outside normal mode is kept, not dropped: the mode is polled every
        // half second until it is normal.
        co_await CountDown(currentDelayTime);
        while (Tank().currentMode != Mode::Normal) co_await engine::Seconds(calmCheckInterval);
        myAni->SetTrigger("Sing");
        GamePlayHelper::PlaySound(singClip);
        for (const auto& guppy : Tank()._Fishes->GetAllInChildren<Guppy>()) guppy->ActivePavenaSkill(isUpgraded);
        SendNote(note);
        if (!isUpgraded) continue;
        // The echo starts when the first note is halfway through its 1.6 seconds. This pause also
        // adds 0.8 seconds to each upgraded cycle.
        co_await engine::Seconds(echoDelay);
        SendNote(echoNote);
    }
}

void Pavena::SendNote(const Template& look) {
    Object& sent = Instantiate(look, position());
    // The note rises one unit and drifts one unit backwards, to the right when the pet faces left.
    // Its object must outlive the tween, whose end destroys it.
    engine::Tween::Move(sent, position() + Vec2(facesLeft() ? 1 : -1, 1), noteSeconds).OnComplete([&sent] {
        sent.Destroy();
    });
}

}  // namespace Tanko

/*
 * Opens or locks a button by comparing the clock with the moment its subclass supplies, and checks
 * again each frame while the lock is shown.
 */
#include "tanko/scenes/pocket/TimedOffer.h"

#include "data/tanko/PlayerData.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace Tanko {

void TimedOffer::Describe(Schema<TimedOffer>& schema) { ENGINE_FIELDS(schema, button, buttonLock, countdownTime); }

void TimedOffer::UnlockItem() {
    buttonLock->SetActive(false);
    button->interactable = true;
}

void TimedOffer::LockItem() {
    buttonLock->SetActive(true);
    button->interactable = false;
    ShowCountdown();
}

void TimedOffer::LockUnlessDue() {
    // Comes first, as a restart moves `opensAt()`.
    KeepLockWithinItsTime();
    if (platform::Clock::Now() >= opensAt()) {
        UnlockItem();
    } else {
        LockItem();
    }
}

void TimedOffer::OnFrame() {
    if (buttonLock->activeSelf()) LockUnlessDue();
}

void TimedOffer::KeepLockWithinItsTime() {
    const platform::Ticks now = platform::Clock::Now();
    // With a lock of 6 hours, an opening 9 hours away restarts it, leaving 6.
    if (opensAt() - now > lockTime()) RestartLock(now);
}

void TimedOffer::ShowCountdown() {
    KeepLockWithinItsTime();
    // Never below zero, even if the moment passes in between.
    const platform::Ticks left = std::max<platform::Ticks>(opensAt() - platform::Clock::Now(), 0);
    countdownTime->text = PlayerData::TimeRecord_ToString(static_cast<int>(left / platform::ticksPerSecond));
}

}  // namespace Tanko

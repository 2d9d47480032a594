#pragma once

#include "platform/Clock.h"
#include "tanko/Common.h"

namespace Tanko {

/// A button that, once used, waits behind a lock and a countdown on the calendar clock.
class TimedOffer : public Component {
public:
    Ref<engine::Button> button;
    Ref<Object> buttonLock;
    Ref<engine::Text> countdownTime;

    static void Describe(Schema<TimedOffer>& schema);

    virtual void UnlockItem();
    virtual void LockItem();

protected:
    void OnFrame() override;

    virtual platform::Ticks opensAt() const = 0;
    /// The longest that the lock lasts.
    virtual platform::Ticks lockTime() const = 0;
    /// Moves the stored moment that the lock counts from.
    virtual void RestartLock(platform::Ticks start) = 0;
    void LockUnlessDue();

private:
    /// A lock that was started by a clock ahead of this one would last until that clock's time: it starts again now.
    void KeepLockWithinItsTime();
    void ShowCountdown();
};

}  // namespace Tanko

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
    void LockUnlessDue();

private:
    void ShowCountdown();
};

}  // namespace Tanko

#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Tanko {

/// Plays a button's click at Tanko's volume.
class ButtonController : public engine::Component {
public:
    engine::Sound clickClip;

    static void Describe(engine::Schema<ButtonController>& schema);

    void _Click();
};

}  // namespace Tanko

namespace Gulpa {

/// Plays a button's click at Gulpa's volume.
class ButtonController : public engine::Component {
public:
    engine::Sound clickSound;

    static void Describe(engine::Schema<ButtonController>& schema);

    void _PlayClickSound();
};

}  // namespace Gulpa

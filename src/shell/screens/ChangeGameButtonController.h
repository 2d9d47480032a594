#pragma once

#include "engine/scene/Component.h"

/// The menu button that leads to the other game. It hides itself while that game is locked.
class ChangeGameButtonController : public engine::Component {
public:
    static void Describe(engine::Schema<ChangeGameButtonController>& schema);

    void ChangeGame(bool isChangeToTanko);

protected:
    void OnCreate() override;
};

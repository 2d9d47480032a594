#pragma once

#include "engine/ui/Text.h"
#include "tools/ButtonBar.h"

namespace Gulpa {

/// Gulpa's bar of developer buttons: the game's speed, and the ways into the editors.
class TestingButton : public Tools::ButtonBar {
public:
    engine::Ref<engine::Text> localDataText;

    static void Describe(engine::Schema<TestingButton>& schema);

    void _LoadModifyParameterScene();
    void _LoadTestLevelScene();

protected:
    void OnCreate() override;
    void SetSpeed(int button) override;
};

/// Writes the time played and the stage's own figures over a stage.
class TestingGameplayPerformance : public engine::Component {
public:
    float timeCount = 0;  ///< Seconds of game time.

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Gulpa

#pragma once

#include "data/testing/GulpaTestingData.h"
#include "data/testing/TankoTestingData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tanko {

class TestingButton;
class TestingGameplayPerformance;

/// Owns Tanko's testing store. It exists only while the developer tools are on, and then always has its store.
class TestingController : public engine::Component {
public:
    static inline engine::Ref<TestingController> instance;

    engine::Ref<TestingButton> testingButton;
    engine::Ref<TestingGameplayPerformance> testingGameplayPerformance;
    std::unique_ptr<Testing::TestingData> testingData;
    bool upgradeAlien = false;  ///< The next alien takes its level from `alienLevel`.
    int alienLevel = 1;
    /// Raised with a world height at which the overlay is to draw its guide line.
    engine::Event<float> OnGuideLine;

protected:
    void OnCreate() override;

private:
    engine::Subscription logCapture_;
};

}  // namespace Tanko

namespace Gulpa {

/// Owns Gulpa's testing store. It exists only while the developer tools are on, and then always has its store.
class TestingController : public engine::Component {
public:
    static inline engine::Ref<TestingController> instance;

    std::unique_ptr<Testing::TestingData> testingData;
    std::string lastScene;  ///< Where the parameter editor returns to.

protected:
    void OnCreate() override;

private:
    engine::Subscription logCapture_;
};

/// Replays the log that the Gulpa store last wrote.
class DebugLogController : public engine::Component {
public:
    Testing::TestingDebugLog debugLog;

    static void Describe(engine::Schema<DebugLogController>& schema);

    void _ShowDebugLog() { debugLog.ShowDebugLog(); }

protected:
    void OnCreate() override;
};

}  // namespace Gulpa

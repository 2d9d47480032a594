/*
 * Starts the testing stores in debug builds and feeds them the app's log, and loads Gulpa's stored
 * log for display. Both controllers share SetUp and keep the subscription it returns.
 */
#include "data/testing/TestingController.h"

#include "data/SharedState.h"
#include "data/Singleton.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "platform/records/RecordFile.h"

namespace {

/// Gives the first controller its store, and returns the store's hold on the log. Any other removes its object.
template <class Controller>
engine::Subscription SetUp(Controller& controller) {
    if (!SharedState::DEBUG) {
        controller.object().Destroy();
        return {};
    }
    // Must come before the store is made, so that a second controller neither loads the records
    // nor listens to the log.
    if (!BecomeInstance(Controller::instance, controller)) return {};
    using Store = typename decltype(controller.testingData)::element_type;
    controller.testingData = std::make_unique<Store>();
    // The listener holds a plain reference to the store, so the subscription must end before the
    // store is destroyed.
    return engine::Log::Listen([&store = *controller.testingData](const auto& message, const auto& origin, auto type) {
        store.AddNewDebugLog(message, origin, engine::Index(type));
    });
}

}  // namespace

void Tanko::TestingController::OnCreate() { logCapture_ = SetUp(*this); }

namespace Gulpa {

void TestingController::OnCreate() { logCapture_ = SetUp(*this); }

void DebugLogController::Describe(engine::Schema<DebugLogController>& schema) {
    ENGINE_HANDLERS(schema, _ShowDebugLog);
}

void DebugLogController::OnCreate() {
    const auto stored = platform::LoadRecord<Testing::TestingDebugLog>(Testing::TestingData::debugLogFile);
    // Without a stored record the log keeps its initial state.
    if (stored) debugLog = *stored;
}

}  // namespace Gulpa

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/ads/BuiltInAds.h"

namespace {

/// Puts the stand-ins that a script may upset back as they start, before every test. They belong to the process,
/// so that without this a moved clock, a network switched off or an ad outcome would pass on to the next test.
class FreshServices : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        platform::Clock::ResetShift();
        platform::Device::SetNetworkEnabled(true);
        platform::BuiltInAds::SetOutcome(platform::AdResult::Finished);
    }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshServices);  // The list owns it.
    return true;
}();

}  // namespace

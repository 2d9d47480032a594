#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/ads/BuiltInAds.h"

namespace {

/// Before every test, puts back what a script may upset: the clock, the network and how ads end.
/// They belong to the process, so that one test's changes would otherwise pass on to the next.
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

/*
 * Checks that handlers may drop or add subscriptions mid-raise: the first raise writes only "a",
 * the second "a" then "c", hence "aac".
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Event, HandlersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription second, late;
    const auto first = event.Subscribe([&] {
        calls += "a";
        second.reset();
        if (!late) late = event.Subscribe([&] { calls += "c"; });
    });
    second = event.Subscribe([&] { calls += "b"; });
    event();
    event();
    EXPECT_EQ(calls, "aac");
}

}  // namespace
}  // namespace engine

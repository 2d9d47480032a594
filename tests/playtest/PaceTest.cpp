#include <gmock/gmock.h>

#include "engine/content/Schema.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "gulpa/StageTest.h"
#include "tanko/TankTest.h"

namespace {

/// Notes the frames, counted from its own first one, in which a finger went down.
class TapClock : public engine::Component {
public:
    std::vector<long> downs;

    static void Describe(engine::Schema<TapClock>& /*schema*/) {}

protected:
    void OnFrame() override {
        if (engine::Input::pointerWentDown()) downs.push_back(frame_);
        ++frame_;
    }

private:
    long frame_ = 0;
};

engine::Ref<TapClock> StartTapClock() { return engine::Object::Create("TapClock").Add<TapClock>(); }

/// At most four taps in any second, and none before a reaction time has passed.
void ExpectAPersonsPace(const std::vector<long>& downs, std::size_t fewest) {
    constexpr long framesPerSecond = 60, reactionFrames = 15;
    constexpr std::size_t tapsPerSecond = 4;
    ASSERT_GE(downs.size(), fewest);
    EXPECT_GE(downs.front(), reactionFrames);
    for (std::size_t i = tapsPerSecond; i < downs.size(); ++i) {
        EXPECT_GE(downs[i] - downs[i - tapsPerSecond], framesPerSecond) << "tap " << i << " at frame " << downs[i];
    }
}

}  // namespace

namespace Tanko {
namespace {

using AutomaticTankoPlayer = TankTest;

TEST_F(AutomaticTankoPlayer, TapsAtAPersonsPaceWhenThereIsMoreToDoThanItCan) {
    constexpr int columns = 8, rows = 4;
    OpenLevel();
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const float x =
                engine::Lerp(Tank().tank_minX + 1, Tank().tank_maxX - 1, static_cast<float>(column) / (columns - 1));
            PlaceItem("Gold", {x, Tank().tank_maxY - 1 - static_cast<float>(row)}, Tank()._Coins);
        }
    }
    const auto clock = StartTapClock();
    session().Script("autoplay 10");
    ExpectAPersonsPace(clock->downs, 20);
}

}  // namespace
}  // namespace Tanko

namespace Gulpa {
namespace {

using AutomaticGulpaPlayer = StageTest;

TEST_F(AutomaticGulpaPlayer, TapsAtAPersonsPaceWithEveryAbilityAtHand) {
    constexpr int everyAbilityOpen = 28;
    OpenLevel(everyAbilityOpen);
    const auto clock = StartTapClock();
    session().Script("autoplay 20");
    ExpectAPersonsPace(clock->downs, 5);
}

}  // namespace
}  // namespace Gulpa

#include <gmock/gmock.h>

#include "engine/content/Schema.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "gulpa/StageTest.h"
#include "gulpa/stage/GamepadController.h"
#include "tanko/TankTest.h"

namespace {

/// Notes the frames, counted from its own first one, in which `Happens` holds.
template <class Self>
class FrameClock : public engine::Component {
public:
    std::vector<long> frames;

    static void Describe(engine::Schema<Self>& /*schema*/) {}

protected:
    virtual bool Happens() = 0;

    void OnFrame() override {
        if (Happens()) frames.push_back(frame_);
        ++frame_;
    }

private:
    long frame_ = 0;
};

/// A finger went down.
class TapClock : public FrameClock<TapClock> {
protected:
    bool Happens() override { return engine::Input::pointerWentDown(); }
};

engine::Ref<TapClock> StartTapClock() { return engine::Object::Create("TapClock").Add<TapClock>(); }

/// At most four taps, or turns of a thumb, in any second, and none before a reaction time has passed.
void ExpectAPersonsPace(const std::vector<long>& frames, std::size_t fewest, std::string_view what = "tap") {
    constexpr long framesPerSecond = 60, reactionFrames = 15;
    constexpr std::size_t perSecond = 4;
    ASSERT_GE(frames.size(), fewest) << what;
    EXPECT_GE(frames.front(), reactionFrames) << what;
    for (std::size_t i = perSecond; i < frames.size(); ++i) {
        EXPECT_GE(frames[i] - frames[i - perSecond], framesPerSecond) << what << " " << i << " at frame " << frames[i];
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
    ExpectAPersonsPace(clock->frames, 20);
}

}  // namespace
}  // namespace Tanko

namespace Gulpa {
namespace {

/// A thumb on the steering pad moved its knob.
class TurnClock : public FrameClock<TurnClock> {
protected:
    bool Happens() override {
        // The knob keeps its place in the world, while the pad follows the camera: its place on the pad may wobble.
        constexpr float wobble = 0.5F;
        // Letting go of the pad is no turn.
        const engine::Vec2 knob = Stage().gamePad->joystick->localPosition();
        if (Stage().gamePad->isOnDrag && engine::Distance(knob, last_) <= wobble) return false;
        last_ = knob;
        return Stage().gamePad->isOnDrag;
    }

private:
    engine::Vec2 last_{0, 0};
};

using AutomaticGulpaPlayer = StageTest;

TEST_F(AutomaticGulpaPlayer, TapsAndSteersAtAPersonsPaceWithEveryAbilityAtHand) {
    constexpr int everyAbilityOpen = 28;
    OpenLevel(everyAbilityOpen);
    ASSERT_EQ(Stage().controlType, ControlType::Pad);
    const auto taps = StartTapClock();
    const engine::Ref<TurnClock> turns = engine::Object::Create("TurnClock").Add<TurnClock>();
    session().Script("autoplay 20");
    ExpectAPersonsPace(taps->frames, 5);
    ExpectAPersonsPace(turns->frames, 20, "turn");
}

}  // namespace
}  // namespace Gulpa

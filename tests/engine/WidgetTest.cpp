/*
 * Taps, drags, typed text, focus changes and window sizes are played into the interface, and the
 * tests check which widget reacts. Button clicks and pointer events write words to Probe's static
 * journal, and reading it empties it, so each check sees only what came since the last one.
 * Widgets builds its canvas in code and fills it from the kit's templates, while WideWindow shows
 * JSON scenes in windows of chosen shapes. Widgets placed later lie over earlier ones.
 */
#include "engine/Probe.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

/// The widgets of the real kit, on an empty canvas.
class Widgets : public AppTest {
protected:
    // This fixture does not derive from ProbeTest, so it has to clear the static journal itself,
    // or entries of an earlier test would leak in.
    Widgets() {
        Probe::journal.clear();
        StartEmpty();
        Object::Create("Camera").Add<Camera>();
        canvas = Object::Create("Canvas");
        canvas->Add<Canvas>();
    }

    // Without a parent the widget goes onto the canvas as its last child, hence on top. The kit
    // template has to carry the requested component, as the result of Get is dereferenced
    // unchecked.
    template <class Widget>
    Widget& Place(const std::string& kitName, Vec2 position = {0, 0}, Ref<Object> parent = {}) {
        Object& widget = Instantiate(Template::Load("Ui/" + kitName), parent ? parent : canvas);
        widget.SetAnchoredPosition(position);
        return *widget.Get<Widget>();
    }

    Button& PlaceButton(const std::string& word, Vec2 position, Ref<Object> parent = {}) {
        auto& button = Place<Button>("Button", position, parent);
        // The word is captured by value, since the callback outlives this call.
        button.onClick.Add([word] { Probe::Write(word); });
        return button;
    }

    static std::string Journal() { return std::exchange(Probe::journal, {}); }

    Ref<Object> canvas;
};

TEST_F(Widgets, TheTopmostUsableButtonIsClickedAndAPressElsewhereClearsTheSelection) {
    PlaceButton("under", {0, 0});
    Button& over = PlaceButton("over", {0, 0});
    session().TapWorld({0, 0});
    EXPECT_EQ(Ui::selected(), &over.object());
    // This press starts on empty space, so dragging it onto the button and lifting it there is no
    // click, and the journal holds just the first "over".
    session().DownWorld({5, 3});
    EXPECT_FALSE(Ui::selected());
    EXPECT_TRUE(Input::pointerWentDown());
    session().MoveWorld({0, 0});
    session().Up();
    EXPECT_EQ(Journal(), "over");

    // A button that cannot be used still covers the one beneath it: neither word is written. The
    // shade then blocks both, although "over" is usable again.
    over.interactable = false;
    session().TapWorld({0, 0});
    over.interactable = true;
    Place<Rect>("Shade");
    session().TapWorld({0, 0});
    EXPECT_EQ(Journal(), "");
}

TEST_F(Widgets, AShownTopmostDialogStaysOverWhatOpensBesideItAndTwoKeepTheirOrder) {
    const auto dialog = [&](const std::string& word) {
        Button& button = PlaceButton(word, {0, 0}, Instantiate(Template::Load("Ui/Shade"), canvas));
        button.object().parent()->Add<Topmost>();
        return button.object().parent();
    };
    const Ref<Object> first = dialog("first");
    // This button is added after the dialog and would cover it, but within a frame Topmost brings
    // the dialog back to the front.
    PlaceButton("later", {0, 0});
    session().Frames(1);
    session().TapWorld({0, 0});
    EXPECT_EQ(Journal(), "first");

    const Ref<Object> second = dialog("second");
    // The first dialog is hidden and shown again after the second has opened, and must still end
    // up below it. The two plain buttons hold places 0 and 1, so the dialogs take 2 and 3.
    first->SetActive(false);
    PlaceButton("hidden", {0, 0});
    first->SetActive(true);
    session().Frames(1);
    EXPECT_EQ(first->siblingIndex(), 2);
    EXPECT_EQ(second->siblingIndex(), 3);
    session().TapWorld({0, 0});
    EXPECT_EQ(Journal(), "second");
}

TEST_F(Widgets, AShadeThatShowsAfterAMomentBlocksPressesAtOnceAndShowsOnlyOnceItHasLasted) {
    PlaceButton("beneath", {0, 0});
    const Ref<Object> shade = Instantiate(Template::Load("Ui/Shade"), canvas);
    auto& group = shade->Add<Group>();
    // The shade is off while ShowAfter is added and given its time, so the wait that is tested
    // starts with 0.3 seconds already set.
    shade->SetActive(false);
    shade->Add<ShowAfter>().seconds = 0.3F;
    shade->SetActive(true);
    session().Frames(1);
    EXPECT_EQ(group.alpha, 0);
    // The shade is still fully transparent, yet it already keeps the tap from the button.
    session().TapWorld({0, 0});
    EXPECT_EQ(Journal(), "");
    // At 60 frames a second, 18 frames are the 0.3 seconds.
    session().Frames(18);
    EXPECT_EQ(group.alpha, 1);
    // Shown anew, it waits again.
    shade->SetActive(false);
    shade->SetActive(true);
    session().Frames(1);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(Widgets, TwoFingersWorkAtOnceAndLosingFocusLiftsThemWithoutAClick) {
    auto& slider = Place<Slider>("Slider", {-500, 0});
    const Vec2 button = PlaceButton("click", {500, 0}).position();
    slider.onChanged.Add([] { Probe::Write("slid"); });
    session().DownWorld(slider.position(), 0);
    session().DownWorld(button, 1);
    // Finger 0 drags the slider far past its left end, to 0, while finger 1 is still down on the
    // button.
    session().MoveWorld({-11, 0}, 0);
    session().Up(1);
    EXPECT_EQ(slider.value(), 0);
    // The two calls yield one "slid": 2 is cut to 1, and setting 1 again changes nothing.
    slider.SetValue(2);
    slider.SetValue(1);
    EXPECT_EQ(Journal(), "slid slid click slid");

    session().DownWorld(button, 1);
    // Both fingers are still down here. Losing focus lifts them without a click, and the frame
    // counter stands still.
    session().SetFocus(false);
    const long frame = Time::frame();
    session().Frames(10);
    EXPECT_EQ(Time::frame(), frame);
    EXPECT_EQ(Input::fingerCount(), 0);
    EXPECT_EQ(Journal(), "");
}

TEST_F(Widgets, DraggingARowScrollsItsListAndRowsOutsideTheListCannotBePressed) {
    auto& scroll = Place<Scroll>("ScrollList");
    std::vector<Ref<Button>> rows;
    for (int i = 0; i < 12; ++i) rows.emplace_back(PlaceButton(std::to_string(i), {0, 0}, scroll.content->object()));
    // The list needs frames to lay out its rows before their positions can be used.
    session().Frames(2);
    // Row 5 starts outside the visible part of the list, so the tap finds nothing. The press on
    // row 3 turns into a drag and must not click when it is lifted.
    session().TapWorld(rows[5]->position());
    session().DownWorld(rows[3]->position());
    for (const float y : {0.0F, 2.0F, 4.5F}) session().MoveWorld({0, y});
    session().Up();
    // The list gets time to settle at its end, where share is 1 and the last row can be reached.
    session().Run(2);
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(scroll.share(), 1);
    session().TapWorld(rows[11]->position());
    EXPECT_EQ(Journal(), "11");
}

TEST_F(Widgets, AFieldCutsCharactersNotBytesAndADropDownAndAToggleTakeTaps) {
    auto& field = Place<TextField>("TextField", {0, 300});
    field.characterLimit = 3;
    field.SetText("old");
    session().TapWorld(field.position());
    // Typing replaces "old". Three letters fill the limit although they take six bytes, ß is
    // refused, the backspace removes ü, and the line break adds nothing.
    session().Type("äöüß\b\n");
    EXPECT_EQ(field.text(), "äö");

    auto& toggle = Place<Toggle>("Toggle", {0, -300});
    session().TapWorld(toggle.position());
    EXPECT_TRUE(toggle.isOn() && toggle.mark->active());

    auto& dropdown = Place<Dropdown>("Dropdown");
    dropdown.options = {"Cod", "Eel"};
    session().TapWorld(dropdown.position());
    session().Press("Eel");
    EXPECT_EQ(dropdown.value(), 1);
    // The list has closed again, and the caption shows the choice instead of the first option.
    EXPECT_FALSE(session().ShowsText("Cod"));
}

TEST_F(Widgets, TheInterfaceMovesWithTheCameraAndKeepsToItsAnchors) {
    auto& corner = Place<Rect>("CloseButton", {0, 0});
    Camera::main()->SetPosition({30, -7});
    session().Frames(1);
    // Corner 2 is the top right one, which has to meet the upper end of the camera's view.
    EXPECT_NEAR(Distance(corner.worldCorners()[2], Camera::main()->view().max), 0, 1e-4);
}

using WideWindow = ProbeTest;

TEST_F(WideWindow, AFingerThatWentDownBesideThePictureTouchesNothing) {
    options.windowSize = {1600, 540};  // The picture is 1280 pixels wide, between two bars.
    Show("", R"json({"name": "Spot", "Rect": {"size": [400, 400]}, "Probe": {},
                     "PointerEvents": {"onEnter": "_Note(in)", "onExit": "_Note(out)", "onDown": "_Note(down)"}})json");
    // The bars are (1600 - 1280) / 2 = 160 pixels wide, so x = 50 lies beside the picture. A
    // finger that starts there stays without effect even when it moves onto the spot, where not
    // even an enter is noted.
    session().Down({50, 270});
    session().Move({800, 270});
    session().Up();
    EXPECT_EQ(Journal(), "");
    session().Tap({800, 270});
    EXPECT_EQ(Journal(), "in down out");
}

TEST_F(WideWindow, AResizeLaysThePictureOutAgainAtOnceAndTouchFollows) {
    options.windowSize = {1600, 720};
    Show("", R"json({"name": "Water", "Rect": {"anchor": "fill"}, "Image": {"color": "#0000ff"}},
                    {"name": "Corner", "Rect": {"anchor": "top-right", "size": [100, 100]}, "Probe": {},
                     "PointerEvents": {"onDown": "_Note(down)"}})json");
    const Rect& corner = *Named("Corner").rect();
    // Letterboxed above and below, 21:9, letterboxed beside, 16:9, and back to the first shape.
    const std::vector<std::pair<Vec2, Vec2>> windowsAndPictures{{{1000, 700}, {1000, 563}},
                                                                {{2560, 1080}, {2560, 1080}},
                                                                {{3000, 1080}, {2560, 1080}},
                                                                {{1280, 720}, {1280, 720}},
                                                                {{1600, 720}, {1600, 720}}};
    // For 1000 x 700 the picture is 1000 * 9 / 16 = 562.5, rounded to 563 high, with bars above
    // and below. For 3000 x 1080 it stays 2560 wide, with 220 pixels at each side. No frame is run
    // between the resize and the checks, so the layout must already be new.
    for (const auto& [window, picture] : windowsAndPictures) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::size(), picture);
        EXPECT_NEAR(Named("Canvas").rect()->size().x, Canvas::height * picture.x / picture.y, 3);
        const Vec2 cornerPixel = session().PixelOf(corner.worldCorners()[2]);
        EXPECT_NEAR(cornerPixel.x, (window.x + picture.x) / 2, 1);
        // Pixels count downwards, so the picture's upper edge lies at half the height left over.
        EXPECT_NEAR(cornerPixel.y, (window.y - picture.y) / 2, 1);

        const Picture shown = session().Capture();
        const auto lit = [&](float x) { return shown.At(ToInt(x), ToInt(window.y / 2)).b > 0.9F; };
        // With 220 at each side, columns 220 and 2779 must be blue and 219 and 2780 must not.
        // Without side bars those outer columns do not exist, hence the condition below.
        const float left = (window.x - picture.x) / 2;
        EXPECT_TRUE(lit(left) && lit(left + picture.x - 1));
        if (left >= 1) {
            EXPECT_FALSE(lit(left - 1) || lit(left + picture.x));
        }

        // Ten pixels inwards hits the corner square, and 110 to the left is just past it.
        session().Tap(cornerPixel + Vec2(-10, 10));
        EXPECT_EQ(Journal(), "down");
        session().Tap(cornerPixel + Vec2(-110, 10));
        EXPECT_EQ(Journal(), "");
    }
}

}  // namespace
}  // namespace engine

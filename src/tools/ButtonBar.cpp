/*
 * Keeps one speed button out of use, the one that was pressed last, while a derived class applies
 * its speed, and places debug labels in units worked out afresh from the window's size at each
 * call.
 */
#include "tools/ButtonBar.h"

#include "data/SharedState.h"
#include "engine/content/Schema.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tools/Form.h"

namespace Tools {

using namespace engine;

void ButtonBar::Describe(Schema<ButtonBar>& schema) {
    ENGINE_FIELDS(schema, speedButtons, testingObject);
    ENGINE_HANDLERS(schema, _SpeedButton, _ShowHideTestingObject);
}

void ButtonBar::OnCreate() {
    if (!SharedState::DEBUG) Discard(object());
}

void ButtonBar::_SpeedButton(int currentButton) {
    if (speedButtons.empty()) return;
    for (int i = 0; i < std::ssize(speedButtons); ++i) speedButtons[i]->interactable = i != currentButton;
    SetSpeed(currentButton);
}

void ButtonBar::_ShowHideTestingObject(Ref<Object> xButton) {
    // The first child's active state is the only record of whether the parts are shown, so it is
    // read before anything is switched.
    const bool show = !xButton->Child(0).activeSelf();
    for (const auto& part : testingObject) part->SetActive(show);
    xButton->Child(0).SetActive(show);
    xButton->Get<Image>()->color = {1, 1, 1, show ? 1.0F : 0.0F};
}

namespace OverlayText {
namespace {

// On a canvas 1080 units high in a window 540 pixels high, 16 pixels become 32 units.
float FromPixels(float pixels) { return pixels * Canvas::height / Screen::size().y; }

}  // namespace

float size() { return FromPixels(16); }
float lineHeight() { return FromPixels(30); }

void Show(int line, std::string text) {
    constexpr float left = 10, top = 180;
    const Vec2 corner{FromPixels(left), FromPixels(top) + static_cast<float>(line) * lineHeight()};
    Overlay::Label(corner, std::move(text), color, size());
}

}  // namespace OverlayText

}  // namespace Tools

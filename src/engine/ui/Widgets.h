#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Image;
class Text;

/// A widget that can be made unusable, which greys its own image and label.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Whether it is greyed while unusable.
    bool dims = true;

    static void Describe(Schema<Control>& schema);

    /// What everything on and under the object is multiplied by when drawn.
    Color tint() const;

    void OnPointerDown(const Pointer&) override { pressed_ = interactable; }
    void OnPointerUp(const Pointer&) override { pressed_ = false; }

protected:
    void OnDisable() override { pressed_ = false; }
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

/// A widget that runs its handlers when it is tapped.
class Button : public Control {
public:
    Action onClick;

    static void Describe(Schema<Button>& schema);
    void OnPointerClick(const Pointer&) override;
};

/// A value in a range, shown by a fill and a knob; an unusable one is a progress bar.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;   ///< Gets the share as its fill amount.
    Ref<Rect> knob;    ///< Travels across its parent.
    Action onChanged;  ///< Also when code sets another value.
    /// When a press on it ends, because the finger lifts or the slider goes away under it: the time to keep a value
    /// that is too costly to keep at every change.
    Action onReleased;

    static void Describe(Schema<Slider>& schema);

    float value() const { return value_; }
    void SetValue(float value);
    /// Moves the fill and the knob to the value: every frame, and at once when code sets one.
    void ShowValue();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnLateFrame() override { ShowValue(); }
    void OnDisable() override;

private:
    float value_ = 0;
};

/// A switch that a tap turns on or off, shown by its mark.
class Toggle : public Control {
public:
    Ref<Object> mark;  ///< Shown while it is on.
    /// Toggles that name the same object exclude each other, and a tap never switches one off.
    Ref<Object> group;
    Action onChanged;

    static void Describe(Schema<Toggle>& schema);

    bool isOn() const { return isOn_; }
    void SetOn(bool on);

    void OnPointerClick(const Pointer&) override;

protected:
    void OnEnable() override;

private:
    bool isOn_ = false;
};

/// Shows one of several options, and opens a list of them all.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Text> label;
    Template listTemplate;  ///< A button over the whole screen, with an object "Rows" under it.
    Template rowTemplate;   ///< A button with a label.
    Action onChanged;

    static void Describe(Schema<Dropdown>& schema);

    int value() const { return value_; }
    void SetValue(int value);
    /// Writes the chosen option into the label, every frame.
    void ShowValue();

    void OnPointerClick(const Pointer&) override;

protected:
    void OnLateFrame() override { ShowValue(); }
    void OnDisable() override;

private:
    void CloseList();

    int value_ = 0;
    Ref<Object> list_;
};

/// A line of text that takes the keyboard while it is selected.
class TextField : public Control {
public:
    Ref<Text> label;
    Ref<Text> placeholder;
    int characterLimit = 0;  ///< 0 for none.
    Action onChanged;
    Action onEndEdit;

    static void Describe(Schema<TextField>& schema);

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    /// The first key after a tap replaces the whole text.
    void Type(std::string_view typed);
    void Erase();
    /// Writes the text, or the text being edited with its caret, into the label, every frame.
    void ShowText();
    void OnPointerDown(const Pointer& pointer) override;

protected:
    void OnLateFrame() override;

private:
    std::string text_;
    bool editing_ = false;
    bool replacing_ = false;
};

namespace Ui {

/// Brings what the widgets of a tree show up to date with what code has set, as the end of a frame does: layouts
/// place their children, and sliders, drop-downs and text fields show their values. For a picture taken before then.
void Settle(const Object& tree);

}  // namespace Ui
}  // namespace engine

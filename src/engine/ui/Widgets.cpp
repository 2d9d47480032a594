/*
 * Turns presses, drags and code's calls into widget values, runs the widgets' handlers and writes
 * the values into images, labels and objects. Slider, Toggle, Dropdown and TextField each have a
 * setter that stores a changed value before running onChanged, and does nothing for an unchanged
 * one. Sliders, drop-downs and text fields then write what they show from the stored value at
 * every late frame, while a toggle touches its mark only when it is switched or enabled.
 */
#include "engine/ui/Widgets.h"

#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {

void Control::Describe(Schema<Control>& schema) { ENGINE_FIELDS(schema, interactable, dims); }

// Being unusable outranks being pressed, so a control made unusable under a finger loses the
// pressed tint.
Color Control::tint() const {
    constexpr Color dimmed{0.62F, 0.66F, 0.72F, 0.75F};
    constexpr Color pressed{0.82F, 0.82F, 0.82F, 1};
    if (!interactable) return dims ? dimmed : Color::White();
    return pressed_ ? pressed : Color::White();
}

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>();
    ENGINE_FIELDS(schema, onClick);
}

void Button::OnPointerClick(const Pointer&) {
    if (interactable) onClick();
}

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Control>();
    schema.Field<&Slider::value_>("value");
    ENGINE_FIELDS(schema, minValue, maxValue, wholeNumbers, onChanged, onReleased);
    ENGINE_OPTIONAL(schema, fill, knob);
}

void Slider::SetValue(float value) {
    // Rounding comes before the clamp, so the limits have the last word: with whole numbers from 0
    // to 10, 12.6 becomes 13 and then 10.
    value = Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    // A drag that stays within one whole number ends here and runs no handler.
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    onChanged({value});
}

// A press is also a first drag, so the value jumps to where the finger lands.
void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    const Rect* rail = knob ? knob->object().parent()->rect() : object().rect();
    if (!interactable || !rail) return;
    const Bounds travel = rail->worldBounds();
    // A rail without width would divide by zero. In a range of 0 to 10, on a rail 200 wide that
    // starts at x = 100, a pointer at 150 gives 0.25 and so 2.5. Beyond the ends, SetValue holds
    // the value at its limits.
    if (travel.size().x > 0)
        SetValue(Lerp(minValue, maxValue, (pointer.worldPosition().x - travel.min.x) / travel.size().x));
}

void Slider::OnPointerUp(const Pointer& pointer) {
    // The press is cleared first, so a handler that disables the slider does not make OnDisable
    // report the release again.
    Control::OnPointerUp(pointer);
    onReleased();
}

void Slider::OnDisable() {
    // Read before the base clears it.
    const bool held = pressed();
    Control::OnDisable();
    if (held) onReleased();
}

void Slider::ShowValue() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    if (fill) fill->fillAmount = share;
    if (const Rect* rail = knob ? knob->object().parent()->rect() : nullptr) {
        const Bounds travel = rail->localBounds();
        knob->object().SetLocalPosition({Lerp(travel.min.x, travel.max.x, share), knob->object().localPosition().y});
    }
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Control>();
    schema.Field<&Toggle::isOn_>("isOn");
    ENGINE_FIELDS(schema, onChanged);
    ENGINE_OPTIONAL(schema, mark, group);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn_, on) == on) return;
    if (mark) mark->SetActive(on);
    // Only switching on searches the group, so the calls that switch the others off go no deeper.
    // Their handlers run before this toggle's own.
    if (on && group) {
        for (const auto& other : Scenes::root().GetAllInChildren<Toggle>(true)) {
            if (other != this && other->group == group) other->SetOn(false);
        }
    }
    onChanged({on ? 1.0F : 0.0F});
}

void Toggle::OnPointerClick(const Pointer&) {
    // In a group a tap asks for on, and SetOn ignores it if the toggle is on already. Code can
    // still switch the last one off.
    if (interactable) SetOn(group || !isOn_);
}

void Toggle::OnEnable() {
    // The schema binds isOn_ itself, so a state set that way has not passed through SetOn. No
    // handler runs here.
    if (mark) mark->SetActive(isOn_);
}

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Extends<Control>();
    ENGINE_FIELDS(schema, options, label, listTemplate, rowTemplate, onChanged);
    schema.Field<&Dropdown::value_>("value");
}

void Dropdown::SetValue(int value) {
    // The options have to be there first: with three of them 7 becomes 2, but with none every
    // value becomes 0.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (std::exchange(value_, value) != value) onChanged({static_cast<float>(value)});
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (!interactable || list_) return;
    Ref<Object> top = object();
    // Climbs all the way up and keeps the last canvas found, the outermost, as the parent of the
    // list.
    for (auto above = object().parent(); above; above = above->parent()) {
        if (above->Lookup<Canvas>()) top = above;
    }
    list_ = Instantiate(listTemplate, top);
    const Ref<Dropdown> self = this;
    // The list's own button closes it without a choice.
    list_->Get<Button>()->onClick.Add([self] { self->CloseList(); });
    for (int i = 0; i < std::ssize(options); ++i) {
        const Object& row = Instantiate(rowTemplate, list_->Find("Rows"));
        row.GetInChildren<Text>()->text = options[i];
        // Each row keeps its own index by value, as it was when the list opened.
        row.Get<Button>()->onClick.Add([self, i] {
            self->CloseList();
            self->SetValue(i);
        });
    }
}

// Options may have changed since the value was set, so an index outside them shows an empty label.
void Dropdown::ShowValue() { label->text = value_ >= 0 && value_ < std::ssize(options) ? options[value_] : ""; }

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list hangs under the outermost canvas, not under this object, so it has to be closed
    // separately.
    CloseList();
}

void Dropdown::CloseList() {
    // list_ is not cleared, so opening the list again relies on a Ref to a destroyed object
    // testing false.
    if (list_) list_->Destroy();
}

void TextField::Describe(Schema<TextField>& schema) {
    schema.Extends<Control>();
    schema.Field<&TextField::text_>("text");
    ENGINE_FIELDS(schema, label, characterLimit, onChanged, onEndEdit);
    ENGINE_OPTIONAL(schema, placeholder);
}

void TextField::SetText(std::string_view text) {
    // Cut before comparing: at a limit of 3, typing "d" after "abc" gives "abc" again and runs no
    // handler.
    if (characterLimit > 0) text = FirstCharacters(text, characterLimit);
    if (text == text_) return;
    text_ = std::string(text);
    onChanged({.text = text_});
}

void TextField::Type(std::string_view typed) {
    // The exchange uses the flag up: after a tap on "Ann", "B" gives "B" and a following "o" gives
    // "Bo".
    SetText((std::exchange(replacing_, false) ? "" : text_) + std::string(typed));
}

void TextField::Erase() {
    SetText(FirstCharacters(text_, std::exchange(replacing_, false) ? 0 : CharacterCount(text_) - 1));
}

// Only the press that begins the editing marks the text for replacement; a later one lets typing
// go on at the end. The base is not called, so the field takes no pressed tint.
void TextField::OnPointerDown(const Pointer&) { replacing_ = !editing_; }

void TextField::OnLateFrame() {
    const bool selected = interactable && Ui::selected() == &object();
    // Runs once as editing ends, whether the selection moved away or the field became unusable.
    if (std::exchange(editing_, selected) && !selected) onEndEdit({.text = text_});
    ShowText();
}

void TextField::ShowText() {
    constexpr double blinkSeconds = 1;
    const bool caretLit = std::fmod(Time::realNow(), blinkSeconds) < blinkSeconds / 2;
    if (!editing_) {
        label->text = text_;
    } else if (replacing_ && !text_.empty()) {
        // The colour marks the text that the next key will replace.
        label->text = "<color=#1f7fe0>" + text_ + "</color>";
    } else {
        label->text = text_ + (caretLit ? "|" : " ");
    }
    if (placeholder) placeholder->SetEnabled(text_.empty() && !editing_);
}

namespace Ui {

void Settle(const Object& tree) {
    // The type of widget to look for is deduced from the method passed in.
    const auto each = [&]<class Widget>(void (Widget::*show)()) {
        for (const Ref<Widget>& widget : tree.GetAllInChildren<Widget>()) {
            if (widget->running()) ((*widget).*show)();
        }
    };
    // Parents before children, as their late frames go.
    each(&Layout::Arrange);
    // These follow the layouts because a knob is placed by its rail's bounds, which a layout may
    // just have changed.
    each(&Slider::ShowValue);
    each(&Dropdown::ShowValue);
    each(&TextField::ShowText);
}

}  // namespace Ui
}  // namespace engine

/*
 * Makes the editors' labels, buttons and fields from templates and turns typed text back into
 * numbers. Every widget goes through AddWidget, which names it and sets its text. Fields pairs
 * each text field with a reader that writes to the caller's variable; typing changes nothing there
 * until Read runs all the readers.
 */
#include "tools/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tools {

using namespace engine;

namespace {

Object& AddWidget(Object& parent, const std::string& kind, const std::string& name, const std::string& text) {
    Object& widget = Instantiate(Template::Load("Tools/" + kind), parent);
    widget.name = name;
    widget.GetInChildren<Text>(true)->text = text;
    return widget;
}

Button& Clickable(Object& widget, Handler onClick) {
    Button& button = *widget.Get<Button>();
    button.onClick.Add(std::move(onClick));
    return button;
}

}  // namespace

Object& AddLabel(Object& parent, const std::string& text) { return AddWidget(parent, "Label", "Label", text); }

Button& AddButton(Object& parent, const std::string& label, Handler onClick) {
    return Clickable(AddWidget(parent, "Button", label, label), std::move(onClick));
}

Toggle& AddToggle(Object& parent, const std::string& label, bool isOn) {
    Toggle& toggle = *AddWidget(parent, "Toggle", label, label).Get<Toggle>();
    toggle.SetOn(isOn);
    return toggle;
}

TextField& AddField(Object& parent, const std::string& name, const std::string& caption, const std::string& text) {
    TextField& field = *AddWidget(parent, "Field", "Cell", caption).GetInChildren<TextField>();
    // The name goes to the text field itself; the object around it, which holds the caption too,
    // is called "Cell".
    field.object().name = name;
    field.SetText(text);
    return field;
}

Button& AddPicture(Object& parent, const std::string& name, Handler onClick) {
    return Clickable(AddWidget(parent, "Picture", name, name), std::move(onClick));
}

void ShowPicture(Button& picture, std::string_view caption, Sprite sprite, const Material& material) {
    picture.object().GetInChildren<Text>(true)->text = caption;
    Image& icon = *picture.object().Find("Icon")->Get<Image>();
    // Without a sprite the icon is hidden, and the caption stands alone.
    icon.object().SetActive(static_cast<bool>(sprite));
    icon.sprite = sprite;
    icon.material = material;
}

std::optional<float> NumberIn(const TextField& field) {
    const auto number = ParseFloat(field.text());
    // Infinity and NaN count as no number even if the parser accepts them, so the caller's
    // fallback applies.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

Parameters Overlaid(Parameters defaults, const Parameters& stored) {
    // Defaults {1, 2, 3} with stored {9} give {9, 2, 3}; stored entries beyond the third would be
    // dropped, so the length is always that of the defaults.
    std::copy_n(stored.begin(), std::min(stored.size(), defaults.size()), defaults.begin());
    return defaults;
}

TextField& Fields::Add(Object& row, const std::string& caption, float& value) {
    const Ref<TextField> field = AddField(row, caption, caption, ToText(value));
    readers_.emplace_back([field, &value] { value = NumberIn(*field).value_or(0); });
    return *field;
}

TextField& Fields::Add(Object& row, const std::string& caption, int& value, int lowest, int highest) {
    const Ref<TextField> field = AddField(row, caption, caption, std::to_string(value));
    // The clamp comes after the fallback: with a lowest value of 1, an unreadable text gives 0 and
    // then 1.
    readers_.emplace_back([=, &value] { value = std::clamp(ParseInt(field->text()).value_or(0), lowest, highest); });
    return *field;
}

void Fields::Read() const {
    for (const Handler& read : readers_) read();
}

}  // namespace Tools

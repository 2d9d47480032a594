#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/testing/Parameters.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widgets.h"

/// The pieces that the editors build their rows from. Each is appended to `parent` and named after its label.
namespace Tools {

using Handler = std::function<void()>;

engine::Object& AddLabel(engine::Object& parent, const std::string& text);
engine::Button& AddButton(engine::Object& parent, const std::string& label, Handler onClick);
engine::Toggle& AddToggle(engine::Object& parent, const std::string& label, bool isOn);
/// A text field under a caption, which may be empty.
engine::TextField& AddField(engine::Object& parent, const std::string& name, const std::string& caption,
                            const std::string& text);

/// A button that shows a picture over a caption.
engine::Button& AddPicture(engine::Object& parent, const std::string& name, Handler onClick);
void ShowPicture(engine::Button& picture, std::string_view caption, engine::Sprite sprite,
                 const engine::Material& material = {});

/// Nothing for a text that is not a finite number.
std::optional<float> NumberIn(const engine::TextField& field);

/// The defaults, with as many entries replaced as the stored array has.
Parameters Overlaid(Parameters defaults, const Parameters& stored);

/// Text fields tied to values, which must outlive them. A text that does not parse reads as 0.
class Fields {
public:
    engine::TextField& Add(engine::Object& row, const std::string& caption, float& value);
    engine::TextField& Add(engine::Object& row, const std::string& caption, int& value,
                           int lowest = std::numeric_limits<int>::min(), int highest = std::numeric_limits<int>::max());
    /// Writes what was typed to the values.
    void Read() const;

private:
    std::vector<Handler> readers_;
};

}  // namespace Tools

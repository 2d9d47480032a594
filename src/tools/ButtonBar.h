#pragma once

#include "engine/ui/Widgets.h"

namespace Tools {

/// What both games' bars of developer buttons share. With the tools off a bar removes itself.
class ButtonBar : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> speedButtons;
    std::vector<engine::Ref<engine::Object>> testingObject;  ///< What the hide button hides.

    static void Describe(engine::Schema<ButtonBar>& schema);

    void _SpeedButton(int currentButton);
    /// Hides the bar and leaves the button there, invisible, to bring it back.
    void _ShowHideTestingObject(engine::Ref<engine::Object> xButton);

protected:
    void OnCreate() override;
    virtual void SetSpeed(int button) = 0;
};

/// The look of the overlays' labels; their sizes are pixels, so that they stay legible in a small window.
namespace OverlayText {

inline constexpr engine::Color color{1, 1, 0.5F, 1};
/// In interface units.
float size();
float lineHeight();
/// Shows a counter at the left edge for this frame; lines count from 1.
void Show(int line, std::string text);

}  // namespace OverlayText

}  // namespace Tools

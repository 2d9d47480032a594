#pragma once

#include "engine/content/Action.h"
#include "engine/scene/Component.h"

namespace engine {

/// A finger, or the mouse. Positions are screen points.
struct Pointer {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};

    Vec2 worldPosition() const;
};

/// Makes a component hear the presses in its object's rectangle, and on the blocking widgets under it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    /// Drag and up go to the widget that was pressed, wherever the finger is.
    virtual void OnPointerDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the finger is still on the widget.
    virtual void OnPointerClick(const Pointer&) {}
};

/// Binds handlers to the pointer in content; they find it in `Ui::pointer()`.
class PointerEvents : public Component, public PointerHandler {
public:
    Action onEnter, onExit, onDown, onDrag, onUp, onClick;

    static void Describe(Schema<PointerEvents>& schema);

    void OnPointerEnter(const Pointer&) override { onEnter(); }
    void OnPointerExit(const Pointer&) override { onExit(); }
    void OnPointerDown(const Pointer&) override { onDown(); }
    void OnPointerDrag(const Pointer&) override { onDrag(); }
    void OnPointerUp(const Pointer&) override { onUp(); }
    void OnPointerClick(const Pointer&) override { onClick(); }
};

namespace Ui {

/// The widget that the last press landed on; a press on none clears it.
Ref<Object> selected();
void ClearSelection();
/// The pointer whose event is being delivered.
const Pointer& pointer();
/// The widget that a press at this screen point would go to.
Ref<Object> WidgetAt(Vec2 screenPoint);

}  // namespace Ui
}  // namespace engine

#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_ENUM(Flow, Row, Column, Grid);

/// Places its active children in a row, a column or a grid, every frame.
class Layout : public Component {
public:
    Flow flow = Flow::Row;
    Vec2 spacing{0, 0};
    Vec4 padding{0, 0, 0, 0};  ///< Left, top, right and bottom.
    Align align = Align::Center;
    int columns = 1;
    /// The children share the room along the flow equally.
    bool share = false;
    /// The rectangle grows to hold the children, along the flow; a grid grows downward.
    bool fit = false;
    /// The last child comes first.
    bool reverse = false;

    static void Describe(Schema<Layout>& schema);

    /// For code that needs the children's positions at once.
    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

/// Lets a finger or the wheel move `content` within this rectangle. Put a `Mask` beside it.
class Scroll : public Component, public PointerHandler {
public:
    Ref<Rect> content;
    bool horizontal = false;

    static void Describe(Schema<Scroll>& schema);

    /// 0 shows the start (top or left), 1 the end.
    float share() const;
    void SetShare(float share);
    /// In interface units, toward the end.
    void ScrollBy(float distance);

    void OnPointerDown(const Pointer&) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { held_ = false; }

protected:
    void OnLateFrame() override;

private:
    float range() const;

    float scrolled_ = 0;
    float glide_ = 0;
    bool held_ = false;
};

}  // namespace engine

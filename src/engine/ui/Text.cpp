/*
 * Draws a label and keeps its finished layout from one frame to the next. Draw builds a new layout
 * only when the text or the style differs from the kept one; the style includes the rectangle's
 * bounds, so resizing counts as a change. The measuring methods lay the text out afresh on each
 * call.
 */
#include "engine/ui/Text.h"

#include "engine/content/Schema.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Rect.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// The layout as it was last drawn.
struct Text::Cache {
    std::string text;
    TextStyle style;
    TextLayout layout;
    float pixelSize = 0;
    long frame = 0;
};

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Drawable>();
    ENGINE_FIELDS(schema, text, size, align, wrap, shrink, lineSpacing, outline, outlineColor);
}

TextStyle Text::style() const {
    const Bounds box = object().rect() ? object().rect()->localBounds() : Bounds{};
    return {size, align, wrap, shrink, lineSpacing, outline, box.min, box.max};
}

std::string Text::plainText() const { return TextLayout::WithoutTags(text); }

Vec2 Text::preferredSize() const {
    // Wrapping still follows the rectangle's present width, so the height depends on it.
    TextStyle unshrunk = style();
    unshrunk.shrink = false;
    return TextLayout(text, unshrunk).extent();
}

std::vector<std::string> Text::lines() const { return TextLayout(text, style()).lines(); }

void Text::Draw(DrawList& list, const Pose& pose) const {
    if (text.empty()) return;
    const float unit = object().rect() ? 1 : list.drawingScale();
    const Pose toScreen = list.worldToScreen() * pose * Pose{{unit, 0}, {0, unit}};
    const float pixelSize = size * std::max(Length(toScreen.x), Length(toScreen.y));

    constexpr long recentFrames = 4;
    constexpr float noticeablePixels = 0.001F;
    // A label not drawn for more than 4 frames does not count as scaling, however much its size
    // differs. This must be read before the cache takes the new size and frame below.
    const bool scaling = cache_ && Time::frame() - cache_->frame <= recentFrames &&
                         std::abs(pixelSize - cache_->pixelSize) > noticeablePixels;

    const TextStyle wanted = style();
    if (!cache_ || cache_->text != text || cache_->style != wanted)
        cache_ = std::make_shared<Cache>(Cache{text, wanted, TextLayout(text, wanted)});
    cache_->pixelSize = pixelSize;
    cache_->frame = Time::frame();
    cache_->layout.Draw(list, toScreen, {color.WithAlpha(1), outlineColor, scaling});
}

}  // namespace engine

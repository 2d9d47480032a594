/*
 * Finds the drawing for a fish's kind, level and colour, and shows it in a widget scaled to fit.
 */
#include "tanko/scenes/pocket/FishLooks.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/scene/Rect.h"

namespace Tanko {

void FishLooks::Row::Describe(Schema<Row>& schema) { ENGINE_FIELDS(schema, kind, level, plain, colors); }

void FishLooks::Describe(Schema<FishLooks>& schema) { ENGINE_FIELDS(schema, rows); }

engine::Sprite FishLooks::Of(FishName kind, int level, int color) const {
    // Searched from the back, so the highest fitting level wins: with rows for levels 1, 5 and 10,
    // a fish of level 7 gets the row of 5. No fitting row gives an empty sprite.
    const auto row = std::find_if(rows.rbegin(), rows.rend(),
                                  [&](const Row& entry) { return entry.kind == kind && entry.level <= level; });
    if (row == rows.rend()) return {};
    // With 3 colours, 2 loads the "@color2" variant, while 0 and 4 stay plain.
    if (color < 1 || color > row->colors) return row->plain;
    return engine::Sprite::Load(row->plain.name() + "@color" + std::to_string(color));
}

void FishPicture::Describe(Schema<FishPicture>& schema) { ENGINE_FIELDS(schema, fishLooks, zoom); }

void FishPicture::ChangeFish(FishName kind, int level, int color) {
    const engine::Sprite look = fishLooks->Get<FishLooks>()->Of(kind, level, color);
    object().SetActive(true);
    Get<engine::Animator>()->SwapSheet(look);
    // The larger share decides: a 50 by 20 drawing at zoom 2 in a 200 by 100 rectangle gives 0.5
    // and 0.4, so the scale is 0.5. It is capped at 1.
    const Vec2 share = look.box().size() * zoom / object().rect()->size();
    object().SetLocalScale(std::min(1.0F, std::max(share.x, share.y)));
}

}  // namespace Tanko

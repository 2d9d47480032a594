/*
 * Gathers quads into buckets by sorting, depth, clip and texture, and turns these into an ordered
 * list of batches. The Add methods map their corners and queue them as a pending run, which Flush
 * moves into a bucket. Build collects everything, then Sort orders the buckets and merges
 * neighbours. The batches are pointers into the buckets, so the two are dropped together.
 */
#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Hiding.h"
#include "engine/render/Palette.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Puts widgets over the world drawables that sort equally.
constexpr int firstWidgetDepth = 1000;
/// Idle buckets are kept for their rank and their memory, up to this many.
constexpr size_t mostBuckets = 2000;

Bounds Union(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Corners Map(const Pose& pose, const Corners& c) {
    return {pose.Point(c[0]), pose.Point(c[1]), pose.Point(c[2]), pose.Point(c[3])};
}

// A twin is drawn with the original's frame rectangles, so pages and pixels must agree or the
// wrong part of its texture would show.
bool SameLayout(const Sheet& a, const Sheet& b) {
    const auto sameFrame = [](const Frame& x, const Frame& y) { return x.page == y.page && x.pixels == y.pixels; };
    return std::ranges::equal(a.sequences, b.sequences, [&](const auto& x, const auto& y) {
        return x.first == y.first && std::ranges::equal(x.second.frames, y.second.frames, sameFrame);
    });
}

}  // namespace

size_t DrawList::KeyHash::operator()(const Key& key) const {
    constexpr size_t prime = 1000003;
    size_t hash = std::hash<const Sheet*>()(key.texture.sheet);
    for (const std::int64_t part : {key.sorting, std::int64_t{key.depth}, std::int64_t{key.clip + key.texture.page}})
        hash = hash * prime + static_cast<size_t>(part);
    return hash;
}

// A loaded scene only marks the list; the buckets stay until the next Build, so the current
// batches keep pointing at something.
DrawList::DrawList(Reach reach)
    : reach_(reach), sceneLoaded_(Scenes::loaded().Subscribe([this](const std::string&) { isStale_ = true; })) {}

void DrawList::Forget() {
    batches_.clear();
    buckets_.clear();
    twins_.clear();
}

void DrawList::Build() {
    if (std::exchange(isStale_, false)) Forget();
    Collect();
    // Clearing the atlas makes the texels already collected useless, so everything is collected
    // again. This happens once per Build, even if the second pass overflows too.
    if (GlyphAtlas::shared().overflowed()) {
        GlyphAtlas::shared().Clear();
        Collect();
    }
    Sort();
}

void DrawList::Sort() {
    // Must come before pointers to buckets are taken below. An erased bucket that returns gets a
    // new rank, and so goes behind its equals.
    if (buckets_.size() > mostBuckets)
        std::erase_if(buckets_, [](const auto& entry) { return entry.second.batch.quads.empty(); });

    std::vector<Bucket*> used;
    for (auto& [key, bucket] : buckets_) {
        if (!bucket.batch.quads.empty()) used.push_back(&bucket);
    }
    // Rank, the order in which buckets first appeared, settles ties, so equal drawables do not
    // swap places from one build to the next.
    std::ranges::sort(used, {}, [](const Bucket* b) { return std::tuple(b->key.sorting, b->key.depth, b->rank); });

    batches_.clear();
    Bucket* last = nullptr;
    for (Bucket* bucket : used) {
        // Only neighbours merge, which keeps the drawing order: textures A, A, B, A give three
        // batches, not two.
        if (last && last->key.texture == bucket->key.texture && last->key.clip == bucket->key.clip) {
            last->batch.quads.insert(last->batch.quads.end(), bucket->batch.quads.begin(), bucket->batch.quads.end());
            continue;
        }
        // Looked up at each sort, because a kept bucket's key holds only the index of the clip.
        bucket->batch.clip = clips_[bucket->key.clip];
        batches_.push_back(&bucket->batch);
        last = bucket;
    }
}

void DrawList::LeaveOutHidden(const std::function<bool(const Batch&)>& isDrawn) {
    engine::LeaveOutHidden(batches_, isDrawn);
}

void DrawList::AddSprite(Sprite sprite, const Pose& pose, Color tint) {
    if (!sprite) return;
    const Frame& frame = sprite.sequence().frames[sprite.frame()];
    const Vec4 p = frame.pixels;
    // Texel rows count downwards while the world's y rises, so the low corner takes the larger y:
    // pixels at (16, 32) sized 8 by 8 give (16, 40) and (24, 32).
    Add({sprite.sequence().sheet, frame.page}, Map(worldToScreen_ * pose, CornersOf(frame.area)),
        CornersOf({{p.x, p.y + p.w}, {p.x + p.z, p.y}}), ownColor_ * tint);
}

void DrawList::AddPatch(Sprite sprite, const Corners& source, const Corners& world, bool opaque) {
    const Frame& frame = sprite.sequence().frames[sprite.frame()];
    const Vec2 density = Vec2(frame.pixels.z, frame.pixels.w) / frame.area.size();
    // Maps the frame's area onto its pixels, with y turned over. At 16 texels per unit, a point
    // one unit below the area's top lands 16 texels below the frame's first row.
    const Pose toTexels{{density.x, 0},
                        {0, -density.y},
                        {frame.pixels.x - frame.area.min.x * density.x, frame.pixels.y + frame.area.max.y * density.y}};
    Add({sprite.sequence().sheet, frame.page}, Map(worldToScreen_, world), Map(toTexels, source), ownColor_, opaque);
}

void DrawList::AddPlain(const Corners& world) {
    // All four corners share one texel, which gives an even colour. The empty texture is also that
    // of the glyphs, so the two can share a batch.
    Add({}, Map(worldToScreen_, world), CornersOf({GlyphAtlas::solidTexel, GlyphAtlas::solidTexel}), ownColor_, true);
}

void DrawList::AddGlyph(const Bounds& texels, const Corners& screen, Color color) {
    Add({}, screen, CornersOf({{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}}),
        color.WithAlpha(color.a * ownColor_.a));
}

void DrawList::Add(TextureId texture, const Corners& screen, const Corners& texels, Color tint, bool opaque) {
    Bounds bounds{screen[0], screen[0]};
    for (const Vec2& point : screen) bounds = Union(bounds, {point, point});
    const Vec2 size = bounds.size();
    const bool isSeen = reach_ == Reach::Hidden || bounds.Touches(clips_[place_.clip]);
    // An area that is zero, infinite or not a number is dropped here, before it can spoil the
    // pending bounds.
    if (!isSeen || !std::isnormal(size.x * size.y)) return;

    // A pending run has a single texture, and Flush files it under pendingTexture_, so it must run
    // before that changes.
    if (texture != pendingTexture_) Flush();
    pendingTexture_ = texture;
    // Flush leaves the old bounds behind; an empty run is the sign to start them afresh.
    pendingBounds_ = pending_.empty() ? bounds : Union(pendingBounds_, bounds);
    pending_.push_back({screen, texels, {paint_.tint * tint, paint_.hslAdjust, paint_.flash}, opaque});
}

void DrawList::Flush() {
    if (pending_.empty()) return;
    // The run takes the sorting and place in force now, so these must not change between its first
    // Add and this call.
    Key key{sorting_, place_.depth, place_.clip, pendingTexture_};
    if (place_.canvas) key.depth = DepthOverEarlierWidgets(key);

    const auto [entry, isNew] = buckets_.try_emplace(key);
    Bucket& bucket = entry->second;
    // The key keeps the original sheet, while the batch draws with its twin.
    if (isNew) bucket = {key, nextRank_++, {{TwinOf(key.texture.sheet), key.texture.page}}};
    bucket.batch.quads.insert(bucket.batch.quads.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

// Gives a run the lowest depth that still covers the earlier widgets it overlaps. A panel gets
// 1000, text of another texture on it 1001, and a second panel over that text 1002; a panel
// elsewhere stays at 1000 and can share the first one's bucket.
int DrawList::DepthOverEarlierWidgets(Key key) {
    std::vector<Footprint>& earlier = place_.onScreenCanvas ? screenWidgets_ : worldWidgets_;
    key.depth = firstWidgetDepth;
    for (const auto& [bounds, other] : earlier) {
        if (other.sorting != key.sorting || !bounds.Touches(pendingBounds_)) continue;
        const bool sameBatch = other.texture == key.texture && other.clip == key.clip;
        key.depth = std::max(key.depth, other.depth + (sameBatch ? 0 : 1));
    }
    earlier.push_back({pendingBounds_, key});
    return key.depth;
}

const Sheet* DrawList::TwinOf(const Sheet* sheet) {
    const Palette& palette = Palette::current();
    if (!sheet || palette.from.empty() || !sheet->name.starts_with(palette.from)) return sheet;
    // Each sheet starts as its own twin, so a search that finds none, or one of another layout, is
    // remembered and not repeated.
    const auto [entry, isNew] = twins_.try_emplace(sheet, sheet);
    if (isNew) {
        const Sheet* twin = Sheet::Find(palette.to + sheet->name.substr(palette.from.size()));
        if (twin && SameLayout(*sheet, *twin)) entry->second = twin;
    }
    return entry->second;
}

}  // namespace engine

#include "engine/render/Textures.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstring>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr float texelBudget = 28e6F;  ///< 150 MB with mipmaps.
constexpr long framesBeforeEviction = 120;
constexpr int mostReadingsAtOnce = 4;
constexpr int mostReduction = 4;
/// How far a reduced page may be enlarged again on the screen: when it is chosen, and before it is replaced.
constexpr float enlargementAtFirst = 1.05F, enlargementAtMost = 1.3F;
/// Texels to a pixel up to which the shader's bias keeps to the finest level anyway.
constexpr float mipmapThreshold = 2;
constexpr float drawingUnitsPerScreen = 1000;

GLuint MakeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// Baked pixels to a pixel of the screen.
float Minification(const Quad& quad) {
    return Distance(quad.texels[0], quad.texels[2]) / Distance(quad.points[0], quad.points[2]);
}

int ReductionFor(float minification) {
    int reduction = 1;
    while (reduction < mostReduction && static_cast<float>(2 * reduction) <= minification * enlargementAtFirst)
        reduction *= 2;
    return reduction;
}

bool HasExtension(const char* name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, name);
}

bool IsDone(const std::future<Picture>& reading) {
    return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Textures::Textures(Waiting waiting)
    : waiting_(waiting),
      canMipmap_(HasExtension("GL_OES_texture_npot")),
      sceneLoaded_(Scenes::loaded().Subscribe([this](const std::string&) { sceneChanged_ = true; })) {}

Textures::~Textures() {
    glDeleteTextures(1, &atlas_);
    for (const auto& [id, page] : pages_) glDeleteTextures(1, &page.name);
}

void Textures::Prepare(std::span<const Batch* const> batches) {
    ++frame_;
    for (const Batch* batch : batches) {
        if (batch->texture.sheet) Request(*batch);
    }
    const bool sceneStarts = sceneChanged_;
    Evict();
    LoadRequested(sceneStarts || waiting_ == Waiting::Always);
}

void Textures::Request(const Batch& batch) {
    const Sheet& sheet = *batch.texture.sheet;
    Page& page = pages_[{sheet.name, batch.texture.page}];
    page.lastDrawn = frame_;
    if (page.wantedReduction == 1) return;

    float least = endless;
    for (const Quad& quad : batch.quads) least = std::min(least, Minification(quad));
    if (page.wantedReduction != 0 && static_cast<float>(page.wantedReduction) <= least * enlargementAtMost) return;
    // What has grown once is likely on its way to its own size; that spares a reload at every step.
    if (page.reduction != 0) least = std::min(least, sheet.scale * drawingUnitsPerScreen / Screen::size().y);
    page.wantedReduction = ReductionFor(least);
}

void Textures::LoadRequested(bool wait) {
    for (int reading = StartReadings(); reading > 0; reading = StartReadings()) {
        bool finished = false;
        for (auto& [id, page] : pages_) {
            if (!page.reading.valid()) continue;
            if (wait && !finished) page.reading.wait();
            // A reading begun in this frame is taken in the next at the soonest, however quick it was.
            if (!IsDone(page.reading) || (!wait && page.readingSince == frame_)) continue;
            Finish(id, page);
            finished = true;
        }
        if (!wait) break;
    }
    std::erase_if(abandoned_, [](const std::future<Picture>& reading) { return IsDone(reading); });
}

/// Returns how many pages are being read. Those that show nothing yet go first.
int Textures::StartReadings() {
    int reading = 0;
    for (const auto& [id, page] : pages_) reading += page.reading.valid() ? 1 : 0;
    for (const bool isNew : {true, false}) {
        for (auto& [id, page] : pages_) {
            if (reading == mostReadingsAtOnce) return reading;
            if (page.reading.valid() || page.reduction == page.wantedReduction || (page.reduction == 0) != isNew)
                continue;
            const std::string path = Resources::BakedPath(id.first + "." + std::to_string(id.second) + ".png");
            page.readingReduction = page.wantedReduction;
            page.readingSince = frame_;
            page.reading = std::async(std::launch::async, Picture::LoadPage, path, page.wantedReduction);
            ++reading;
        }
    }
    return reading;
}

void Textures::Finish(const std::pair<std::string, int>& id, Page& page) {
    const Picture picture = page.reading.get();
    if (picture.bytes.empty()) {
        Log::Write(LogType::Exception, "cannot read the picture",
                   Resources::BakedPath(id.first + "." + std::to_string(id.second) + ".png"));
    }
    Upload(page, picture);
}

void Textures::Upload(Page& page, const Picture& picture) {
    glDeleteTextures(1, &page.name);
    page.name = MakeTexture();
    page.size = Vec2(picture.width, picture.height);
    page.reduction = page.readingReduction;
    page.hasMipmaps = false;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
}

bool Textures::IsReady(const Batch& batch) const {
    if (!batch.texture.sheet) return true;
    const auto page = pages_.find({batch.texture.sheet->name, batch.texture.page});
    return page != pages_.end() && page->second.reduction != 0;
}

Vec2 Textures::Bind(const Batch& batch) {
    if (!batch.texture.sheet) {
        BindAtlas();
        return {GlyphAtlas::side, GlyphAtlas::side};
    }
    Page& page = pages_.at({batch.texture.sheet->name, batch.texture.page});
    const auto reduction = static_cast<float>(page.reduction);
    glBindTexture(GL_TEXTURE_2D, page.name);
    if (canMipmap_) {
        const bool minified = std::ranges::any_of(
            batch.quads, [&](const Quad& quad) { return Minification(quad) > mipmapThreshold * reduction; });
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        if (minified && !std::exchange(page.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return page.size * reduction;
}

void Textures::BindAtlas() {
    constexpr int side = GlyphAtlas::side;
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const auto [first, end] = atlas.TakeChangedRows();
    if (atlas_ == 0) {
        atlas_ = MakeTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, side, side, 0, GL_ALPHA, GL_UNSIGNED_BYTE, atlas.pixels().data());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, atlas_);
    if (first >= end) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, side, end - first, GL_ALPHA, GL_UNSIGNED_BYTE,
                    &atlas.pixels()[static_cast<size_t>(first) * side]);
}

/// When memory is tight, what has not been drawn for longest goes too.
void Textures::Evict() {
    float texels = 0;
    long oldest = frame_;
    for (const auto& [id, page] : pages_) {
        texels += page.size.x * page.size.y;
        oldest = std::min(oldest, page.lastDrawn);
    }
    long keepFrom = oldest;
    if (texels > texelBudget && oldest < frame_ - framesBeforeEviction) keepFrom = oldest + 1;
    if (std::exchange(sceneChanged_, false)) keepFrom = frame_;
    for (auto entry = pages_.begin(); entry != pages_.end();) {
        Page& page = entry->second;
        if (page.lastDrawn >= keepFrom) {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &page.name);
        if (page.reading.valid()) abandoned_.push_back(std::move(page.reading));
        entry = pages_.erase(entry);
    }
}

}  // namespace engine

#include "engine/render/Textures.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/PageFile.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float texelBudget = 28e6F;  ///< 150 MB with mipmaps.
constexpr long framesBeforeEviction = 120;
constexpr int readerCount = 4;
constexpr int mostReduction = PageFile::mostReduction;
/// How far a reduced page may be enlarged again on the screen: when it is chosen, and before it is replaced.
constexpr float enlargementAtFirst = 1.05F, enlargementAtMost = 1.3F;
/// Texels to a pixel up to which the shader's bias keeps to the finest level anyway.
constexpr float mipmapThreshold = 2;
constexpr float drawingUnitsPerScreen = 1000;
/// How many texels go to the driver in one call, and how many a software driver copies in a millisecond.
constexpr int bandTexels = 1 << 18;
constexpr float texelsPerMillisecond = 1e6F;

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

template <class Result>
bool IsDone(const std::future<Result>& reading) {
    return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Each level half the one before, rounded down, to a single texel: the sizes that GL expects. As a driver makes them,
/// each texel samples the level above between its four nearest texels, which for an odd size are not quite a square.
std::vector<Picture> Mipmapped(Picture page) {
    constexpr int channels = Picture::channels;
    std::vector<Picture> levels;
    levels.push_back(std::move(page));
    while (levels.back().width > 1 || levels.back().height > 1) {
        const Picture& above = levels.back();
        Picture level{std::max(1, above.width / 2), std::max(1, above.height / 2)};
        level.bytes.resize(static_cast<size_t>(level.width) * level.height * channels);
        // Where the centre of a texel falls above, and how much of the next texel it takes.
        const auto spans = [](int from, int to) {
            std::vector<std::pair<int, float>> spans(static_cast<size_t>(to));
            for (int index = 0; index < to; ++index) {
                const float place = std::max(0.0F, (static_cast<float>(index) + 0.5F) * from / to - 0.5F);
                const int first = std::min(static_cast<int>(place), from - 1);
                spans[index] = {first, place - static_cast<float>(first)};
            }
            return spans;
        };
        const auto columns = spans(above.width, level.width), rows = spans(above.height, level.height);
        const auto at = [&](int x, int y, int channel) {
            x = std::min(x, above.width - 1), y = std::min(y, above.height - 1);
            return static_cast<float>(above.bytes[(static_cast<size_t>(y) * above.width + x) * channels + channel]);
        };
        std::uint8_t* out = level.bytes.data();
        for (const auto& [y, down] : rows) {
            for (const auto& [x, across] : columns) {
                for (int channel = 0; channel < channels; ++channel) {
                    const float upper = std::lerp(at(x, y, channel), at(x + 1, y, channel), across);
                    const float lower = std::lerp(at(x, y + 1, channel), at(x + 1, y + 1, channel), across);
                    *out++ = static_cast<std::uint8_t>(std::lround(std::lerp(upper, lower, down)));
                }
            }
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace

/// A few threads that read pages in the order asked for.
class Textures::Readers {
public:
    Readers() {
        for (int count = 0; count < readerCount; ++count) threads_.emplace_back([this] { Run(); });
    }
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;
    /// Lets the readings under way finish, and drops those that have not begun.
    ~Readers() {
        {
            const std::scoped_lock lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    std::future<Levels> Read(std::string file, int reduction, bool withMipmaps) {
        std::packaged_task<Levels()> reading([file = std::move(file), reduction, withMipmaps] {
            Picture page = Picture::LoadPage(file, reduction);
            if (page.bytes.empty() || !withMipmaps) return Levels{std::move(page)};
            return Mipmapped(std::move(page));
        });
        std::future<Levels> result = reading.get_future();
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(reading));
        }
        changed_.notify_one();
        return result;
    }

private:
    void Run() {
        for (;;) {
            std::packaged_task<Levels()> reading;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
                if (closing_) return;
                reading = std::move(queue_.front());
                queue_.pop_front();
            }
            reading();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::packaged_task<Levels()>> queue_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

Textures::Textures(Waiting waiting)
    : readers_(std::make_unique<Readers>()), waiting_(waiting), canMipmap_(HasExtension("GL_OES_texture_npot")) {}

Textures::~Textures() {
    glDeleteTextures(1, &atlas_);
    for (auto& [id, page] : pages_) Forget(page);
}

void Textures::Request(std::span<const Batch* const> batches, std::span<const Batch* const> ahead) {
    ++frame_;
    for (const auto& some : {batches, ahead}) {
        for (const Batch* batch : some) {
            if (batch->texture.sheet) Request(*batch);
        }
    }
    StartReadings();
}

void Textures::LeaveBehind() { Evict(true); }

void Textures::Load(Clock::duration uploadTime) {
    Evict(false);
    LoadRequested(uploadTime);
}

void Textures::Request(const Batch& batch) {
    const Sheet& sheet = *batch.texture.sheet;
    Page& page = pages_[{sheet.name, batch.texture.page}];
    page.lastDrawn = frame_;
    const bool mayWantMipmaps = canMipmap_ && !page.wantsMipmaps;
    if (page.wantedReduction == 1 && !mayWantMipmaps) return;

    float least = endless, most = 0;
    for (const Quad& quad : batch.quads) {
        least = std::min(least, Minification(quad));
        most = std::max(most, Minification(quad));
    }
    const int reduction = page.wantedReduction != 0 ? page.wantedReduction : ReductionFor(least);
    if (mayWantMipmaps && most > mipmapThreshold * static_cast<float>(reduction)) page.wantsMipmaps = true;
    if (page.wantedReduction == 1) return;
    if (page.wantedReduction != 0 && static_cast<float>(page.wantedReduction) <= least * enlargementAtMost) return;
    // What has grown once is likely on its way to its own size; that spares a reload at every step.
    if (page.reduction != 0) least = std::min(least, sheet.scale * drawingUnitsPerScreen / Screen::size().y);
    page.wantedReduction = ReductionFor(least);
}

/// Pages that show nothing yet come first. Each is uploaded as soon as it is read, so that few wait in memory.
void Textures::LoadRequested(Clock::duration uploadTime) {
    const bool waits = waiting_ == Waiting::Always;
    const Clock::time_point start = Clock::now();
    const Clock::time_point until = waits ? Clock::time_point::max() : start + uploadTime;
    for (const bool isNew : {true, false}) {
        for (auto& [id, page] : pages_) {
            if ((page.reduction == 0) != isNew) continue;
            if (page.reading.valid()) {
                if (waits) page.reading.wait();
                // A reading begun in this frame is taken in the next at the soonest, however quick it was.
                if (!IsDone(page.reading) || (!waits && page.readingSince == frame_)) continue;
                // Setting room aside takes about as long as filling it. What is too big for the time left waits
                // for the next frame, unless nothing at all would go in this one.
                const Clock::time_point now = Clock::now();
                const auto room = std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<float, std::milli>(texelsOf(page) / texelsPerMillisecond));
                if (now >= until || (now + room > until && now > start)) continue;
                BeginUpload(id, page);
            }
            if (page.upload && Clock::now() < until) GoOnUploading(page, until);
        }
    }
    std::erase_if(abandoned_, [](const std::future<Levels>& reading) { return IsDone(reading); });
}

/// Pages that show nothing yet are read first.
void Textures::StartReadings() {
    for (const bool isNew : {true, false}) {
        for (auto& [id, page] : pages_) {
            const bool isDue = page.reduction != page.wantedReduction || (page.wantsMipmaps && !page.hasMipmaps);
            if (page.isOnItsWay() || !isDue || (page.reduction == 0) != isNew) continue;
            const std::string file = Resources::BakedPath(id.first + "." + std::to_string(id.second) + ".page");
            const PageFile::Level size = PageFile::Measure(file, page.wantedReduction);
            page.readingReduction = page.wantedReduction;
            page.readingSize = Vec2(size.width, size.height);
            page.readingSince = frame_;
            page.reading = readers_->Read(file, page.wantedReduction, page.wantsMipmaps);
        }
    }
}

/// Sets room aside for the texture and all its levels; the rows follow.
void Textures::BeginUpload(const std::pair<std::string, int>& id, Page& page) {
    Upload upload{.name = MakeTexture(), .levels = page.reading.get()};
    if (upload.levels.front().bytes.empty()) {
        Log::Write(LogType::Exception, "cannot read the picture",
                   Resources::BakedPath(id.first + "." + std::to_string(id.second) + ".page"));
        page.wantsMipmaps = false;  // so as not to read it again and again
    }
    // So that the driver sets room aside for the whole chain at once.
    if (upload.levels.size() > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    for (GLint level = 0; const Picture& picture : upload.levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    page.upload = std::move(upload);
}

void Textures::GoOnUploading(Page& page, Clock::time_point until) {
    Upload& upload = *page.upload;
    glBindTexture(GL_TEXTURE_2D, upload.name);
    while (upload.level < upload.levels.size()) {
        Picture& picture = upload.levels[upload.level];
        if (upload.row < picture.height && picture.width > 0) {
            const int rows = std::min(std::max(1, bandTexels / picture.width), picture.height - upload.row);
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(upload.level), 0, upload.row, picture.width, rows,
                            GL_RGBA, GL_UNSIGNED_BYTE,
                            &picture.bytes[static_cast<size_t>(upload.row) * picture.width * Picture::channels]);
            upload.row += rows;
        }
        if (upload.row >= picture.height || picture.width == 0) {
            if (upload.level > 0) picture = {};  // The first level's size is wanted below.
            ++upload.level;
            upload.row = 0;
        }
        if (Clock::now() >= until) break;
    }
    if (upload.level < upload.levels.size()) return;

    glDeleteTextures(1, &page.name);
    page.name = upload.name;
    page.size = Vec2(upload.levels.front().width, upload.levels.front().height);
    page.reduction = page.readingReduction;
    page.hasMipmaps = upload.levels.size() > 1;
    page.upload.reset();
}

void Textures::Forget(Page& page) {
    glDeleteTextures(1, &page.name);
    if (page.upload) glDeleteTextures(1, &page.upload->name);
}

/// Counting a page on its way at the size that it is read in.
float Textures::texelsOf(const Page& page) {
    const Vec2 size = page.isOnItsWay() ? page.readingSize : page.size;
    const bool hasMipmaps = page.isOnItsWay() ? page.wantsMipmaps : page.hasMipmaps;
    return size.x * size.y * (hasMipmaps ? 4.0F / 3 : 1);
}

bool Textures::IsReady(const Batch& batch) const {
    if (!batch.texture.sheet) return true;
    const auto page = pages_.find({batch.texture.sheet->name, batch.texture.page});
    return page != pages_.end() && page->second.reduction != 0;
}

bool Textures::AreReady(std::span<const Batch* const> batches) const {
    return std::ranges::all_of(batches, [this](const Batch* batch) { return IsReady(*batch); });
}

Vec2 Textures::Bind(const Batch& batch) {
    if (!batch.texture.sheet) {
        BindAtlas();
        return {GlyphAtlas::side, GlyphAtlas::side};
    }
    Page& page = pages_.at({batch.texture.sheet->name, batch.texture.page});
    const auto reduction = static_cast<float>(page.reduction);
    glBindTexture(GL_TEXTURE_2D, page.name);
    if (page.hasMipmaps) {
        const bool minified = std::ranges::any_of(
            batch.quads, [&](const Quad& quad) { return Minification(quad) > mipmapThreshold * reduction; });
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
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

/// A new scene keeps the pages that the last left behind as far as `mostTexels_` allows, counting those on their way
/// at the size that they are read in; otherwise, when memory is tight, what has not been drawn for longest goes.
void Textures::Evict(bool sceneStarts) {
    float texels = 0, drawn = 0;
    std::vector<decltype(pages_)::iterator> idle;
    for (auto entry = pages_.begin(); entry != pages_.end(); ++entry) {
        const Page& page = entry->second;
        texels += texelsOf(page);
        if (page.lastDrawn == frame_) {
            drawn += texelsOf(page);
        } else if (sceneStarts || page.lastDrawn < frame_ - framesBeforeEviction) {
            idle.push_back(entry);
        }
    }
    mostTexels_ = std::max(mostTexels_, drawn);

    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    const float budget = sceneStarts ? std::min(mostTexels_, texelBudget) : texelBudget;
    for (const auto entry : idle) {
        if (texels <= budget) break;
        Page& page = entry->second;
        texels -= texelsOf(page);
        Forget(page);
        if (page.reading.valid()) abandoned_.push_back(std::move(page.reading));
        pages_.erase(entry);
    }
}

}  // namespace engine

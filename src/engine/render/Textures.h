#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

/// The GL textures of sheet pages and of the glyph atlas. A page loads when it is first drawn, no finer than it is
/// seen. Pages that a new scene does not draw stay while there is room, so that going back and forth between two
/// scenes reads nothing again; when memory is tight, what has not been drawn for longest goes.
///
/// Pages are read by a few worker threads, mipmaps and all. A window that draws every frame never waits for them:
/// each frame uploads a few bands of rows, for a few milliseconds at most, and a texture takes its page's place only
/// once it is whole. A page that is seen finer keeps its coarser texture meanwhile; one that is new shows as soon as it
/// is in, a few frames later. (The renderer keeps the last picture on the screen until a new scene has all its pages.)
class Textures {
    using Clock = std::chrono::steady_clock;

public:
    enum class Waiting {
        Never,   ///< For a window that draws every frame.
        Always,  ///< For pictures taken now and then, which must show everything.
    };

    explicit Textures(Waiting waiting = Waiting::Never);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// Asks for the pages that this frame draws, no finer than they are seen; those that are new are read first.
    /// The pages of `ahead` are asked for as if drawn too, for what may be shown later.
    void Request(std::span<const Batch* const> batches, std::span<const Batch* const> ahead = {});
    /// A new scene has begun: of what this frame does not draw, only as much is kept as the fullest scene took.
    void LeaveBehind();
    /// Frees what has not been drawn for long when memory is tight, and uploads what has been read: for about
    /// `uploadTime` in a window, and all of it for pictures taken.
    void Load(Clock::duration uploadTime);
    /// False while the batch's page has yet to be read: then it is not drawn.
    bool IsReady(const Batch& batch) const;
    bool AreReady(std::span<const Batch* const> batches) const;
    /// Returns the size that the batch's texels are counted in.
    Vec2 Bind(const Batch& batch);

private:
    class Readers;
    /// The page, and its mipmaps when they were asked for.
    using Levels = std::vector<Picture>;

    /// A texture on its way to GL, a band of rows at a time.
    struct Upload {
        unsigned name = 0;
        Levels levels;
        size_t level = 0;
        int row = 0;
    };

    struct Page {
        unsigned name = 0;
        Vec2 size{1, 1};
        int reduction = 0;  ///< Baked pixels to a texel, along a side; 0 until it is loaded.
        int wantedReduction = 0;
        bool wantsMipmaps = false;
        bool hasMipmaps = false;
        long lastDrawn = 0;
        std::future<Levels> reading;
        int readingReduction = 0;
        Vec2 readingSize;
        long readingSince = 0;
        /// Once read, until it takes the place of `name`.
        std::optional<Upload> upload;

        bool isOnItsWay() const { return reading.valid() || upload; }
    };

    void Request(const Batch& batch);
    void StartReadings();
    void Evict(bool sceneStarts);
    void LoadRequested(Clock::duration uploadTime);
    void BeginUpload(const std::pair<std::string, int>& id, Page& page);
    /// Uploads rows until the time is up, and puts the texture in place once it is whole.
    static void GoOnUploading(Page& page, Clock::time_point until);
    static void Forget(Page& page);
    static float texelsOf(const Page& page);
    void BindAtlas();

    std::unique_ptr<Readers> readers_;
    std::map<std::pair<std::string, int>, Page> pages_;
    /// The most that the pages drawn in one frame have taken, in texels. What a scene leaves behind is kept only as
    /// far as all together take no more, so that keeping it never costs more memory than the fullest scene.
    float mostTexels_ = 0;
    /// Readings of pages that went before they were done; they are let finish, so as not to wait for them.
    std::vector<std::future<Levels>> abandoned_;
    Waiting waiting_;
    unsigned atlas_ = 0;
    long frame_ = 0;
    bool canMipmap_;
};

}  // namespace engine

#pragma once

#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

/// The GL textures of sheet pages and of the glyph atlas. A page loads when it is first drawn, no finer than it is
/// seen. Pages that a new scene does not draw stay while there is room, so that going back and forth between two
/// scenes reads nothing again; when memory is tight, what has not been drawn for longest goes.
///
/// Pages are read by a few worker threads, mipmaps and all, and uploaded here. A scene's first picture waits for the
/// pages that it is the first to show; after that, play never waits for a page: one that is seen finer keeps its
/// coarser texture meanwhile, and one that is new shows as soon as it is read, a few frames later.
class Textures {
public:
    enum class Waiting {
        AtSceneStart,  ///< For a window that draws every frame.
        Always,        ///< For pictures taken now and then, which must show everything.
    };

    explicit Textures(Waiting waiting = Waiting::AtSceneStart);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// Frees what the last scene left behind, and loads what this frame needs.
    void Prepare(std::span<const Batch* const> batches);
    /// False while the batch's page has yet to be read: then it is not drawn.
    bool IsReady(const Batch& batch) const;
    /// Returns the size that the batch's texels are counted in.
    Vec2 Bind(const Batch& batch);

private:
    class Readers;
    /// The page, and its mipmaps when they were asked for.
    using Levels = std::vector<Picture>;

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
    };

    void Request(const Batch& batch);
    void StartReadings();
    void Evict(bool sceneStarts);
    void LoadRequested(bool sceneStarts);
    void Finish(const std::pair<std::string, int>& id, Page& page);
    static void Upload(Page& page, const Levels& levels);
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
    bool sceneChanged_ = false;
    Subscription sceneLoaded_;
};

}  // namespace engine

#pragma once

#include <map>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

/// The GL textures of sheet pages and of the glyph atlas. A page loads when it is first drawn, no finer than it is
/// seen, and goes with its scene.
class Textures {
public:
    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// Frees what the last scene left behind, and loads what this frame needs.
    void Prepare(std::span<const Batch* const> batches);
    /// Returns the size that the batch's texels are counted in.
    Vec2 Bind(const Batch& batch);

private:
    struct Page {
        unsigned name = 0;
        Vec2 size{1, 1};
        int reduction = 0;  ///< Baked pixels to a texel, along a side; 0 until it is loaded.
        int wantedReduction = 0;
        bool hasMipmaps = false;
        long lastDrawn = 0;
    };

    void Request(const Batch& batch);
    void Evict();
    void LoadRequested();
    static void Upload(Page& page, const Picture& picture);
    void BindAtlas();

    std::map<std::pair<std::string, int>, Page> pages_;
    unsigned atlas_ = 0;
    long frame_ = 0;
    bool canMipmap_;
    bool sceneChanged_ = false;
    Subscription sceneLoaded_;
};

}  // namespace engine

#pragma once

#include <map>
#include <utility>

#include "engine/render/DrawList.h"

namespace engine {

/// The GL textures of sheet pages and of the glyph atlas. A page loads when it is first drawn and goes with its scene.
class Textures {
public:
    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// Returns the texture's size in pixels. Mipmaps are only made for what is drawn `minified`.
    Vec2 Bind(TextureId id, bool minified);
    /// Frees what the last scene left behind, and when memory is tight what has not been drawn for longest.
    void EndFrame();

private:
    struct Page {
        unsigned name = 0;
        Vec2 size{1, 1};
        bool hasMipmaps = false;
        long lastDrawn = 0;
    };

    static Page Load(TextureId id);
    void BindAtlas();

    std::map<std::pair<std::string, int>, Page> pages_;
    unsigned atlas_ = 0;
    long frame_ = 0;
    bool canMipmap_;
    bool sceneChanged_ = false;
    Subscription sceneLoaded_;
};

}  // namespace engine

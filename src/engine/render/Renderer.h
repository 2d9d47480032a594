#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Textures.h"

namespace engine {

/// Paints the scene with OpenGL ES 2, one draw call to a batch. It lives within a window's GL context.
class Renderer {
public:
    explicit Renderer(Textures::Waiting waiting = Textures::Waiting::AtSceneStart);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void Draw();
    /// The whole window, as last drawn.
    Picture Read() const;

private:
    struct Vertex {
        Vec2 point;
        Vec2 texel;
        Paint paint;
    };
    struct Program {
        unsigned name = 0;
        int screenSize = 0, textureSize = 0, isCoverage = 0;
    };

    static Program Link(const char* defines);
    void Draw(const Batch& batch);

    DrawList list_;
    Textures textures_;
    /// The same shader without and with the hue arithmetic, which a software driver feels on a full screen.
    Program plain_, adjusting_;
    unsigned buffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine

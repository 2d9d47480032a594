#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Textures.h"

namespace engine {

/// Paints the scene with OpenGL ES 2, one draw call to a batch. It lives within a window's GL context.
///
/// A window that draws every frame goes on showing the last scene's picture while a new scene's pages are read, and
/// shows the new scene once it can show it whole. Meanwhile the new scene takes no press or key (see
/// `InputQueue::SetPictureHeld`).
class Renderer {
public:
    explicit Renderer(Textures::Waiting waiting = Textures::Waiting::Never);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void Draw();
    /// The whole window, as last drawn.
    Picture Read() const;
    /// Whether the window still shows the scene before, so that the new one is best held still, lest it play unseen.
    bool isHolding() const { return isHeld_ && !keptAhead_; }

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
    void DrawPicture();
    void DrawScene();
    void Draw(const Batch& batch);
    /// Keeps what the window shows, from its bottom left, and shows it again.
    void Hold(Vec2 size);
    void DrawHeld();
    void LetGo();

    DrawList list_;
    /// What a new scene holds but does not show yet, such as its panels: a window reads their pages with the scene's
    /// own, so that a panel shows whole from its first picture.
    DrawList hidden_{DrawList::Reach::Hidden};
    Textures textures_;
    Textures::Waiting waiting_;
    Subscription sceneLoaded_;
    bool sceneStarts_ = false, startsScene_ = false;
    /// The texture of the picture kept. It stays for the next, as making one of a window's size takes longer than
    /// copying the picture into it.
    unsigned held_ = 0;
    bool isHeld_ = false;
    /// Whether the picture was kept as it was drawn, for the change of scene at the end of the next frame.
    bool keptAhead_ = false;
    Vec2 heldSize_;
    int framesHeld_ = 0;
    /// The same shader without and with the hue arithmetic, which a software driver feels on a full screen.
    Program plain_, adjusting_;
    unsigned buffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine

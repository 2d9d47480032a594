#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstddef>
#include <stdexcept>

#include "engine/input/InputQueue.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr const char* vertexShader = R"(
attribute vec4 place, tint, adjust, flash;
uniform vec2 screenSize, textureSize;
varying vec2 vTexel;
varying vec4 vTint, vAdjust, vFlash;

void main() {
    gl_Position = vec4(place.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    vTexel = place.zw / textureSize;
    vTint = tint;
    vAdjust = adjust;
    vFlash = flash;
})";

constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
uniform float isCoverage;
varying vec2 vTexel;
varying vec4 vTint, vAdjust, vFlash;

const float sharpen = -1.0;
const float tiny = 0.0001;

vec3 ToHsl(vec3 c) {
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float chroma = high - low;
    vec3 sixths = (c.gbr - c.brg) / (chroma + tiny) + vec3(0.0, 2.0, 4.0);
    float hue = high == c.r ? sixths.r : high == c.g ? sixths.g : sixths.b;
    return vec3(hue / 6.0, chroma / (1.0 - abs(high + low - 1.0) + tiny), (high + low) / 2.0);
}

vec3 FromHsl(vec3 hsl) {
    vec3 pure = clamp(abs(fract(hsl.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + (pure - 0.5) * hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0));
}

void main() {
    vec4 color = texture2D(page, vTexel, sharpen);
    color.rgb += color.a * isCoverage;
#ifdef ADJUST
    vec3 hsl = ToHsl(min(color.rgb / max(color.a, tiny), 1.0));
    // Grey has no hue that could be strengthened.
    hsl += vec3(vAdjust.x, min(vAdjust.y, hsl.y * 4.0), vAdjust.z);
    vec3 adjusted = min(FromHsl(vec3(hsl.x, clamp(hsl.yz, 0.0, 1.0))) * vTint.rgb, 1.0);
    color.rgb = mix(adjusted, vFlash.rgb, vFlash.a) * color.a;
#else
    color.rgb = min(color.rgb * vTint.rgb, color.a);
#endif
    gl_FragColor = color * min(vTint.a, 1.0);
})";

/// How long a frame may spend uploading pages, while it plays and while it holds the picture before.
constexpr auto uploadTime = std::chrono::milliseconds(5), uploadTimeHolding = std::chrono::milliseconds(12);
/// Should a new scene's pages never all come, it is shown as it is after this.
constexpr int mostFramesHeld = 180;

/// Four floats each, in the order of `Vertex`.
constexpr std::array attributes{"place", "tint", "adjust", "flash"};

void Attach(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{"#version 100\n", defines, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver rejects the shader: ") + log.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

bool IsAdjusted(const Quad& quad) { return quad.paint.hslAdjust != Vec4(0, 0, 0, 0) || quad.paint.flash.a > 0; }

Bounds Intersection(const Bounds& a, const Bounds& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

/// Passes a rectangle to `glViewport` or `glScissor`.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Bounds& area) {
    const auto whole = [](float pixels) { return ToInt(std::round(pixels)); };
    const int left = whole(area.min.x), bottom = whole(area.min.y);
    set(left, bottom, whole(area.max.x) - left, whole(area.max.y) - bottom);
}

}  // namespace

Renderer::Renderer(Textures::Waiting waiting)
    : textures_(waiting),
      waiting_(waiting),
      sceneLoaded_(Scenes::loaded().Subscribe([this](const std::string&) { sceneStarts_ = true; })),
      plain_(Link("")),
      adjusting_(Link("#define ADJUST\n")) {
    static_assert(sizeof(Vertex) == attributes.size() * sizeof(Vec4));
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint index = 0; index < attributes.size(); ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(index * sizeof(Vec4)));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    if (waiting == Textures::Waiting::Never) {
        SceneChanges::SetKeepingPictures(true);
        // A software driver makes its code for copying and for showing the copy the first time that they are used,
        // which takes longer than a frame: better now than in a change of scene.
        Hold(Vec2(1, 1));
        DrawHeld();
        LetGo();
        glFinish();
    }
}

Renderer::~Renderer() {
    if (waiting_ == Textures::Waiting::Never) {
        SceneChanges::SetKeepingPictures(false);
        InputQueue::SetPictureHeld(false);
    }
    glDeleteTextures(1, &held_);
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(plain_.name);
    glDeleteProgram(adjusting_.name);
}

Renderer::Program Renderer::Link(const char* defines) {
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, defines, vertexShader);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragmentShader);
    for (GLuint index = 0; index < attributes.size(); ++index) glBindAttribLocation(name, index, attributes[index]);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw std::runtime_error("the graphics driver cannot link the shader");
    return {name, glGetUniformLocation(name, "screenSize"), glGetUniformLocation(name, "textureSize"),
            glGetUniformLocation(name, "isCoverage")};
}

void Renderer::Draw() {
    const bool showsHeld = isHolding();
    DrawPicture();
    // What the window reads before it draws again may have been done before this picture's swap as well as after: as
    // long as the picture before shows, or still showed until then.
    if (waiting_ == Textures::Waiting::Never) InputQueue::SetPictureHeld(showsHeld || isHolding());
}

void Renderer::DrawPicture() {
    const bool isWindow = waiting_ == Textures::Waiting::Never;
    if (std::exchange(sceneStarts_, false)) {
        // In a window, the frame that has built a new scene does no more than show the last picture of the scene
        // before, kept as the frame before drew it, or drawn again from its list and pages, which still stand; it is
        // shown until the new scene can be shown whole.
        startsScene_ = true;
        if (isWindow) {
            if (std::exchange(keptAhead_, false) || isHolding()) {
                DrawHeld();
            } else {
                DrawScene();
                Hold(Screen::windowSize());
            }
            return;
        }
    }
    // The change that it was kept for has not come.
    if (std::exchange(keptAhead_, false)) LetGo();
    const bool startsScene = std::exchange(startsScene_, false);
    list_.Build();
    if (startsScene && isWindow) hidden_.Build();
    textures_.Request(list_.batches(), startsScene && isWindow ? hidden_.batches() : std::span<const Batch* const>());
    if (startsScene) textures_.LeaveBehind();
    // Showing the picture kept takes little time, and more of it can go to the new scene's pages.
    textures_.Load(isHolding() ? uploadTimeHolding : uploadTime);

    const bool isWhole = textures_.AreReady(list_.batches()) && textures_.AreReady(hidden_.batches());
    if (isHolding() && (isWhole || ++framesHeld_ > mostFramesHeld)) LetGo();
    if (isHolding()) return DrawHeld();
    // Pages are asked for as if nothing were hidden, so that what shows again when a panel closes is there.
    list_.LeaveOutHidden([this](const Batch& batch) { return textures_.IsReady(batch); });
    DrawScene();
    // Kept now, the picture costs a copy; kept in the frame that builds the next scene, it would cost drawing it
    // again as well.
    if (isWindow && SceneChanges::IsDue()) {
        Hold(Screen::windowSize());
        keptAhead_ = true;
    }
}

void Renderer::DrawScene() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    if (Screen::size() != Screen::windowSize()) glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    SetArea(glViewport, Screen::viewport());
    SetArea(glScissor, Screen::viewport());
    const Color background = list_.background();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    for (const Batch* batch : list_.batches()) Draw(*batch);
}

void Renderer::Hold(Vec2 size) {
    framesHeld_ = 0;
    isHeld_ = true;
    if (held_ == 0) {
        glGenTextures(1, &held_);
        glBindTexture(GL_TEXTURE_2D, held_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, held_);
        if (size == heldSize_) return glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, ToInt(size.x), ToInt(size.y));
    }
    heldSize_ = size;
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, ToInt(size.x), ToInt(size.y), 0);
}

void Renderer::LetGo() { isHeld_ = false; }

/// Over the whole window, however it has changed since.
void Renderer::DrawHeld() {
    const Vec2 window = Screen::windowSize();
    glDisable(GL_SCISSOR_TEST);
    SetArea(glViewport, {Vec2(0, 0), window});
    vertices_.clear();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
        vertices_.push_back({corner * window, corner * heldSize_, {}});
    glBindTexture(GL_TEXTURE_2D, held_);
    glUseProgram(plain_.name);
    glUniform2f(plain_.screenSize, window.x, window.y);
    glUniform2f(plain_.textureSize, heldSize_.x, heldSize_.y);
    glUniform1f(plain_.isCoverage, 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
}

void Renderer::Draw(const Batch& batch) {
    if (!textures_.IsReady(batch)) return;
    vertices_.clear();
    for (const Quad& quad : batch.quads) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            vertices_.push_back({quad.points[corner], quad.texels[corner], quad.paint});
    }
    const Vec2 textureSize = textures_.Bind(batch);
    const Program& program = std::ranges::any_of(batch.quads, IsAdjusted) ? adjusting_ : plain_;
    glUseProgram(program.name);
    glUniform2f(program.screenSize, Screen::size().x, Screen::size().y);
    glUniform2f(program.textureSize, textureSize.x, textureSize.y);
    glUniform1f(program.isCoverage, batch.texture.sheet ? 0 : 1);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // A draw call for each run of quads shown within the same bounds.
    const Vec2 corner = Screen::viewport().min;
    for (size_t first = 0, end = 0; first < batch.quads.size(); first = end) {
        const Bounds& shown = batch.quads[first].shown;
        while (end < batch.quads.size() && batch.quads[end].shown == shown) ++end;
        const Bounds area = Intersection(batch.clip, shown);
        SetArea(glScissor, {corner + area.min, corner + area.max});
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((end - first) * 6));
    }
}

Picture Renderer::Read() const {
    Picture picture{ToInt(Screen::windowSize().x), ToInt(Screen::windowSize().y)};
    const size_t rowBytes = static_cast<size_t>(picture.width) * Picture::channels;
    picture.bytes.resize(rowBytes * picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    for (int row = 0; row < picture.height / 2; ++row) {
        std::uint8_t* upper = &picture.bytes[row * rowBytes];
        std::swap_ranges(upper, upper + rowBytes, &picture.bytes[(picture.height - 1 - row) * rowBytes]);
    }
    return picture;
}

}  // namespace engine

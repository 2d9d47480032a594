#include "engine/render/Textures.h"

#include <GLES2/gl2.h>
#include <stb_image.h>

#include <cstring>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr float texelBudget = 28e6F;  ///< 150 MB with mipmaps.
constexpr long framesBeforeEviction = 120;

GLuint MakeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// Premultiplied colours can be filtered and averaged without fringes.
void Premultiply(std::span<stbi_uc> rgba) {
    for (size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const unsigned alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        for (size_t i = pixel; i < pixel + 3; ++i) rgba[i] = static_cast<stbi_uc>((rgba[i] * alpha + 127) / 255);
    }
}

bool HasExtension(const char* name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, name);
}

}  // namespace

Textures::Textures()
    : canMipmap_(HasExtension("GL_OES_texture_npot")),
      sceneLoaded_(Scenes::loaded().Subscribe([this](const std::string&) { sceneChanged_ = true; })) {}

Textures::~Textures() {
    glDeleteTextures(1, &atlas_);
    for (const auto& [id, page] : pages_) glDeleteTextures(1, &page.name);
}

Vec2 Textures::Bind(TextureId id, bool minified) {
    if (!id.sheet) {
        BindAtlas();
        return {GlyphAtlas::side, GlyphAtlas::side};
    }
    Page& page = pages_[{id.sheet->name, id.page}];
    if (page.name == 0) page = Load(id);
    page.lastDrawn = frame_;
    glBindTexture(GL_TEXTURE_2D, page.name);
    if (canMipmap_) {
        if (minified && !std::exchange(page.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
    return page.size;
}

Textures::Page Textures::Load(TextureId id) {
    const std::string path = Resources::BakedPath(id.sheet->name + "." + std::to_string(id.page) + ".png");
    Page page{MakeTexture()};
    int width = 0, height = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, nullptr, STBI_rgb_alpha);
    if (!pixels) {
        Log::Write(LogType::Exception, "cannot read the picture", path);
        return page;
    }
    Premultiply({pixels, static_cast<size_t>(width) * height * STBI_rgb_alpha});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    page.size = Vec2(width, height);
    return page;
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

void Textures::EndFrame() {
    float texels = 0;
    long oldest = frame_;
    for (const auto& [id, page] : pages_) {
        texels += page.size.x * page.size.y;
        oldest = std::min(oldest, page.lastDrawn);
    }
    long keepFrom = oldest;
    if (texels > texelBudget && oldest < frame_ - framesBeforeEviction) keepFrom = oldest + 1;
    if (std::exchange(sceneChanged_, false)) keepFrom = frame_;
    std::erase_if(pages_, [&](const auto& entry) {
        if (entry.second.lastDrawn >= keepFrom) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
    ++frame_;
}

}  // namespace engine

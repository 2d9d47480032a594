/*
 * Reads a palette's two texts from a JSON resource and holds the one current palette, which
 * `SetCurrent` replaces for every caller.
 */
#include "engine/render/Palette.h"

#include "engine/content/Resources.h"

namespace engine {
namespace {

Palette currentPalette;

}  // namespace

Palette Palette::Load(const std::string& name) {
    const Value file = Resources::Json(name);
    return {file["from"].Text(), file["to"].Text()};
}

const Palette& Palette::current() { return currentPalette; }
void Palette::SetCurrent(Palette palette) { currentPalette = std::move(palette); }

}  // namespace engine

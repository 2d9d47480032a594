/*
 * Resolves a name to a sequence at frame 0, and gives an empty name and box for a sprite without
 * one.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Value.h"
#include "engine/render/Sheet.h"

namespace engine {

Sprite Sprite::Load(std::string_view name) {
    const size_t mark = std::min(name.find('#'), name.size());
    const Sheet& sheet = Sheet::Load(name.substr(0, mark));
    // "Hero#run" splits into "Hero" and "run"; plain "Hero" leaves an empty key, under which a
    // sheet keeps its unnamed sequence.
    if (const Sequence* sequence = sheet.FindSequence(name.substr(std::min(mark + 1, name.size()))))
        return {*sequence, 0};
    std::string known;
    for (const auto& [key, sequence] : sheet.sequences) known += " #" + key;
    throw ContentError("there is no sprite \"" + std::string(name) + "\"; that drawing has" + known);
}

const std::string& Sprite::name() const {
    static const std::string none;
    return sequence_ ? sequence_->name : none;
}

Bounds Sprite::box() const { return sequence_ ? sequence_->box : Bounds{}; }

}  // namespace engine

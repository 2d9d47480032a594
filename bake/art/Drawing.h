#pragma once

#include <array>
#include <pugixml.hpp>

#include "bake/art/Clip.h"
#include "bake/art/Grade.h"

namespace bake {

/// A rectangle in SVG units, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A still of a drawing: the whole of it (no name), or one of its several sprites.
struct Sprite {
    std::string name;
    Box box;
    std::optional<std::array<double, 4>> border;
};

/// Another look of a drawing. The plain look is the variant with no name.
struct Variant {
    std::string name;
    std::map<std::string, std::string> colors;
    std::map<std::string, bool> shown;
    Grade grade;
};

/// An SVG file with its includes and its rig, which can be posed.
class Drawing {
public:
    Drawing(const Path& content, const Path& file);

    /// None if the file only holds definitions for others.
    const std::vector<Sprite>& sprites() const { return sprites_; }
    double scale() const { return scale_; }
    std::vector<Clip> Clips() const;
    std::vector<Variant> Variants() const;

    /// A text that changes whenever the drawing, an include or the rig does.
    std::string Fingerprint() const;

    /// A plain SVG document that shows `view` of the sprite in the given pose.
    std::string Posed(const Sprite& sprite, const Variant& variant, const Pose& pose, const Box& view) const;

private:
    void FindSprites();

    pugi::xml_document document_;
    Json rig_;
    std::vector<Sprite> sprites_;
    double scale_ = 0;
};

}  // namespace bake

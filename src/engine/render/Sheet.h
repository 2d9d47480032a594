#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sheet;

/// Where one picture of a sequence lies in its sheet.
struct Frame {
    int page = 0;
    Vec4 pixels{0, 0, 0, 0};  ///< x, y, width and height in the page, from its top left.
    Bounds area;              ///< What those pixels cover, in drawing units about the pivot, y up.
};

/// A still or the frames of a clip.
struct Sequence {
    const Sheet* sheet = nullptr;
    std::string name;  ///< In full, with the sheet's.
    Bounds box;
    Vec4 border{0, 0, 0, 0};  ///< Left, top, right and bottom, in drawing units.
    float seconds = 0;
    bool loop = false;
    std::vector<Frame> frames;
};

/// Where the frames of one baked drawing lie in its pages. It holds no pixels and stays loaded for good.
struct Sheet {
    std::string name;
    float scale = 1;  ///< Pixels per drawing unit.
    int pageCount = 0;
    std::map<std::string, Sequence, std::less<>> sequences;

    /// Throws when there is no such sheet.
    static const Sheet& Load(std::string_view name);
    static const Sheet* Find(std::string_view name);
    /// Reads a sheet now, on any thread, so that finding it later need not.
    static void ReadAhead(std::string_view name);

    const Sequence* FindSequence(std::string_view sequence) const;
};

}  // namespace engine

#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

/// The table of what each bought fish looks like, which the tank, the store and the collection share.
class FishLooks : public Component {
public:
    struct Row {
        FishName kind = FishName::Guppy;
        int level = 1;  ///< The lowest that looks like this.
        engine::Sprite plain;
        int colors = 0;  ///< How many variants "colorN" the drawing has.

        static void Describe(Schema<Row>& schema);
    };

    std::vector<Row> rows;  ///< A kind's levels rise.

    static void Describe(Schema<FishLooks>& schema);

    /// A colour that the drawing does not have looks plain.
    engine::Sprite Of(FishName kind, int level, int color) const;
};

/// A widget that shows a fish swimming on the spot.
class FishPicture : public Component {
public:
    Template fishLooks;
    float zoom = 1;  ///< Of a fish that is too small to fill the rectangle.

    static void Describe(Schema<FishPicture>& schema);

    /// Takes an offer or a bought fish.
    template <class Record>
    void ChangeFish(const Record& fish) {
        ChangeFish(fish.fishType, fish.fishLevel, fish.fishColor);
    }
    void ChangeFish(FishName kind, int level, int color);
};

}  // namespace Tanko

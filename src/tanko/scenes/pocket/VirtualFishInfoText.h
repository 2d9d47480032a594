#pragma once

#include "tanko/Common.h"

namespace Tanko {

class Fish;

/// A label that follows a bought fish: its name, or what its drops are worth.
class VirtualFishInfoText : public Component {
public:
    engine::Color normalColor, hungryColor, coinColor;

    static void Describe(Schema<VirtualFishInfoText>& schema);

    void Init(Object& fish, float offset, std::string content, bool showsName);

protected:
    void OnLateFrame() override;

private:
    /// The height nearest to `place` between `bottom` and `top` at which the label stands clear of the labels
    /// before it; that of `place` if there is none.
    float ClearOfEarlierLabels(Vec2 place, float bottom, float top) const;

    Ref<Fish> targetFish;
    Ref<engine::Text> text;
    float offsetY = 0;
    Vec2 halfSize;  ///< Half the label's size in the world, outline included.
    std::string textContent;
    bool isFishName = false;
};

}  // namespace Tanko

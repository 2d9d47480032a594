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
    Ref<Fish> targetFish;
    Ref<engine::Text> text;
    float offsetY = 0;
    float halfWidth = 0;  ///< Half the label's width in the world, with a margin.
    std::string textContent;
    bool isFishName = false;
};

}  // namespace Tanko

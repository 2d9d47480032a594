/*
 * Declares the component behind the area screen, whose handlers either move the current area, sell
 * it or store an option, with both arrows sharing one stepping method.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace engine {
class Toggle;
}

namespace Tanko {

/// Chooses and sells the pocket tank's areas, and switches its options. It stands beside a `PocketScreen`.
class PocketFishAreaSetupController : public Component {
public:
    Ref<Object> sellBackgroundPanel;
    // Indexed by area number with a checked lookup, so every area that can become current needs a
    // picture here.
    std::vector<engine::Sprite> areaSamples;
    Ref<engine::Image> backgroundImage;
    Ref<engine::Button> backButton, sellButton, nextButton;
    Ref<engine::Toggle> showFishNameToggle, showCoinsCollectedToggle, allowDropCoinToggle, showFishHungryToggle;
    Sound resaleClip;

    static void Describe(Schema<PocketFishAreaSetupController>& schema);

    void _PreviousBackground() { Step(-1); }
    void _NextBackground() { Step(1); }
    void _ShowSellBackgroundPanel();
    void _SellBackground();

    void _ShowFishNameToggle_Clicked();
    void _ShowCoinsCollectedToggle_Clicked();
    void _AllowDropCoinToggle_Clicked();
    void _ShowFishHungryToggle_Clicked();

protected:
    void OnFirstFrame() override;

private:
    void SetupBackgroundPanel();
    // Takes -1 or 1; the search for a neighbour advances by this amount.
    void Step(int direction);
};

}  // namespace Tanko

#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

/// The pocket tank's gun, which an ad raises by a level and a countdown lowers again.
class GunManager : public Component {
public:
    std::vector<engine::Sprite> gunSprites;        ///< From level 1.
    std::vector<engine::Sprite> gunBubbleSprites;  ///< What a bubble offers to a gun of each level, from 0.
    Template gunBubblePrefab;
    Ref<engine::Image> gunImage;
    Ref<engine::Text> timeCountDown;
    int defaultTimeCountDown = 0;  ///< Seconds that level 1 lasts.
    int timeBonus = 0;             ///< Further seconds for each level above it.
    float currentTime = 0;
    bool isUpgradeGunAds = false;  ///< The pending ad is for the gun.
    Ref<Object> gunBubbleSelected;

    static void Describe(Schema<GunManager>& schema);

    void CreateGunBubble(Vec2 pos);
    void SelectGunBubble(Ref<Object> gunBubble);
    /// False when the ad that was watched was not for the gun.
    bool _UpgradeGun();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ChangeLevel(int level);
    void SetTime(float seconds);
    void RefreshIcon();
};

/// The offer of a better gun that a beaten alien leaves floating in the pocket tank.
class GunBubble : public Component {
public:
    float destroyTime = 0;  ///< Seconds until it starts to flash.
    float speed = 0;        ///< World units a frame.

    static void Describe(Schema<GunBubble>& schema);

    void Init(float centerY, engine::Sprite gunSprite);

protected:
    void OnFrame() override;

private:
    Routine Expire();

    float originalY = 0;
    float offsetY = 0;
    bool swimUp = true;
    bool isStarted = false;
};

}  // namespace Tanko

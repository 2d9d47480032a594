#pragma once

/// The pocket tank's options, which belong to the device and not to the save.
namespace Tanko::PocketSettings {

/// An option that is on or off.
struct Switch {
    const char* key;
    bool isOnAtFirst;

    bool isOn() const;
    void Set(bool on) const;
};

inline constexpr Switch showFishName{"ShowFishName", true};
inline constexpr Switch showCoinsCollected{"ShowCoinsCollected", false};
inline constexpr Switch allowDropCoin{"AllowDropCoin", true};
inline constexpr Switch showFishHungry{"ShowFishHungry", true};

void StoreMissingDefaults();

/// The area that the tank shows, from 0. One that is not owned is first replaced by the lowest that is.
int CurrentBackground();
void SetCurrentBackground(int area);

}  // namespace Tanko::PocketSettings

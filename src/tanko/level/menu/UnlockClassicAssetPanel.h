#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// The values of `GameData::GetChangeAssetValue` that the screens act on.
namespace ArtSetChoice {
inline constexpr int rewardPending = -2;
inline constexpr int rewardDue = -1;
inline constexpr int newer = 0;
inline constexpr int classic = 1;
}  // namespace ArtSetChoice

/// Hands out the classic art set, and shells with it, to a player who has come far enough with the newer one.
class UnlockClassicAssetPanel : public Component {
public:
    static constexpr int rewardShells = 2000;

    Sound buttonClip;

    static void Describe(Schema<UnlockClassicAssetPanel>& schema);

    void _Close();
};

}  // namespace Tanko

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "tanko/Common.h"

namespace Tanko {

/// Decoration: swims across the screen in gentle waves, and turns round beyond its edge.
class MenuFish : public Component {
public:
    float speed = 1;  ///< World units a second; negative starts to the left.
    /// Widgets that it passes behind only where one hides it whole; short of the others it turns round.
    std::vector<Ref<Object>> clearOf;

    static void Describe(Schema<MenuFish>& schema);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Lane {
        float from = 0, to = 0;  ///< Where its position may go.
    };

    /// The stretches between the widgets in its way, and beyond the screen's edges, from left to right.
    std::vector<Lane> Lanes() const;
    /// Moves it into a lane where it can be seen whole, unless it is in one.
    void FindRoom();

    float depth_ = 0;
    Vec2 reach_;  ///< How far its drawing reaches from its position, at most, either way.
    engine::Subscription reshaped_;
};

}  // namespace Tanko

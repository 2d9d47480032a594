#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Decoration: swims across the screen in gentle waves, and turns round beyond its edge.
class MenuFish : public Component {
public:
    float speed = 1;  ///< World units a second; negative starts to the left.

    static void Describe(Schema<MenuFish>& schema);

protected:
    void OnFirstFrame() override { depth_ = position().y; }
    void OnFrame() override;

private:
    float depth_ = 0;
};

}  // namespace Tanko

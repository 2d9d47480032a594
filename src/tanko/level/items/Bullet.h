#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// The flash of one shot.
class Bullet : public Component {
public:
    /// Shown by the developer tools; the damage comes from the gun's own table.
    int damgePerShot = 0, damgeUpPerLevel = 0;
    float time = 0;  ///< Its lifetime in seconds.
    int level = 0;

    static void Describe(Schema<Bullet>& schema);

    std::vector<float> GetParameter() const;

protected:
    void OnFirstFrame() override;
};

}  // namespace Tanko

#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Gulpa {

/// Leaves a trail of sparkles, one a frame, behind a point that circles the shielded fish.
class ShieldEffectController : public engine::Component {
public:
    engine::Template sparklePrefab;
    std::vector<engine::Sprite> sparkleSprite;
    engine::Ref<engine::Object> sparklePos, sparkleContainer;
    float sparkleScale = 1;
    int sparkleOrder = 200;
    float sparkleMinSize = 0.5F, sparkleMaxSize = 1.2F;
    float emissionTime = 0.5F;     ///< Seconds before the very first sparkle.
    float emissionOffset = 0.03F;  ///< How far they scatter.
    float currentEmissionTime = 0;

    static void Describe(engine::Schema<ShieldEffectController>& schema);

    void CreateSparkle();

protected:
    void OnFrame() override;
};

}  // namespace Gulpa

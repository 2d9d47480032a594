#pragma once

#include <array>
#include <vector>

#include "data/gulpa/StageData.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

/// Hands out Gulpa's templates and fish materials. `Prefabs()` makes the one store on first use.
class PrefabManager : public engine::Component {
public:
    /// The colours that a fish can have, in the order of `fishMaterial`.
    static constexpr std::array colorCodes{0,   30,  50,  60,  100, 110, 120,  130,  150,  180,  -30,
                                           -35, -40, -50, -60, -70, -90, -120, -140, -150, -180, -1000};

    /// A "temp" list replaces the first entries of its main list while the temporary art set is in use.
    std::vector<engine::Template> playableFishes, tempPlayableFishes;
    std::vector<engine::Template> fishes, tempFishes;
    std::vector<engine::Template> fishSchools, tempFishSchools;
    std::vector<engine::Template> notificationPanels, tempNotificationPanels;
    std::vector<engine::Template> bossFishes;  ///< The general one, then shark, orca and marlin.
    std::vector<engine::Template> bombs, bubbles;
    engine::Template eatBubbleEffect, bubbleSparkleEffect, alertEffect, fishSchoolGroup, adsBubble, mermaid;
    std::vector<engine::Material> fishMaterial;
    engine::Material monochromeMaterial;

    static void Describe(engine::Schema<PrefabManager>& schema);

    engine::Template GetFishPrefab(FishName name) const;
    engine::Template GetFishSchoolPrefab(FishName name) const;
    engine::Template GetPlayableFishPrefab(PlayableFishName name) const;
    engine::Template GetBossFishPrefab(FishName name) const;
    engine::Template GetBombPrefab(int bombLv) const { return bombs.at(bombLv - 1); }
    engine::Template GetBubblePrefab(BubbleName name) const { return bubbles.at(engine::Index(name)); }
    engine::Template GetEatBubbleEffectPrefab() const { return eatBubbleEffect; }
    engine::Template GetAlertEffectPrefab() const { return alertEffect; }
    engine::Template GetBubbleSparkleEffectPrefab() const { return bubbleSparkleEffect; }
    engine::Template GetFishSchoolGroupPrefab() const { return fishSchoolGroup; }
    engine::Template GetAdsBubblePrefab() const { return adsBubble; }
    engine::Template GetMermaidPrefab() const { return mermaid; }
    /// Empty for a type that has no panel.
    engine::Template GetNotificationPanelPrefab(int type) const;

    /// A colour code that has no material of its own gets the plain one.
    engine::Material GetFishMaterial(int fishColor) const;
    engine::Material GetPlayableFishMaterial(PlayableFishName name) const;
    engine::Material GetMonochromeMaterial() const { return monochromeMaterial; }

protected:
    void OnCreate() override;
};

}  // namespace Gulpa

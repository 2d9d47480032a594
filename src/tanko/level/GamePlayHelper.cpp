/*
 * Answers shared questions about the current mode, layers and art set, and offers small services
 * such as sounds, templates and turning a creature. The functions keep no state of their own and
 * read GameManager afresh at each call, so a change of mode or art set shows at once.
 */
#include "tanko/level/GamePlayHelper.h"

#include <array>

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"

namespace Tanko::GamePlayHelper {

using engine::Index;

bool IsBossLevel() {
    return GameData::IsBossLevel(GameManager::gameplayMode, GameManager::currentTank, GameManager::currentLevel);
}

bool IsPocketMode() { return GameManager::gameplayMode == GamePlayMode::Virtual; }

// Relies on the order of LayerName: whatever stands between these two values counts as a fish.
bool IsFish(int layer) { return layer >= Index(LayerName::Fish_Megamaw) && layer <= Index(LayerName::Fish_Normal); }

bool IsMoney(int layer) { return layer == Index(LayerName::Money) || layer == Index(LayerName::Money_Food); }

engine::LayerMask GetFishLayerMask() {
    engine::LayerMask mask = 0;
    for (const LayerName layer : engine::ValuesOf<LayerName>()) {
        if (IsFish(Index(layer))) mask |= engine::MaskOf(Index(layer));
    }
    return mask;
}

std::string GetDisplayName(PetName petName) {
    // In the order of PetName. A named pet beyond the end of this list makes at() throw.
    static constexpr std::array newerNames{
        "Racer",  "Mini Treasure", "Swordsman", "Breeder", "Fish Farmer", "Collector", "Rich Man",   "Big Pincers",
        "Bomber", "Giant",         "Mermaid",   "Peace",   "Poltroon",    "Prophet",   "Athlete",    "Shield",
        "Bolt",   "Warmonger",     "Fairy",     "Candy",   "Star Wings",  "Red Lava",  "Snake King", "Flutter"};
    const std::string_view name = engine::NameOf(petName);
    // A value without a name gives an empty string instead of reaching into the table.
    if (GameManager::changeAsset || name.empty()) return std::string(name);
    return newerNames.at(Index(petName));
}

void PlaySound(Sound clip) { GameManager::SoundAudio->PlayOneShot(clip); }

std::string ArtFolder() { return GameManager::changeAsset ? "Original" : "Normal"; }

Template LoadTemplate(const std::string& name) {
    const std::string own = "_Tanko/Templates/" + ArtFolder() + "/" + name;
    return Template::Load(Template::Exists(own) ? own : "_Tanko/Templates/Original/" + name);
}

bool Face(Object& creature, float directionX) {
    const Vec2 scale = creature.localScale();
    // A positive x scale faces left. Scale 2 with direction 1 gives 2 and flips to -2; direction
    // -1 gives -2 and leaves it, as does direction 0.
    if (directionX * scale.x <= 0) return false;
    creature.SetLocalScale({-scale.x, scale.y});
    return true;
}

}  // namespace Tanko::GamePlayHelper

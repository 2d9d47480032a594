// Rebuilds the tank from the save.
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/core/Random.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/scenes/pocket/FishLooks.h"
#include "tanko/scenes/pocket/PocketFishTankController.h"
#include "tanko/scenes/pocket/PocketSettings.h"
#include "tanko/scenes/pocket/VirtualFishInfoText.h"

namespace Tanko {
namespace {

using engine::Index;
using Purchased = PocketFish_FishPurchasedData;

constexpr float nameAbovePointer = 0.1F;
constexpr float roomForName = 0.5F;

const TankData& StoredTank() { return GameData::pocketFishData->tankData; }

/// The shells that one round of a fish's drops is worth.
int CoinsOf(const Purchased& fish) {
    // Indexed by fish type. A type at index 1 is worth 6, or 12 when coloured; the checked lookup
    // throws for a type beyond the eighth entry.
    constexpr std::array byKind{1, 6, 4, 5, 8, 2, 10, 24};
    constexpr int ofKing = 18;
    // Tested before the table, so a king is worth 18 whatever its colour.
    if (fish.fishLevel == Purchased::kingLevel) return ofKing;
    const bool dropsTwice = fish.fishColor > 0 && fish.fishType != FishName::Other;
    return byKind.at(Index(fish.fishType)) * (dropsTwice ? 2 : 1);
}

// Offsets are negative because the label hangs below the fish. Just Guppy and Breeder at level 1
// use the nearer one for fry.
float CoinLabelOffset(const Purchased& fish) {
    constexpr float underFry = -0.5F, underAdult = -0.9F, underMegamaw = -1.3F, underNewerMegamaw = -1.1F;
    if (fish.fishType == FishName::Megamaw) return GameManager::changeAsset ? underMegamaw : underNewerMegamaw;
    const bool grows = fish.fishType == FishName::Guppy || fish.fishType == FishName::Breeder;
    return grows && fish.fishLevel == 1 ? underFry : underAdult;
}

}  // namespace

void PocketFishTankController::AddPet() {
    if (!GameData::selectedPets) return;
    // Stored pets return to their saved places. Without such a list, the selected ones are added
    // by theme number instead.
    if (const auto& pets = StoredTank().pets) {
        for (const PetData& pet : *pets) AddPet(pet);
    } else {
        for (const PetName pet : *GameData::selectedPets) AddPet(pet, PocketSettings::CurrentBackground() + 1);
    }
}

Object& PocketFishTankController::AddPet(const PetData& petData) {
    const PetName pet = petData.petName;
    // Ignores the stored position and is placed by theme like a newly chosen pet.
    if (pet == PetName::Quessa) return AddPet(pet, PocketSettings::CurrentBackground() + 1);
    // These three keep their stored x but are put on the tank's floor.
    const bool walks = pet == PetName::Borrim || pet == PetName::Tessik || pet == PetName::Pertwick;
    return AddPet(pet, Vec2{petData.pos.x, walks ? tank_minY : petData.pos.y});
}

void PocketFishTankController::AddDefaultFish() {
    using namespace PocketSettings;
    // Added in record order, which keeps fishPurchased parallel to the saved list.
    for (const auto& record : GameData::pocketFishData->fishPurchased) {
        const Object& fish = AddFish(record, showFishName.isOn(), showCoinsCollected.isOn(), allowDropCoin.isOn());
        fishPurchased.push_back(fish.Get<Fish>());
    }
    // The remaining fish are stored in a list of their own, which may be absent.
    if (!StoredTank().fishes) return;
    for (const auto& record : *StoredTank().fishes) AddFish(*record);
}

Vec2 PocketFishTankController::PlaceOf(const PocketFish_FishData& fishInfo) const {
    using engine::Random::Float;
    // A fish without a stored position starts at a random point within the tank.
    Vec2 place = fishInfo.pos ? fishInfo.pos->xy() : Vec2{Float(tank_minX, tank_maxX), Float(tank_minY, tank_maxY)};
    // These two belong on the floor, so even a stored height is replaced.
    if (fishInfo.fishType == FishName::Glintmaw || fishInfo.fishType == FishName::Chompette) place.y = tank_minY;
    return place;
}

const Template& PocketFishTankController::TemplateOf(const Purchased& fishInfo) const {
    const int level = fishInfo.fishLevel;
    if (fishInfo.fishType == FishName::Guppy) {
        // Tested first, since the line below would give any level other than 2 or 3 the level 1
        // template.
        if (level >= Purchased::kingLevel) return kingGuppyPrefab;
        return level == 3 ? guppyLv3Prefab : level == 2 ? guppyLv2Prefab : guppyLv1Prefab;
    }
    if (fishInfo.fishType == FishName::Breeder && level == 3) return breederLv3Prefab;
    if (fishInfo.fishType == FishName::Breeder && level == 2) return breederLv2Prefab;
    // Also serves a Breeder whose level is neither 2 nor 3.
    return fishPrefabs.at(Index(fishInfo.fishType));
}

Object& PocketFishTankController::AddFish(const std::shared_ptr<Purchased>& fishInfo, bool showFishNameToggle,
                                          bool showCoinsCollectedToggle, bool allowDropCoinToggle) {
    Object& fish = AddFish(TemplateOf(*fishInfo), PlaceOf(*fishInfo));
    const auto look = fishLooks->Get<FishLooks>()->Of(fishInfo->fishType, fishInfo->fishLevel, fishInfo->fishColor);
    fish.Get<Fish>()->SetupVirtualFish(fishInfo, look, allowDropCoinToggle);
    if (showFishNameToggle) {
        // Relies on the hunger pointer being child 0 of every template used for bought fish.
        Object& hungerPointer = fish.Child(0);
        // Measured before the pointer moves. A pointer 0.8 above the fish puts the name at 0.9 and
        // then rises to 1.3; moving it first would put the name at 1.4, above the pointer.
        AddLabel(fish, hungerPointer.position().y - fish.position().y + nameAbovePointer, fishInfo->name, true);
        hungerPointer.Translate({0, roomForName});
    }
    if (showCoinsCollectedToggle) AddLabel(fish, CoinLabelOffset(*fishInfo), std::to_string(CoinsOf(*fishInfo)), false);
    return fish;
}

void PocketFishTankController::AddLabel(Object& fish, float offsetY, std::string text, bool isFishName) {
    Object& label = Instantiate(virtualFishInfoTextPrefab, _virtualFishInfoTexts);
    label.Get<VirtualFishInfoText>()->Init(fish, offsetY, std::move(text), isFishName);
}

void PocketFishTankController::AddFish(const PocketFish_FishData& fishInfo) {
    const bool isGuppy = fishInfo.fishType == FishName::Guppy;
    // Only guppies and carnivores are rebuilt from this list; records of other kinds are skipped.
    if (!isGuppy && fishInfo.fishType != FishName::Carnivore) return;
    const Template& kind = isGuppy ? fishPrefabs.at(Index(FishName::Guppy)) : carnivorePrefab;
    AddFish(kind, PlaceOf(fishInfo)).Get<Fish>()->SetupVirtualFish(fishInfo);
}

void PocketFishTankController::AddSavedMoney() {
    if (!StoredTank().money) return;
    for (const auto& record : *StoredTank().money) {
        // Drop items are a derived record and go to the spawner, so they must be picked out before
        // the plain money template is looked up.
        if (const auto drop = std::dynamic_pointer_cast<MoneyData_VirtualModeDropItem>(record)) {
            enemiesSpawner->AddSavedDropItemVirtualMode(*drop);
            continue;
        }
        const Template& kind = moneyPrefabs.at(Index(record->type));
        // The template's layer decides the parent. Edible pieces go under _SpecialMoney, where
        // _FeedSpecialFood counts beetles and stars; the rest join the coins.
        const bool isEdible = kind->layer == Index(LayerName::Money_Food);
        Object& item = Instantiate(kind, record->pos.xy(), isEdible ? _SpecialMoney : _Coins);
        // Restores the layer that _FeedSpecialFood gave the piece when it was dropped.
        if (record->isVirtualFishFood) item.layer = Index(LayerName::Food);
    }
}

void PocketFishTankController::AddSavedFood() {
    if (!StoredTank().foods) return;
    for (const FoodData& record : *StoredTank().foods) {
        // This type has no pellet template, so the record is passed over.
        if (record.type == FoodType::Other) continue;
        // Types with a template count from 1 and Food from 0, so type 1 takes entry 0.
        Instantiate(Food.at(Index(record.type) - 1), record.pos.xy(), record.isKettuFood ? _KettuFoods : _Foods);
    }
}

}  // namespace Tanko

#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

class FishInfoPanel;
class FishNameForm;
class FishPicture;
class PocketFishFishCollectionController;
struct PocketFish_FishPurchasedData;

/// One cell of the collection, which holds a bought fish or is empty.
class BtnSelectFish : public Component {
public:
    std::shared_ptr<PocketFish_FishPurchasedData> fishInfo;
    Ref<FishPicture> fishAni;
    engine::Sprite imgSelected, imgNormal, imgLocked;
    Ref<engine::Image> buttonImg;

    static void Describe(Schema<BtnSelectFish>& schema);

    void Init(PocketFishFishCollectionController& collection, int index);
    void ChangeButtonStatus(bool selectFish);

private:
    void ShowHideFishInfo(bool showInfo);

    Ref<PocketFishFishCollectionController> fishCollectionController;
};

/// Shows the bought fish, to be renamed or sold. It stands beside a `PocketScreen`.
class PocketFishFishCollectionController : public Component {
public:
    Ref<FishInfoPanel> fishInfoPanel;
    Ref<Object> fishButtons_Left, fishButtons_Right;
    Ref<FishNameForm> renameFishPanel;
    Ref<Object> sellFishPanel;
    Template popupTextPrefab;
    Sound resaleClip;

    static void Describe(Schema<PocketFishFishCollectionController>& schema);

    void ShowFishInfo(BtnSelectFish& fishButton);
    void ResetFishInfo();
    void _RenameFish();
    void _SellFish();

protected:
    void OnFirstFrame() override;

private:
    void SetupFishButtons();
    void ShowProceeds(int shells);

    Ref<BtnSelectFish> currentFishButton;
};

}  // namespace Tanko

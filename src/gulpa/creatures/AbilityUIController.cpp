/*
 * Fills the buttons of three layouts from the stored levels and the parameter tables, and runs one
 * cooldown per ability for all of its buttons. OnCreate prepares the tables that OnFirstFrame then
 * hands to the buttons. Two stored settings decide which layout is visible. Temporary top levels
 * are kept by the ad bubble manager, which reports changes here so that the current button and the
 * cooldown follow.
 */
#include "gulpa/creatures/AbilityUIController.h"

#include "data/gulpa/GameData.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityButtonController.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/stage/Services.h"
#include "platform/Settings.h"

namespace Gulpa {

using namespace engine;

namespace {

/// The stored values of the display type; any other is the swap layout.
constexpr int horizontalLayout = 0, columnLayout = 1;

int Setting(PlayerPrefsVal key) { return platform::Settings::GetInt(NameOf(key), 0); }

bool UsesSwapLayout() {
    const int type = Setting(PlayerPrefsVal::AbilityButtonDisplayType);
    return type != horizontalLayout && type != columnLayout;
}

int StoredLevel(AbilityName name) {
    return std::min(GameData::playerData->abilityLv.at(Index(name)), GameData::maxAbilityLv);
}

/// Its entry of `abilityIconSprites`.
int IconOf(AbilityName name) {
    // Entry 0 is the empty place, so it also tells AddCurrentAbility that an ability has no icon.
    switch (name) {
        case AbilityName::Speed: return 1;
        case AbilityName::Shield: return 2;
        case AbilityName::Invisible: return 3;
        default: return 0;
    }
}

void ShowGroup(const Object& root, bool first) {
    root.Child(0).SetActive(first);
    root.Child(1).SetActive(!first);
}

}  // namespace

void AbilityUIController::Describe(Schema<AbilityUIController>& schema) {
    ENGINE_FIELDS(schema, abilityButtonSprites, dashPlayableFishSprites, abilityIconSprites, backgroundColor,
                  bigButtonTransform, smallButtonTransform, swapButtonTransform, currentAbilityIcons, adsBubbleManager);
    ENGINE_HANDLERS(schema, SwapAbilityButtons);
}

void AbilityUIController::OnCreate() {
    for (const AbilityName name : ValuesOf<AbilityName>()) {
        abilityParameters.at(Index(name)) = GameData::GetAbilityParameter(name);
    }
    if (TestingController::instance) ChangeParameter();
}

void AbilityUIController::ChangeParameter() {
    for (const AbilityName name : ValuesOf<AbilityName>()) {
        const ParameterRows& stored = TestingController::instance->testingData->GetAbilityParameter(name);
        ParameterRows& table = abilityParameters.at(Index(name));
        for (std::size_t row = 0; row < std::min(stored.size(), table.size()); ++row) {
            // Only the part that both tables have is copied, so the table keeps its shape: three
            // stored entries over a row of five replace the first three and leave the last two.
            std::copy_n(stored[row].begin(), std::min(stored[row].size(), table[row].size()), table[row].begin());
        }
    }
    // Has to follow the copy, which would otherwise put the testing table's duration back.
    std::ranges::fill(abilityParameters.at(Index(AbilityName::Potion)).at(AbilityRow::duration), 0.0F);
}

void AbilityUIController::OnFirstFrame() {
    adsBubbleManager->Init(this);
    const int unlocked = GameData::GetAbilityUnlockedNumber(GameData::currentModeProgress->unlockedLevel);
    for (const AbilityName name : ValuesOf<AbilityName>()) {
        // Both conditions must hold. With 4 unlocked, an ability of index 4 stays empty even if
        // its stored level is above 0.
        if (StoredLevel(name) > 0 && Index(name) < unlocked) {
            SetupButtons(name);
        } else {
            for (const auto& button : ButtonsOf(name)) button->EmptyButton();
        }
    }
    UpdateDisplayType();
    UpdateDisplaySize();
}

void AbilityUIController::SetupButtons(AbilityName name) {
    const Sprite sprite = name == AbilityName::Dash ? dashPlayableFishSprites.at(Index(Level().playableFishName))
                                                    : abilityButtonSprites.at(Index(name));
    const Color color = backgroundColor.at(Index(name));
    for (const auto& button : ButtonsOf(name)) {
        button->Init(sprite, color, name, abilityParameters.at(Index(name)), StoredLevel(name), this);
    }
    adsBubbleManager->SetupAdsBubbleButton(sprite, color, name);
}

std::vector<Ref<AbilityButtonController>> AbilityUIController::ButtonsOf(AbilityName name) const {
    constexpr int groups = 2, pageSize = 3;
    // Negative for the abilities before Flash, which have one button in each layout, placed after
    // the two groups. The others have one in both groups of the big and small layouts but a single
    // one in the swap layout, so five in all. Place 4 is child 4 of each group there, and in the
    // swap layout page 4 / 3 = 1, button 4 % 3 = 1.
    const int place = Index(name) - Index(AbilityName::Flash);
    std::vector<Ref<AbilityButtonController>> buttons;
    const auto add = [&](const Object& button) { buttons.push_back(button.Get<AbilityButtonController>()); };
    for (const auto& root : {bigButtonTransform, smallButtonTransform, swapButtonTransform}) {
        if (place < 0) {
            add(root->Child(groups + Index(name)));
        } else if (root == swapButtonTransform) {
            add(root->Child(place / pageSize, place % pageSize));
        } else {
            for (int group = 0; group < groups; ++group) add(root->Child(group, place));
        }
    }
    return buttons;
}

void AbilityUIController::OnFrame() {
    for (int i = 0; i < std::ssize(coolDownTime); ++i) {
        // The shield's cooldown stands still while the shield is on, and goes on from the same
        // value once RemoveCurrentAbility clears the flag.
        const bool held = shieldOn && i == Index(AbilityName::Shield);
        if (coolDownTime[i] > 0 && !held) coolDownTime[i] -= Time::delta();
    }
}

int AbilityUIController::GetAbilityLv(AbilityName name) const {
    return GetMaxLvTempState(name) ? GameData::maxAbilityLv : StoredLevel(name);
}

bool AbilityUIController::GetMaxLvTempState(AbilityName name) const {
    return adsBubbleManager->GetMaxLvTempState(name);
}

void AbilityUIController::UpdateMaxLvTempState(AbilityName name, bool isOn) {
    constexpr float instant = 0.001F;
    if (const auto button = currentButtons.at(Index(name))) button->UpdateMaxLvTempState(isOn);
    // A running cooldown is cut to a thousandth of a second, not to 0, so that it still runs out
    // through the countdown in OnFrame. One that has already run out is not started again.
    if (isOn && GetCoolDownTime(name) > 0) SetCoolDownTime(name, instant);
}

void AbilityUIController::SetCurrentButton(AbilityName name, Ref<AbilityButtonController> button) {
    currentButtons.at(Index(name)) = button;
    // UpdateMaxLvTempState tells only the button that is current at that moment, so a button that
    // becomes current later has to be given the state here.
    button->UpdateMaxLvTempState(GetMaxLvTempState(name));
}

void AbilityUIController::ActivePotionAbilityMaxLv() {
    if (const auto button = currentButtons.at(Index(AbilityName::Potion))) button->UseAbility();
}

void AbilityUIController::AddCurrentAbility(AbilityName name) {
    // An ability without an icon, or one that finds every place taken, is not listed.
    if (IconOf(name) == 0 || std::ssize(currentAbilities) >= currentAbilityIcons->childCount()) return;
    currentAbilities.push_back(name);
    UpdatecurrentAbilityIcons();
    if (name == AbilityName::Shield) shieldOn = true;
}

void AbilityUIController::RemoveCurrentAbility(AbilityName name) {
    // Later entries move up: without Shield, the list Speed, Shield, Invisible puts Invisible in
    // the second place. Erasing a name that is not listed changes nothing.
    std::erase(currentAbilities, name);
    UpdatecurrentAbilityIcons();
    if (name == AbilityName::Shield) shieldOn = false;
}

void AbilityUIController::UpdatecurrentAbilityIcons() {
    for (int place = 0; place < currentAbilityIcons->childCount(); ++place) {
        // Places past the end of the list are painted with the empty sprite, which wipes the icon
        // of an ability that has just left.
        const int icon = place < std::ssize(currentAbilities) ? IconOf(currentAbilities[place]) : 0;
        currentAbilityIcons->Child(place).Get<Image>()->sprite = abilityIconSprites.at(icon);
    }
}

void AbilityUIController::UpdateDisplayType() {
    const bool swap = UsesSwapLayout();
    ShowGroup(*swapButtonTransform, swapIndex);
    swapButtonTransform->SetActive(swap);
    for (const auto& root : {bigButtonTransform, smallButtonTransform}) {
        // This only hides. Leaving the swap layout brings neither root back until
        // UpdateDisplaySize picks one of them.
        if (swap) root->SetActive(false);
        ShowGroup(*root, Setting(PlayerPrefsVal::AbilityButtonDisplayType) == horizontalLayout);
    }
}

void AbilityUIController::UpdateDisplaySize() {
    const bool big = Setting(PlayerPrefsVal::AbilityButtonSize) == 0;
    // At most one of the two is shown, and neither in the swap layout, whose own root
    // UpdateDisplayType switches.
    bigButtonTransform->SetActive(big && !UsesSwapLayout());
    smallButtonTransform->SetActive(!big && !UsesSwapLayout());
}

void AbilityUIController::SwapAbilityButtons() {
    swapIndex = !swapIndex;
    UpdateDisplayType();
}

void AbilityUIController::UnlockAbility() {
    // Covers the copies in every layout, so the lock state still agrees after the player changes
    // the layout or the size.
    for (const auto& button : ButtonsOf(unlockPos)) button->ChangeLockState(false);
}

}  // namespace Gulpa

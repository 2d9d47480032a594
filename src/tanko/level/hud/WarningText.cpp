/*
 * Chooses the wording of an announcement and shows it for a limited time. Warnings and hints share
 * one path and differ only in their text and the animator's `WarningMode`.
 */
#include "tanko/level/hud/WarningText.h"

#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace Tanko {
namespace {

// The game mode outranks the enemy, and the negative value is handled before the cast because it
// names no single enemy. With `changeAsset` set, Quorlix gives "ALIEN SIGNATURE TYPE-Q DETECTED".
std::string WarningFor(int enemy) {
    const std::string alien = GameManager::changeAsset ? "ALIEN" : "MONSTER";
    if (GameManager::gameplayMode == GamePlayMode::Random) return "ENEMY APPROACHING";
    if (GameManager::gameplayMode == GamePlayMode::Virtual) return alien + " IS BEING CALLED!";
    if (enemy < 0) return "MULTIPLE " + alien + "S SIGNATURES DETECTED";
    const auto signature = [&](const char* type) { return alien + " SIGNATURE TYPE-" + type + " DETECTED"; };
    switch (static_cast<EnemyName>(enemy)) {
        case EnemyName::Krovax:
        case EnemyName::Thurnok: return "ENEMY APPROACHING";
        case EnemyName::Wobbel: return signature("W");
        case EnemyName::Zentrak: return signature("Z");
        case EnemyName::Quorlix: return signature("Q");
        case EnemyName::Vandrel: return signature("V");
        case EnemyName::Dravoloth: return signature("II");
        case EnemyName::Haldrex: return "FINAL BOSS OF DOOM APPROADCHING";
        default: return "";
    }
}

}  // namespace

void WarningText::ShowWarningText(int enemy, float duration) { ShowFor(WarningFor(enemy), true, duration); }

void WarningText::ShowInstructionText(const std::string& text, float duration) { ShowFor(text, false, duration); }

// The pending blanking of the previous message must be stopped first. Otherwise a message shown at
// second 0 for 3 seconds would wipe, at second 3, one that began at second 2.
void WarningText::ShowFor(const std::string& text, bool isWarning, float duration) {
    StopAllRoutines();
    Show(text, isWarning);
    After(duration, [this] { Show("", false); });
}

void WarningText::Show(const std::string& text, bool isWarning) {
    Get<engine::Text>()->text = text;
    Get<engine::Animator>()->SetBool("WarningMode", isWarning);
}

}  // namespace Tanko

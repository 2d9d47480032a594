#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// How far the player has come in one mode.
struct ModeProgress {
    GamePlayMode mode;
    int tank;
    int level;
    int unlockedTank;

    /// Nothing for a mode that has no tanks to choose from.
    static std::optional<ModeProgress> Of(GamePlayMode mode);
    /// Names the next level; an ordinary one is "tank-level" after the prefix.
    std::string Caption(const std::string& prefix) const;
};

/// A button of a mode's panel that continues the mode, or starts one of its tanks anew.
class ButtonSelectTank : public Component {
public:
    static constexpr int inert = -1;
    static constexpr int continueMode = 0;

    int tank = inert;
    GamePlayMode mode = GamePlayMode::Adventure;
    Ref<Object> lockMark;

    static void Describe(Schema<ButtonSelectTank>& schema);

    void _ConfirmSelectTank();
    void _PlayButton();

protected:
    void OnEnable() override;
};

/// A button of the developers' level picker.
class ButtonSelectLevel : public Component {
public:
    static constexpr int back = -1;

    int tank = back;
    int level = 0;
    GamePlayMode mode = GamePlayMode::Adventure;

    static void Describe(Schema<ButtonSelectLevel>& schema);

    void _PlayButton();
};

/// The tabs of the developers' level picker.
class SelectLevelSceneController : public Component {
public:
    std::vector<Ref<Object>> panels;

    static void Describe(Schema<SelectLevelSceneController>& schema);

    void _ShowPanel(int index);
};

}  // namespace Tanko

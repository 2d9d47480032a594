#pragma once

#include "data/tanko/GameData.h"
#include "tanko/Common.h"

namespace Tanko {

/// Plays the ending, in the tank where the final boss has just been beaten.
class FinalBossSceneController : public Component {
public:
    Ref<engine::Animator> dialogPanelAni;
    Ref<engine::Text> dialogText, nameText;
    float dialogTextPosX = 0;
    Ref<Object> nextLinePointer;
    Ref<Object> haldrex, pavena;
    Ref<Object> kavim;  ///< Child 0 is its body, and child 2 the form that it takes.
    Template Portal, firework;
    Sound portalInClip, pavenaAppearClip, punchClip, laughClip;
    float showTextSpeed = 0;  ///< Seconds a letter.
    std::vector<DialogLine> dialogLines;
    bool skipText = false;
    int currentLineIndex = -1;
    bool isClickable = false;
    bool showSmokeEffect = false;

    static void Describe(Schema<FinalBossSceneController>& schema);

    void StartEndScene();
    void DialogPanelClick();

private:
    Routine EndScene();
    Routine HaldrexDestroyEffect();
    Routine SendFishHome();
    Routine DriftToCentre();
    Routine KavimArrives();
    Routine KavimPunches();
    Routine KavimLeaves();
    Routine PavenaAppears();
    void AddPortal(Vec2 position, float seconds) const;

    /// Returns when the reader, or the line itself, has gone on from the last.
    Routine PlayLines(int first, int last);
    /// Keeps a line that has gone on by itself on the screen, and then waits for the reader after all.
    Routine HoldLine(int line, float seconds);
    void StartLine(int line);
    Routine ShowText();
    void AllowReadNext();
    Routine AutoRead(int lineIndex);

    engine::RoutineHandle typing_;
    bool hasStarted_ = false;
};

}  // namespace Tanko

#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Follows a finger that went down on its collider, except in a battle.
class DraggableObject : public Component {
protected:
    void OnFrame() override;

private:
    bool held_ = false;
};

/// Stays on the floor under its moving parent.
class Shadow : public Component {
public:
    float yValue = 0;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override { object().SetY(yValue); }
};

/// Removes its object after `time` seconds.
class AutoDestroyEffect : public Component {
public:
    float time = 0;

    static void Describe(Schema<AutoDestroyEffect>& schema);

protected:
    void OnFirstFrame() override { object().DestroyAfter(time); }
};

/// Makes a button swell up, wobble like a bubble, and pop when it is pressed.
class BubbleButtonEffect : public Component {
public:
    static void Describe(Schema<BubbleButtonEffect>& schema);

    void ClickEffect();

protected:
    void OnCreate() override { object().SetLocalScale(0); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tanko

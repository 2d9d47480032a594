#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// The top of a tree of widgets, which are drawn and touched in hierarchy order at the canvas's place in the sorting.
/// A canvas under no other covers the camera's view and is 1080 units high; one under another only changes the sorting.
class Canvas : public Component {
public:
    static constexpr float height = 1080;

    SortingLayer sortingLayer = SortingLayer::Interface;
    int order = 0;
    /// Off for widgets that live in the world, such as a label over a fish; give that canvas a scale of 0.01.
    bool fixedToCamera = true;

    static void Describe(Schema<Canvas>& schema);

    /// Brings every fixed canvas to the camera.
    static void FollowCamera();
    void Fit();

protected:
    void OnEnable() override;
};

/// Cuts the widgets under it to its rectangle.
class Mask : public Component {};

/// Fades everything on and under its object.
class Group : public Component {
public:
    float alpha = 1;

    static void Describe(Schema<Group>& schema);
};

/// Keeps its object's `Group` unseen for a moment after it is shown, though what it blocks is blocked at once: a busy
/// dialog whose work mostly ends within a frame or two must not flash up between two screens.
class ShowAfter : public Component {
public:
    float seconds = 0;  ///< Of real time.

    static void Describe(Schema<ShowAfter>& schema);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Fade(float alpha);

    float shownFor_ = 0;  ///< Real seconds.
};

/// Keeps its object in front of its siblings while it is shown: a panel that opens beside it later, such as one made
/// from a template under the same parent, goes under it. For a dialog that must be answered before anything else.
class Topmost : public Component {
protected:
    void OnEnable() override { ComeForward(); }
    void OnLateFrame() override { ComeForward(); }

private:
    void ComeForward();
};

}  // namespace engine

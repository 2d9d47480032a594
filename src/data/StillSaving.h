#pragma once

#include "engine/scene/Component.h"

/// A label that says "Still saving..." while the cloud has yet to answer a save of its game, for a screen that went on
/// without the answer.
class StillSaving : public engine::Component {
public:
    /// Whose saves it tells of: Tanko's bundle, else Gulpa's progress.
    bool isTanko = false;

    static void Describe(engine::Schema<StillSaving>& schema);

protected:
    void OnLateFrame() override;
};

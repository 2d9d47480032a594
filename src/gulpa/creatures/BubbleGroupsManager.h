#pragma once

#include <vector>

#include "data/gulpa/StageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Gulpa {

/// Releases a bubble from the sea floor now and then.
class BubbleGroupController : public engine::Component {
public:
    bool canCreateBubble = true;

    void StartCreateBubble(const BubbleData& bubbleData);
    void CreateNewBubble();
    void Pause() { canCreateBubble = false; }
    void Continue() { canCreateBubble = true; }

private:
    engine::Routine AutoCreateBubble(BubbleData bubbleData);

    engine::Template bubblePrefab_;
};

/// Starts and stops the bubble spawners of the current stage, and counts the stars that are eaten.
class BubbleGroupsManager : public engine::Component {
public:
    engine::Ref<engine::Object> _Bubble;
    engine::Template bubbleGroupPrefab;
    std::vector<engine::Ref<BubbleGroupController>> bubbleGroups;
    int starBubbleCount = 0;  ///< Over all stages of the level.

    static void Describe(engine::Schema<BubbleGroupsManager>& schema);

    void AddBubbles();
    void Pause();
    void Continue();
    void DestroyBubbleGroup();
    void CountStarBubbleEated();
    int GetTotalStarBubbleEated() const { return starBubbleCount; }
};

}  // namespace Gulpa

#pragma once

#include "engine/ui/Text.h"

namespace Gulpa {

/// A number that flies to the score, and counts when it gets there.
class PopupScoreController : public engine::Component {
public:
    engine::Ref<engine::Text> scoreText;
    float moveSpeed = 0;  ///< World units a second.

    static void Describe(engine::Schema<PopupScoreController>& schema);

    void Init(int value, engine::Ref<engine::Object> target);

private:
    engine::Routine Move(int value, engine::Ref<engine::Object> target);
};

}  // namespace Gulpa

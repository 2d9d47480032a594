#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace playtest {

/// What the automatic player makes of one look at a Gulpa stage: only what is on the screen, and where it is heading.
struct GulpaView {
    /// A box that is expected to keep its course.
    struct Mover {
        engine::Bounds box;
        engine::Vec2 velocity{0, 0};

        engine::Vec2 CenterIn(float seconds) const { return box.center() + velocity * seconds; }
    };

    /// How much room to give something.
    struct Risk {
        float harm;                  ///< 1 costs a life.
        float margin;                ///< World units.
        float drift;                 ///< Further margin for every second ahead, as it may change course.
        bool whenSwallowed = false;  ///< It harms through the mouth, not the body.
    };

    /// Something to keep away from.
    struct Hazard : Mover {
        Risk risk;
    };

    /// A fish that is after the player. Its box takes in its jaws on either side, since it can turn at any moment.
    struct Hunter : Mover {
        float speed = 0;

        void Pursue(engine::Vec2 quarry, float seconds);
    };

    /// Something to bring the mouth to.
    struct Goal : Mover {
        float worth = 0;
        engine::Ref<engine::Object> object;
    };

    /// The player's own fish.
    struct Swimmer {
        engine::Vec2 position{0, 0};
        bool facesRight = false;
        float speed = 0;
        engine::Vec2 halfBody{0, 0};
        engine::Vec2 mouthOffset{0, 0};  ///< When it faces right.
        float mouthRadius = 0;
        engine::Bounds range;
        float reversedSeconds = 0;  ///< For so long, poison turns its steering about.

        engine::Vec2 mouth() const {
            return position + engine::Vec2(facesRight ? mouthOffset.x : -mouthOffset.x, mouthOffset.y);
        }
        void Swim(engine::Vec2 direction, float seconds);
    };

    Swimmer self;
    std::vector<Hazard> hazards;
    std::vector<Hunter> hunters;
    std::vector<Goal> goals;
    std::vector<engine::Vec2> prey, predators, poisonFish;
    std::vector<engine::Vec2> traps;  ///< Mines and oysters.

    /// The player's fish must be in the water.
    static GulpaView Look();
};

}  // namespace playtest

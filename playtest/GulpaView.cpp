/*
 * Looks at the running stage once and boils it down to the hazards, hunters, goals and positions
 * that a plan can be made from. An Onlooker records the player's own fish first, sorts the other
 * objects by box, kind and level, and deals with the bosses last, since their goals depend on
 * baits gathered on the way. Swim and Pursue then carry the player's fish and a hunter forward in
 * the copied data, so that a move can be tried out without touching the game.
 */
#include "playtest/GulpaView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/BombController.h"
#include "gulpa/creatures/BossFishController.h"
#include "gulpa/creatures/JellyFishController.h"
#include "gulpa/creatures/OysterController.h"
#include "gulpa/creatures/PufferFishController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PlayableFishController.h"

namespace playtest {
namespace {

using namespace engine;
using namespace Gulpa;
using Risk = GulpaView::Risk;

constexpr Risk jaws{1, 0.45F, 0.7F};
/// A fish that turns round has its jaws where its tail was.
constexpr Risk turningJaws{0.3F, 0.3F, 0.3F};
constexpr Risk mine{1, 0.45F, 0.1F};
constexpr Risk oyster{1, 0.15F, 0};
constexpr Risk sting{0.4F, 0.35F, 0.3F};
constexpr Risk spikes{0.15F, 0.3F, 0.1F};
// The last field ties the harm to the mouth, so the body may brush past.
constexpr Risk unwantedMeal{0.25F, 0.25F, 0.3F, true};

// Against the growth points of a fish.
constexpr float treatWorth = 1;
constexpr float requiredWorth = 20;
constexpr float tailWorth = 15;
// The full figure is for biting a sick boss; a spot behind a bait gets it divided by a distance.
constexpr float bossWorth = 200;

// Takes half the size: {3, 1} gives a box six wide and two high.
Bounds Around(Vec2 center, Vec2 half) { return {center - half, center + half}; }

/// An angry boss stands still for a moment before it charges.
bool IsHunting(const FishController& fish) { return fish.currentChaseDuration > 0 || fish.currentStopDuration > 0; }

/// Sorts what is on the screen into hazards and goals.
class Onlooker {
public:
    // Works once for each Onlooker, since the view is moved out at the end.
    GulpaView Look() {
        SeeSelf();
        for (const auto& thing : Scenes::root().GetAllInChildren<GameObjectController>()) {
            if (thing->isDestroyed || thing.As<PlayableFishController>()) continue;
            const Bounds box = thing->Get<Collider>()->bounds();
            const auto fish = thing.As<FishController>();
            if (fish && fish->swimType == SwimType::Alert && fish->speed == 0) {
                // Signs are dealt with before the screen test, so one counts even if its box lies
                // off the screen.
                SeeWarning(box);
            } else if (box.Touches(screen_)) {
                fish ? SeeFish(*fish, box) : SeeThing(*thing, box);
            }
        }
        // A bait may come later in the loop than its boss, so no boss is judged until the loop is
        // over. Fight also needs the range that SeeSelf has stored.
        for (const auto& boss : bosses_) Fight(*boss);
        return std::move(view_);
    }

private:
    void SeeSelf() {
        const Bounds mouth = player_.fishMouth->bounds();
        // The sign of x is dropped below, and Swimmer::mouth() puts it back from facesRight.
        const Vec2 offset = mouth.center() - player_.position();
        // With this ability at its highest level the steering is reported as normal, even while
        // the poisoned time still runs.
        const bool immune = player_.abilityManager->IsMaxLv(AbilityName::Potion);
        view_.self = {.position = player_.position(),
                      .facesRight = player_.facesRight(),
                      .speed = player_.speed * player_.speedChange,
                      .halfBody = player_.fishBody->bounds().extents(),
                      .mouthOffset = {std::abs(offset.x), offset.y},
                      .mouthRadius = mouth.extents().x,
                      .range = {{player_.minX, player_.minY}, {player_.maxX, player_.maxY}},
                      .reversedSeconds = immune ? 0 : player_.currentPoisonedDuration};
    }

    /// The sign at the edge of the screen shows where a predator is about to burst in.
    void SeeWarning(Bounds box) {
        // Added on both sides, while the height is halved: a sign with extents {1, 1} becomes a
        // hazard 8 wide and 1 high.
        constexpr float charge = 3;
        view_.hazards.push_back({{Around(box.center(), {box.extents().x + charge, box.extents().y / 2})}, jaws});
    }

    void SeeThing(GameObjectController& thing, Bounds box) {
        const GulpaView::Mover mover{box, thing.myBody ? thing.myBody->velocity : Vec2(0, 0)};
        if (thing.Get<JellyFishController>()) {
            // Its course comes from its speed along y, not from the velocity of its body.
            view_.hazards.push_back({{box, {0, thing.speed}}, sting});
        } else if (thing.Get<OysterController>()) {
            view_.hazards.push_back({mover, oyster});
            view_.traps.push_back(box.center());
        } else if (IsTagged(thing, TagName::Bomb)) {
            SeeMine(thing, box);
        } else if (IsTagged(thing, TagName::AdsBubble)) {
            view_.hazards.push_back({mover, unwantedMeal});
        } else if (IsTagged(thing, TagName::StarBubble)) {
            AddGoal(thing, mover, inChallenge_ && challenge_.remainStarBubbleNumber > 0 ? requiredWorth : treatWorth);
        } else if (IsTagged(thing, TagName::Item) && inChallenge_ && challenge_.remainPearlNumber > 0) {
            // Items are passed over unless pearls are still needed, and then count 40, twice as
            // much as a required fish.
            AddGoal(thing, mover, 2 * requiredWorth);
        }
    }

    void SeeMine(GameObjectController& thing, Bounds box) {
        const BombController& bomb = *thing.Get<BombController>();
        // The step is cut to the bomb's speed but never passes the target: at speed 2, a target 5
        // away gives a velocity of length 2, and one 0.2 away gives 0.2.
        const Vec2 fall = MoveTowards(Vec2(0, 0), bomb.GetTargetPos() - bomb.position(), bomb.speed);
        view_.hazards.push_back({{box, fall}, mine});
        view_.traps.push_back(box.center());
        baits_.push_back({box.center(), &BossFishData::bombDamage_Hp});
    }

    // The first match wins. A puffed-up fish is spikes whatever its level, and a fish of a higher
    // level is a predator even if it is poisonous. Only what is left, at the player's level or
    // below, is a meal.
    void SeeFish(FishController& fish, Bounds box) {
        const GulpaView::Mover mover{box, fish.myBody->velocity};
        if (const auto puffer = fish.Get<PufferFishController>(); puffer && puffer->isPuffing) {
            view_.hazards.push_back({{Around(fish.position(), fish.object().localScale()), mover.velocity}, spikes});
            baits_.push_back({fish.position(), &BossFishData::pufferFishDamage_Hp});
        } else if (fish.fishLv > player_.fishLv) {
            // Kept for Fight even when its mouth is inactive and it is not hunting, as a calm boss
            // still has a tail to bite.
            if (const auto boss = fish.Get<BossFishController>()) bosses_.push_back(boss);
            if (fish.mouth().active() || IsHunting(fish)) SeePredator(fish);
        } else if (fish.fishName == FishName::PoisonFish) {
            view_.hazards.push_back({mover, unwantedMeal});
            view_.poisonFish.push_back(fish.position());
            baits_.push_back({fish.position(), &BossFishData::bittenDamage_Hp});
        } else {
            // Listed as prey even when a worth of 0 keeps it out of the goals.
            view_.prey.push_back(fish.position());
            AddGoal(fish, mover, WorthOf(fish));
        }
    }

    void SeePredator(const FishController& fish) {
        const Bounds mouth = fish.mouth().Get<Collider>()->bounds();
        // The mouth mirrored about the fish: at x 10 with its mouth at 12, it would have it at 2 *
        // 10 - 12 = 8 after a turn.
        const Bounds turned = Around({2 * fish.position().x - mouth.center().x, mouth.center().y}, mouth.extents());
        const Vec2 velocity = fish.myBody->velocity;
        if (IsHunting(fish)) {
            const Bounds both{{std::min(mouth.min.x, turned.min.x), mouth.min.y},
                              {std::max(mouth.max.x, turned.max.x), mouth.max.y}};
            // Kept apart from the hazards because Pursue bends its course towards the player,
            // where a hazard goes straight on.
            view_.hunters.push_back({{both, velocity}, fish.currentChaseSpeed});
        } else {
            view_.hazards.push_back({{mouth, velocity}, jaws});
            // Only a fish that swims at random gets this second, milder hazard on its other side.
            if (fish.swimType == SwimType::Random) view_.hazards.push_back({{turned, velocity * 0.5F}, turningJaws});
        }
        // A bite of its tail would set it on the player, for nothing but score.
        if (fish.fishTail && fish.fishTail->active() && !fish.Get<BossFishController>()) {
            view_.hazards.push_back({{fish.fishTail->Get<Collider>()->bounds(), velocity}, unwantedMeal});
        }
        view_.predators.push_back(mouth.center());
    }

    // In a challenge the two lists run in parallel. An entry with nothing left to catch does not
    // end the search, as a later one may ask for the same fish; without a match the worth is 0,
    // and AddGoal drops it.
    float WorthOf(const FishController& fish) const {
        if (!inChallenge_) return static_cast<float>(fish.grownthPoint);
        for (std::size_t i = 0; i < challenge_.requirementFishList.size(); ++i) {
            const FishData& required = *challenge_.requirementFishList[i];
            const bool same = required.fishName == fish.fishName && required.fishColor == fish.fishColor;
            if (same && challenge_.remainFishNumberList[i] > 0) return requiredWorth;
        }
        return 0;
    }

    /// Bites a sick boss, provokes a calm one, and puts what hurts it between itself and an angry one.
    void Fight(BossFishController& boss) {
        constexpr float standOff = 3.5F, elbowRoom = 1;
        const Vec2 velocity = boss.myBody->velocity;
        // Sickness is tested first, so a boss that is poisoned and hunting at once is bitten, not
        // lured.
        if (boss.currentPoisonedDuration > 0) {
            AddGoal(boss, {boss.Get<Collider>()->bounds(), velocity}, bossWorth);
        } else if (IsHunting(boss)) {
            for (const auto& [at, damage] : baits_) {
                if ((*boss.bossFishData).*damage <= 0) continue;
                // Lies beyond the bait on the line from the boss, so that its charge crosses the
                // bait. With the boss at x 0 and the bait at 4, the spot is at 7.5 and worth 200 /
                // 7.5, about 27.
                const Vec2 spot = at + Normalized(at - boss.position()) * standOff;
                // Takes the range as centred on the origin: with a maximum of {9, 5}, the spot
                // must lie within 8 and 4 of it.
                if (!Around({0, 0}, view_.self.range.max - Vec2(elbowRoom)).Contains(spot)) continue;
                view_.goals.push_back({{{spot, spot}}, bossWorth / (standOff + Distance(at, boss.position())), {}});
            }
        } else if (boss.fishTail->active()) {
            AddGoal(boss, {boss.fishTail->Get<Collider>()->bounds(), velocity}, tailWorth);
        }
    }

    void AddGoal(const Component& thing, const GulpaView::Mover& mover, float worth) {
        if (worth > 0) view_.goals.push_back({mover, worth, thing.object()});
    }

    /// Something that may hurt a boss, and the figure of its rule that tells whether it does.
    struct Bait {
        Vec2 position;
        int BossFishData::*damage;
    };

    // Dereferenced as soon as the Onlooker is made, which is why the fish has to be there before a
    // look.
    const PlayableFishController& player_ = *Stage().playableFish;
    const BossStageData& challenge_ = Level().bossStageData;
    const bool inChallenge_ = Stage().stageMode == StageMode::BossStage;
    const Bounds screen_ = Camera::main()->view();
    std::vector<Ref<BossFishController>> bosses_;
    std::vector<Bait> baits_;
    GulpaView view_;
};

}  // namespace

// Each axis is clamped by itself, so a fish against a wall still slides along it. At speed 4, {1,
// 0} for half a second moves it 2 units. A purely vertical move leaves its facing alone, and
// poison is not considered here: the direction is the one in which the fish really goes.
void GulpaView::Swimmer::Swim(Vec2 direction, float seconds) {
    position.x = Clamp(position.x + direction.x * speed * seconds, range.min.x, range.max.x);
    position.y = Clamp(position.y + direction.y * speed * seconds, range.min.y, range.max.y);
    if (direction.x != 0) facesRight = direction.x > 0;
}

void GulpaView::Hunter::Pursue(Vec2 quarry, float seconds) {
    // It takes a second to come up to speed, on each axis.
    const Vec2 wanted = Normalized(quarry - box.center()) * speed;
    velocity = {MoveTowards(velocity.x, wanted.x, speed * seconds), MoveTowards(velocity.y, wanted.y, speed * seconds)};
    // Uses the velocity just updated, so this has to come second. The size of the box stays.
    box = Around(CenterIn(seconds), box.extents());
}

GulpaView GulpaView::Look() { return Onlooker().Look(); }

}  // namespace playtest

/*
 * Boxes, circles and bodies are set up from JSON scenes, and the tests check which contacts are
 * reported, what the overlap queries find and where bodies come to rest. Place writes the layer
 * table before it shows a scene that refers to it. A contact reaches a Probe as a trigger
 * callback, which adds an entry to the shared static journal, and JournalOf runs frames and then
 * returns and empties that journal. Expected strings therefore cover just the frames since the
 * last read, in the order of the callbacks.
 */
#include "engine/physics/Physics.h"

#include "engine/Probe.h"
#include "engine/physics/Body.h"

namespace engine {
namespace {

/// Probes on colliders of three layers, which note the contacts that begin and end.
class Contacts : public ProbeTest {
protected:
    /// Red meets blue, and green meets green.
    void Place(const std::string& objects) {
        // The table has to exist before Show, whose settings name it. Red does not meet red here,
        // nor blue blue, so overlaps between those leave no entry.
        studio.Write("Layers.json",
                     R"({"names": {"red": 1, "blue": 31, "green": 2}, "pairs": {"red": "blue", "green": "green"}})");
        Show(objects, "", R"({"layers": "Layers"})");
        // Probe looks its callback names up inside this string, so stays go unnoted until a test
        // adds the word.
        Probe::watched = "begin end";
    }
};

TEST_F(Contacts, BeginStayAndEndReachTheColliderAndItsBodyByTheLayerTable) {
    // Boxes of size 1 reach 0.5 from their centres, so food at 0.99 overlaps fish, mouth and tail
    // by 0.01. Only the red mouth may meet blue, and the fish hears of it because its Body carries
    // the mouth. Fish and tail are both green and overlap, yet report nothing, as they belong to
    // one body. The stranger is red and pairs with none of them.
    Place(R"({"name": "fish", "Body": {}, "Probe": {}, "layer": "green", "BoxCollider": 1, "children": [
                {"name": "mouth", "layer": "red", "BoxCollider": 1, "Probe": {}}, {"name": "tail", "layer": "green", "BoxCollider": 1}]},
             {"name": "food", "layer": "blue", "position": [0.99, 0], "BoxCollider": 1, "Probe": {}},
             {"name": "stranger", "layer": "red", "position": [-0.5, 0], "BoxCollider": 1})");
    Probe::watched = "begin stay end";
    EXPECT_EQ(JournalOf(1), "mouth.begin:food fish.begin:food food.begin:mouth");
    EXPECT_EQ(JournalOf(1), "mouth.stay:food fish.stay:food food.stay:mouth");
    // At 1.01 a gap of 0.01 opens. Two frames run, yet the end is noted once and no stay comes
    // with it.
    Named("food").SetX(1.01F);
    EXPECT_EQ(JournalOf(2), "mouth.end:food fish.end:food food.end:mouth");
}

TEST_F(Contacts, ReEnablingIsANewBeginAndASwitchedOffColliderHearsNoMore) {
    // Circles of radius 1 at -1.5 and 1.5 both overlap the one at 0, but stand 3 apart and so miss
    // each other.
    Place(R"({"name": "a", "layer": "green", "CircleCollider": 1, "Probe": {}},
             {"repeat": [-1.5, 1.5], "name": "b{n}", "position": ["{item}", 0], "layer": "green", "CircleCollider": 1})");
    const auto collider = Named("a").Get<Collider>();
    EXPECT_EQ(JournalOf(2), "a.begin:b1 a.begin:b2");
    // Off and on between two frames still counts as an end and a new begin for both contacts. The
    // handler then switches the collider off during the first new begin, so the begin for b2, due
    // in the same frame, is not delivered.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    ProbeOf("a").on["begin"] = [&] { collider->SetEnabled(false); };
    EXPECT_EQ(JournalOf(1), "a.end:b1 a.end:b2 a.begin:b1");
}

TEST_F(Contacts, ADeafColliderMissesTheOverlapsThatStartWhileItIsDeafAndNoOthers) {
    studio.Write("Layers.json",
                 R"({"names": {"red": 1, "blue": 31, "green": 2}, "pairs": {"red": ["blue", "green"]}})");
    Show(R"({"name": "hunter", "layer": "red", "BoxCollider": 1, "Probe": {}},
            {"name": "prey", "layer": "blue", "BoxCollider": 1, "Probe": {}},
            {"name": "late", "layer": "blue", "position": [5, 0], "BoxCollider": 1},
            {"name": "rock", "layer": "green", "position": [0.5, 0], "BoxCollider": 1})",
         "", R"({"layers": "Layers"})");
    Probe::watched = "begin stay end";
    bool deaf = true;
    // The returned mask names the layers to ignore, and 0 ignores none. Prey is unheard from the
    // start, and since the contact is dropped as a whole, prey's own probe hears nothing either.
    Named("hunter").Get<Collider>()->deafTo = [&] { return deaf ? MaskOf(31) : 0; };
    EXPECT_EQ(JournalOf(1), "hunter.begin:rock");
    // The overlap with prey began unheard, so it shows up as a stay without a begin.
    deaf = false;
    EXPECT_EQ(JournalOf(1), "hunter.stay:prey prey.stay:hunter hunter.stay:rock") << "an overlap that went on";
    deaf = true;
    // Both changes fall into the deaf time: prey leaves without an end, and late arrives without a
    // begin. Once hearing returns, prey comes back with a true begin, while late is already a
    // stay.
    Named("prey").SetX(5);
    Named("late").SetX(0);
    EXPECT_EQ(JournalOf(1), "hunter.stay:rock") << "no end while deaf";
    deaf = false;
    Named("prey").SetX(0);
    EXPECT_EQ(JournalOf(1), "hunter.begin:prey prey.begin:hunter hunter.stay:late hunter.stay:rock");
}

TEST_F(Contacts, ShapesFollowThePoseAtOnce) {
    // The offset puts the box at x 0 to 2 and y -0.1 to 0.1 from its object, so mirroring, scaling
    // and turning all move it.
    Place(R"({"name": "a", "layer": "red", "BoxCollider": {"size": [2, 0.2], "offset": [1, 0]}, "Probe": {}},
             {"name": "b", "layer": "blue", "CircleCollider": 0.25})");
    const auto box = Named("a").Get<Collider>();
    // With radius 0.25, a circle at 2.2 reaches back to 1.95 and touches the box that ends at 2.
    // At (2.2, 0.3) the nearest corner is (2, 0.1), about 0.283 away, so it misses although the
    // bounding boxes overlap. A scale of zero and an endless position must give no contact.
    const struct {
        Vec2 position, scale;
        float rotation;
        Vec2 circleAt;
        bool touches;
    } cases[] = {
        {{0, 0}, {1, 1}, 0, {2.2F, 0}, true},   {{0, 0}, {-1, 1}, 0, {2.2F, 0}, false},
        {{0, 0}, {-2, 1}, 0, {-4.2F, 0}, true}, {{0, 0}, {1, 1}, 45, {1, 1}, true},
        {{0, 0}, {1, 1}, 45, {1.2F, 0}, false}, {{0, 0}, {1, 1}, 0, {2.2F, 0.3F}, false},
        {{0, 0}, {0, 0}, 0, {0, 0}, false},     {{endless, endless}, {1, 1}, 0, {endless, endless}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Named("a").SetPosition(c.position);
        Named("a").SetLocalScale(c.scale);
        Named("a").SetRotation(c.rotation);
        Named("b").SetPosition(c.circleAt);
        // No frame has run since the pose was set, so both queries must work from the new pose and
        // not from the last step.
        EXPECT_EQ(box->IsTouching(*Named("b").Get<Collider>()), c.touches);
        EXPECT_EQ(Physics::Overlapping(*box, MaskOf(31)).size(), c.touches ? 1U : 0U);
        // Switching b off and on makes a touch begin anew; after a case that touched too, it would
        // otherwise be a mere stay.
        Named("b").SetActive(false);
        Named("b").SetActive(true);
        EXPECT_EQ(JournalOf(1).find("begin") != std::string::npos, c.touches);
    }
    Named("b").SetPosition({3, 3});
    EXPECT_EQ(Physics::AtPoint({3.2F, 3}, MaskOf(31)).size(), 1U);
    EXPECT_TRUE(Physics::AtPoint({3.2F, 3}, MaskOf(1)).empty());
}

TEST_F(Contacts, BodiesFallOntoSolidGroundAndAForceLastsOneStep) {
    Place(R"({"name": "crab", "layer": "red", "position": [0, 3], "Body": 1, "BoxCollider": {"isTrigger": false}},
             {"name": "floor", "layer": "blue", "position": [0, -1], "BoxCollider": {"size": [9, 1], "isTrigger": false}},
             {"name": "ball", "Body": {"mass": 2}})");
    Body& ball = *Named("ball").body();
    // An impulse of 2 on mass 2 gives a speed of 1 at once. The force gives 120 / 2 / 60 = 1 in
    // one step of a sixtieth of a second, and would go on speeding the ball up if it were kept for
    // the next step.
    ball.AddImpulse({2, 0});
    ball.AddForce({0, 120});
    session().Run(3);
    EXPECT_NEAR(Distance(ball.velocity, {1, 1}), 0, 1e-5);
    EXPECT_NEAR(Named("ball").position().x, 3, 1e-3);
    EXPECT_NEAR(Named("crab").position().y, 0, 0.01);
    EXPECT_TRUE(Named("crab").Get<Collider>()->IsTouching(*Named("floor").Get<Collider>()));
}

TEST_F(Contacts, ABodyOnTwoPiecesOfGroundRestsAsOnOne) {
    // The floors span -3 to 1 and -1 to 3, so the crab at 0 stands on both at once.
    Place(R"({"name": "crab", "layer": "red", "position": [0, 3], "Body": 1, "BoxCollider": {"isTrigger": false}},
             {"repeat": [-1, 1], "name": "floor{n}", "layer": "blue", "position": ["{item}", -1],
              "BoxCollider": {"size": [4, 1], "isTrigger": false}})");
    session().Run(2);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // The ground's top is at -0.5, and the crab settles 0.005 deep in it. Four frames in a row
        // must agree to 1e-5, so two supports may neither lift it nor make it tremble.
        EXPECT_NEAR(Named("crab").position().y, -0.005F, 1e-5);
        session().Frames(1);
    }
}

}  // namespace
}  // namespace engine

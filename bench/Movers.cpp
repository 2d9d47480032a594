// What a frame of moving triggers costs in the engine, beside the same boxes in a plain rigid-body world.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

// Half extents around the origin: the area is 16 wide and 9 high. The box size below is a full
// size.
constexpr Vec2 halfArea{8, 4.5F};
constexpr Vec2 boxSize{0.6F, 0.4F};
constexpr float topSpeed = 2;
constexpr int commonLayer = 1;
constexpr int rareLayer = 2;
constexpr int warmUpFrames = 120;

// Indices 0, 20, 40 and so on are rare, so 250 movers make 13 rare ones and 237 common ones.
int LayerOf(int index) { return index % 20 == 0 ? rareLayer : commonLayer; }
// Each layer meets only the other one, so the many overlaps between common boxes yield no
// contacts.
int OtherLayer(int layer) { return layer == rareLayer ? commonLayer : rareLayer; }
Vec2 RandomPlace() { return {Random::Float(-halfArea.x, halfArea.x), Random::Float(-halfArea.y, halfArea.y)}; }

Vec2 Bounced(Vec2 position, Vec2 velocity) {
    for (const int axis : {0, 1}) {
        // Only a velocity that points outwards is turned. At x 8.1 with velocity 1.5 the product
        // is positive and the velocity becomes -1.5; if the box is still outside a frame later,
        // the product is negative and it keeps heading back. Without the second test it would flip
        // to and fro at the edge.
        if (std::abs(position[axis]) > halfArea[axis] && position[axis] * velocity[axis] > 0) velocity[axis] *= -1;
    }
    return velocity;
}

/// Keeps its body inside the area.
class Bouncer : public Component {
protected:
    void OnPhysicsStep() override { object().body()->velocity = Bounced(position(), object().body()->velocity); }
};

void Movers(benchmark::State& state) {
    Engine engine({});
    std::array<LayerMask, layerCount> meets{};
    for (const int layer : {commonLayer, rareLayer}) meets[layer] = MaskOf(OtherLayer(layer));
    PhysicsWorld::SetLayerTable(meets);
    for (int i = 0; i < state.range(); ++i) {
        Object& mover = Object::Create("Mover");
        mover.layer = LayerOf(i);
        mover.SetPosition(RandomPlace());
        mover.Add<Body>().velocity = Random::InsideUnitCircle() * topSpeed;
        mover.Add<BoxCollider>().size = boxSize;
        mover.Add<Bouncer>();
    }
    // Runs before the clock starts, so that the cost of the first frames stays out of the result.
    for (int i = 0; i < warmUpFrames; ++i) engine.RunFrame();
    for ([[maybe_unused]] auto iteration : state) engine.RunFrame();
}

void AddSensor(b2World& world, int layer) {
    const Vec2 place = RandomPlace();
    const Vec2 velocity = Random::InsideUnitCircle() * topSpeed;
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = {place.x, place.y};
    body.linearVelocity = {velocity.x, velocity.y};
    b2PolygonShape box;
    // SetAsBox takes half extents, so 0.6 by 0.4 is passed as 0.3 by 0.2.
    box.SetAsBox(boxSize.x / 2, boxSize.y / 2);
    b2FixtureDef fixture;
    fixture.shape = &box;
    // Sensors report overlaps without pushing, so boxes pass through one another and only Bounced
    // changes their course.
    fixture.isSensor = true;
    fixture.filter.categoryBits = MaskOf(layer);
    fixture.filter.maskBits = MaskOf(OtherLayer(layer));
    // Box2D copies the shape into the fixture, which is why a local one will do.
    world.CreateBody(&body)->CreateFixture(&fixture);
}

void BareWorld(benchmark::State& state) {
    Random::Seed(1);
    // No gravity, so speeds stay as they were drawn.
    b2World world({0, 0});
    for (int i = 0; i < state.range(); ++i) AddSensor(world, LayerOf(i));
    // Bounces are applied before the world steps, with the same function the engine's movers use,
    // to keep the two benchmarks comparable.
    const auto step = [&] {
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 at = body->GetPosition(), going = body->GetLinearVelocity();
            const Vec2 velocity = Bounced({at.x, at.y}, {going.x, going.y});
            body->SetLinearVelocity({velocity.x, velocity.y});
        }
        world.Step(Time::step(), 8, 3);
    };
    for (int i = 0; i < warmUpFrames; ++i) step();
    for ([[maybe_unused]] auto iteration : state) step();
}

BENCHMARK(Movers)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareWorld)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

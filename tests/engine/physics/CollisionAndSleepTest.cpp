// Contacts and rest: collision enter once per touching pair with the other
// side's tag, on both sides, never for triggers; a sleeping body stands at
// exactly zero velocity; the deactivation time decides when it sleeps; and a
// body put back where it started steps as it first did once the world
// restarts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CollisionListener.h"
#include "PhysicsTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using PhysicsTesting::Box;
using PhysicsTesting::MakeBody;

class CollisionAndSleepTest : public PhysicsTesting::PhysicsTest {};

// Sits on the same object as the collider and keeps the other side's tag for each enter, in order.
// Repeated enters stay visible as repeated tags, which a set or a flag would hide.
class ContactLog : public Cloneable<ContactLog>, public CollisionListener {
public:
  void OnCollisionEnter(const Collision& collision) override { tags.push_back(collision.otherTag); }
  std::vector<std::string> tags;
};

// The name doubles as the tag, so the other side's log tells which body it met.
Rigidbody* Dropped(const std::string& name, const Vector3& position) {
  BoxCollider* box = Box(name, position);
  box->sceneObject()->SetTag(name);
  return MakeBody(box);
}

// Counts steps from 1 and returns -1 if the body is still awake at the limit, so callers must
// check for a positive result before using it.
int StepsToSleep(Rigidbody* body, int limit) {
  for (int step = 1; step <= limit; ++step) {
    PhysicsWorld::Default().Simulate(1.0f / 60.0f);
    if (body->IsSleeping()) return step;
  }
  return -1;
}

TEST_F(CollisionAndSleepTest, TouchingPairsEnterOnceOnBothSidesWithTheOthersTag) {
  // Centred at -0.5 and 1 high, so the floor's top is at y 0.
  BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  floor->sceneObject()->SetTag("Tray");
  auto* floorLog = floor->sceneObject()->AddComponent<ContactLog>();
  Rigidbody* die = Dropped("Die", {0, 1.0f, 0});
  auto* dieLog = die->sceneObject()->AddComponent<ContactLog>();
  // A cube of 3 around y 0.5 reaches from -1 to 2, so the die is inside it from start to rest and
  // the floor overlaps it too. Neither log may show it.
  BoxCollider* zone = Box("Zone", {0, 0.5f, 0}, Vector3(3.0f));
  zone->SetIsTrigger(true);
  for (int step = 0; step < 120; ++step) PhysicsWorld::Default().Simulate(1.0f / 60.0f);
  EXPECT_EQ(dieLog->tags, std::vector<std::string>{"Tray"}) << "resting on the floor is one contact, and a trigger none";
  EXPECT_EQ(floorLog->tags, std::vector<std::string>{"Die"});

  // Lifted off and dropped again: a second enter.
  die->transform()->SetPosition({0, 1.0f, 0});
  for (int step = 0; step < 120; ++step) PhysicsWorld::Default().Simulate(1.0f / 60.0f);
  // The log is not cleared in between, so 2 means exactly one more enter.
  EXPECT_EQ(dieLog->tags.size(), 2u);
}

TEST_F(CollisionAndSleepTest, ASleepingBodyStandsAtExactlyZeroVelocityAfterTheDeactivationTime) {
  struct Case {
    float deactivation;
    int atMost;
  };
  for (const Case& c : {Case{2.0f, 400}, Case{0.25f, 150}}) {
    SCOPED_TRACE(c.deactivation);
    // Each case needs a world without the floor and die of the one before.
    Reset();
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* body = Dropped("Die", {0, 1.5f, 0});
    body->SetSleepThresholds(0.08f, 0.5f);
    body->SetAngularVelocity({1.0f, 2.0f, 0.5f});
    PhysicsWorld::Default().SetDeactivationTime(c.deactivation);
    const int steps = StepsToSleep(body, 1000);
    ASSERT_GT(steps, 0);
    EXPECT_LE(steps, c.atMost);
    // Bullet's own count: at least the deactivation time below the thresholds.
    EXPECT_GE(steps, static_cast<int>(c.deactivation * 60.0f));
    // Compared exactly, since a tolerance would also accept a body that still creeps.
    EXPECT_EQ(body->velocity(), Vector3(0.0f));
    EXPECT_EQ(body->angularVelocity(), Vector3(0.0f));
  }
  Testing::LogCapture log;
  PhysicsWorld::Default().SetDeactivationTime(0.0f);
  // Zero is refused with one error, and the 0.25 s set by the last case stays in force.
  EXPECT_EQ(PhysicsWorld::Default().deactivationTime(), 0.25f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(CollisionAndSleepTest, ABodyPutBackStepsAsItFirstDidOnceTheWorldRestarts) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* body = Dropped("Die", {0, 0.6f, 0});
  body->transform()->SetEulerAngles({10.0f, 20.0f, 30.0f});
  const Vector3 startPosition = body->transform()->position();
  const Quaternion startRotation = body->transform()->rotation();
  // Resets the world first, then pushes the body and records 90 positions. Before returning it
  // restores pose and velocities, so the next run starts from the same values. The rotation is
  // restored from the saved quaternion, not converted from angles again.
  auto run = [&] {
    std::vector<Vector3> poses;
    PhysicsWorld::Default().ResetSimulationState();
    body->AddForce({3.0f, 0.0f, 1.0f}, ForceMode::Impulse);
    body->AddTorque({0.0f, 2.0f, 0.0f}, ForceMode::Impulse);
    for (int step = 0; step < 90; ++step) {
      PhysicsWorld::Default().Simulate(1.0f / 60.0f);
      poses.push_back(body->transform()->position());
    }
    body->transform()->SetPositionAndRotation(startPosition, startRotation);
    body->SetVelocity(Vector3(0.0f));
    body->SetAngularVelocity(Vector3(0.0f));
    return poses;
  };
  const std::vector<Vector3> first = run();
  const std::vector<Vector3> second = run();
  // Exact equality: anything carried over from the first run would show as a difference in some
  // step.
  EXPECT_EQ(first, second);
}

}  // namespace

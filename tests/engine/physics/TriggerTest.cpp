// Trigger enter and exit: once each for every way a collider can come into
// a trigger (there from the start, both static; activated inside; moved in;
// enabled inside) and leave it (moved out, deactivated, destroyed,
// disabled), heard on both sides, through the frame loop's physics step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/TriggerListener.h"
#include "PhysicsTestSupport.h"

namespace {

using namespace Engine;
using PhysicsTesting::Box;

// One list shared by every listener, so it shows the order of calls across objects and not just
// within one. It is static and outlives a test.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Writes its own name first, then + for enter or - for exit, then the other side: "Gate+Other"
// means the gate heard Other come in.
class Listener : public Cloneable<Listener>, public TriggerListener {
public:
  void OnTriggerEnter(Collider& other) override { Trace().push_back(name() + "+" + other.name()); }
  void OnTriggerExit(Collider& other) override { Trace().push_back(name() + "-" + other.name()); }
};

enum class Arrive { AtStart, Activated, MovedIn, ColliderEnabled };
enum class Leave { MovedOut, Deactivated, Destroyed, ColliderDisabled };

struct TriggerCase {
  const char* name;
  Arrive arrive;
  Leave leave;
  RigidbodyType body;  // Static: no Rigidbody
  bool otherIsTrigger;
  // The whole trace expected after leaving, in order, with the gate's entry first.
  std::vector<std::string> exits;
};

class TriggerEvents : public PhysicsTesting::PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Cleared after the base reset, so entries left by an earlier test, or logged while its
    // objects go away, do not count here.
    Trace().clear();
  }
  static void Step() { FrameLoop::Step(0.02f); }
};

TEST_P(TriggerEvents, EnterAndExitComeOnceOnBothSides) {
  const TriggerCase& c = GetParam();
  BoxCollider* gate = Box("Gate", {0, 0, 0}, {2, 2, 2});
  gate->SetIsTrigger(true);
  gate->sceneObject()->AddComponent<Listener>();

  SceneObject* other = SceneObject::Create("Other");
  // Switched off before the collider is added, so the collider is not active inside the gate even
  // for a moment.
  if (c.arrive == Arrive::Activated) other->SetActive(false);
  // The gate spans -1 to 1 on each axis: a centre at x = 0.5 is inside it, one at x = 5 is well
  // clear.
  other->transform()->SetPosition(c.arrive == Arrive::MovedIn ? Vector3(5, 0, 0) : Vector3(0.5f, 0, 0));
  auto* box = other->AddComponent<BoxCollider>();
  box->SetIsTrigger(c.otherIsTrigger);
  if (c.body != RigidbodyType::Static) {
    Rigidbody* body = PhysicsTesting::MakeBody(box, c.body);
    // Without gravity a dynamic body stays where the test puts it, so an enter or exit can come
    // only from the change under test.
    body->SetUseGravity(false);
  }
  other->AddComponent<Listener>();
  if (c.arrive == Arrive::ColliderEnabled) box->SetEnabled(false);

  // Late arrivals first get a step in which nothing may be heard, which shows that an inactive,
  // distant or disabled collider is not reported. AtStart skips this, so its enter has to come
  // from the very first step.
  if (c.arrive != Arrive::AtStart) {
    Step();
    EXPECT_TRUE(Trace().empty());
    switch (c.arrive) {
      case Arrive::Activated: other->SetActive(true); break;
      case Arrive::MovedIn: other->transform()->SetPosition({0.5f, 0, 0}); break;
      case Arrive::ColliderEnabled: box->SetEnabled(true); break;
      case Arrive::AtStart: break;
    }
  }
  Step();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Gate+Other", "Other+Gate"}));
  // The world holds one event for the pair although two listeners heard it. With two triggers the
  // gate is still the one listed as trigger.
  const std::vector<TriggerEvent>& events = PhysicsWorld::Default().triggerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, TriggerEventKind::Enter);
  EXPECT_EQ(events[0].trigger, gate);
  EXPECT_EQ(events[0].other, box);
  // The pair goes on overlapping for three more steps, and the trace must stay at its two entries.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(Trace().size(), 2u);

  Trace().clear();
  switch (c.leave) {
    case Leave::MovedOut: other->transform()->SetPosition({5, 0, 0}); break;
    case Leave::Deactivated: other->SetActive(false); break;
    case Leave::Destroyed: Object::DestroyImmediate(other); break;
    case Leave::ColliderDisabled: box->SetEnabled(false); break;
  }
  // The second step would add entries if an exit were sent again.
  Step();
  Step();
  EXPECT_EQ(Trace(), c.exits);
}

// A destroyed collider's exits go out before its object's listeners are
// gone; a deactivated object's listeners are already off, so only the gate
// hears that exit.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerEvents,
    ::testing::Values(
        TriggerCase{"StaticPairMovedApart", Arrive::AtStart, Leave::MovedOut, RigidbodyType::Static, false,
                    {"Gate-Other", "Other-Gate"}},
        TriggerCase{"ActivatedInsideThenDeactivated", Arrive::Activated, Leave::Deactivated, RigidbodyType::Static,
                    false, {"Gate-Other"}},
        TriggerCase{"KinematicMovedInAndOut", Arrive::MovedIn, Leave::MovedOut, RigidbodyType::Kinematic, false,
                    {"Gate-Other", "Other-Gate"}},
        TriggerCase{"DynamicMovedInThenDestroyed", Arrive::MovedIn, Leave::Destroyed, RigidbodyType::Dynamic, false,
                    {"Gate-Other", "Other-Gate"}},
        TriggerCase{"ColliderEnabledInsideThenDisabled", Arrive::ColliderEnabled, Leave::ColliderDisabled,
                    RigidbodyType::Static, false, {"Gate-Other", "Other-Gate"}},
        TriggerCase{"TwoStaticTriggers", Arrive::AtStart, Leave::MovedOut, RigidbodyType::Static, true,
                    {"Gate-Other", "Other-Gate"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A listener that destroys the other collider on enter: the rest of the
// step's events skip it, and nothing is heard twice.
class Destroyer : public Cloneable<Destroyer>, public TriggerListener {
public:
  // The name is logged first because other is destroyed by the next statement and may not be
  // touched after it.
  void OnTriggerEnter(Collider& other) override {
    Trace().push_back(name() + "+" + other.name());
    Object::DestroyImmediate(other.sceneObject());
  }
  void OnTriggerExit(Collider& other) override { Trace().push_back(name() + "-" + other.name()); }
};

// Uses the parameterised fixture without a parameter, which gtest allows as long as GetParam is
// not called. The gate spans x from -2 to 2, so A and B are both inside from the start, without
// touching each other.
TEST_F(TriggerEvents, AListenerMayDestroyWhatEntered) {
  BoxCollider* gate = Box("Gate", {0, 0, 0}, {4, 2, 2});
  gate->SetIsTrigger(true);
  gate->sceneObject()->AddComponent<Destroyer>();
  Box("A", {-1, 0, 0})->sceneObject()->AddComponent<Listener>();
  Box("B", {1, 0, 0})->sceneObject()->AddComponent<Listener>();
  Step();
  Step();
  // Destroying A inside the gate's enter call sends A's exits at once, to the gate and to A's own
  // listener, before B's enter is handled. There is no "A+Gate", because A is gone by the time its
  // turn would come.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Gate+A", "Gate-A", "A-Gate", "Gate+B", "Gate-B", "B-Gate"}));
  EXPECT_EQ(PhysicsWorld::Default().colliderCount(), 1);
}

}  // namespace

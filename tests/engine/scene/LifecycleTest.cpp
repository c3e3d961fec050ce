/*
 * Pins down when the scene layer calls each lifecycle hook, by running frames by hand and
 * comparing a shared trace with an exact string. Recorder components and the small classes below
 * push a word per hook, Step advances one frame, and Joined renders what has piled up since the
 * trace was last cleared. The trace keeps growing until then, so a phase that is to be checked
 * alone needs a clear in front of it. In these expectations a default step brings one FixedUpdate,
 * while a step of 0.0f brings none but still runs Update and LateUpdate.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "support/TestSupport.h"
#include "engine/async/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace Engine;
using SceneTesting::Joined;
using SceneTesting::Recorder;
using SceneTesting::Trace;

class LifecycleTest : public SceneTesting::SceneTest {};

TEST_F(LifecycleTest, HooksRunInOrderOverFrames) {
  SceneObject* o = SceneObject::Create("A");
  o->AddComponent<Recorder>("a");
  // Awake and OnEnable have already run inside AddComponent, before any frame. Start is held back
  // until the next Step.
  EXPECT_EQ(Joined(), "a.Awake a.OnEnable");

  Trace().clear();
  Step();
  EXPECT_EQ(Joined(), "a.Start a.FixedUpdate a.Update a.LateUpdate");
  Trace().clear();
  Step();
  EXPECT_EQ(Joined(), "a.FixedUpdate a.Update a.LateUpdate");

  Trace().clear();
  o->SetActive(false);
  o->SetActive(true);
  // With no time passing there is no fixed step, so FixedUpdate is absent below. Start is absent
  // too: it ran in the first frame and switching the object off and on doesn't repeat it.
  Step(0.0f);
  EXPECT_EQ(Joined(), "a.OnDisable a.OnEnable a.Update a.LateUpdate");

  Trace().clear();
  // The Ref can be asked after the object is gone, whereas the raw pointer must not be used once
  // the Step below has removed it.
  Ref<SceneObject> ref = o;
  Destroy(o);
  EXPECT_TRUE(ref.IsAlive());
  EXPECT_TRUE(o->IsMarkedForDestroy());
  Step(0.0f);
  // It stays for the rest of the frame it was destroyed in, then goes.
  EXPECT_EQ(Joined(), "a.Update a.LateUpdate a.OnDisable a.OnDestroy");
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, InactiveParentDelaysAwakeAndDisabledComponentsWaitForStart) {
  SceneObject* parent = SceneObject::Create("P");
  // The parent must be inactive before the child gets its components, otherwise AddComponent would
  // wake them on the spot and the trace would not stay empty.
  parent->SetActive(false);
  SceneObject* child = SceneObject::Create("C", parent);
  auto* on = child->AddComponent<Recorder>("on");
  auto* off = child->AddComponent<Recorder>("off");
  off->SetEnabled(false);
  Step();
  EXPECT_EQ(Joined(), "");
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  // Awake runs for a disabled component too; OnEnable only for enabled ones.
  EXPECT_EQ(Joined(), "on.Awake on.OnEnable off.Awake");
  Trace().clear();
  Step();
  EXPECT_EQ(Joined(), "on.Start on.FixedUpdate on.Update on.LateUpdate");

  Trace().clear();
  off->SetEnabled(true);
  // Silences only the update entries of this recorder, so the next trace shows what the newly
  // enabled one does. Its late Start comes in the first frame after enabling, ahead of its first
  // Update.
  on->recordUpdates = false;
  Step(0.0f);
  EXPECT_EQ(Joined(), "off.OnEnable off.Start off.Update off.LateUpdate");

  // Moving under an inactive parent deactivates; moving out reactivates.
  SceneObject* sleeping = SceneObject::Create("S");
  sleeping->SetActive(false);
  Trace().clear();
  off->recordUpdates = false;
  child->SetParent(sleeping);
  EXPECT_EQ(Joined(), "on.OnDisable off.OnDisable");
  Trace().clear();
  // ParentChanged shows up only for this move, after the OnEnable calls. The move under the
  // inactive parent left just the two OnDisable entries.
  child->SetParent(nullptr);
  EXPECT_EQ(Joined(), "on.OnEnable off.OnEnable on.ParentChanged off.ParentChanged");
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrame) {
  SceneObject* spawner = SceneObject::Create("Spawner");
  auto* r = spawner->AddComponent<Recorder>("s");
  r->recordUpdates = false;
  r->onUpdate = [](Recorder& self) {
    // Limits the spawning to the first frame. Without it the second Step would create another
    // object and its Awake and OnEnable would land in the second trace.
    if (Time::frameCount() != 1) return;
    Trace().push_back("spawn");
    SceneObject::Create("New")->AddComponent<Recorder>("n");
    (void)self;
  };
  Trace().clear();
  Step();
  // The new one wakes at once but gets no Start, Update or LateUpdate this frame.
  EXPECT_EQ(Joined(), "s.Start spawn n.Awake n.OnEnable");
  Trace().clear();
  Step();
  EXPECT_EQ(Joined(), "n.Start n.FixedUpdate n.Update n.LateUpdate");
}

class Early : public Cloneable<Early> {
protected:
  void Start() override { Trace().push_back("Early.Start"); }
  void Update() override { Trace().push_back("Early"); }
};
class Late : public Cloneable<Late> {
protected:
  void Start() override { Trace().push_back("Late.Start"); }
  void Update() override { Trace().push_back("Late"); }
};
class Plain : public Cloneable<Plain> {
public:
  explicit Plain(std::string n = "Plain") : name_(std::move(n)) {}
  std::string name_;

protected:
  void Start() override { Trace().push_back(name_ + ".Start"); }
  void Update() override { Trace().push_back(name_); }
};

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
  // Lower numbers run first. Plain gets no entry and lands between -10 and 10, with ties settled
  // by creation. The components are added as Late, P1, Early, P2, so creation order alone could
  // not give the expected string. Every Start also comes before the first Update.
  ExecutionOrder::Set<Early>(-10);
  ExecutionOrder::Set<Late>(10);
  SceneObject* o = SceneObject::Create("O");
  o->AddComponent<Late>();
  o->AddComponent<Plain>("P1");
  SceneObject::Create("Other")->AddComponent<Early>();
  o->AddComponent<Plain>("P2");
  Step();
  EXPECT_EQ(Joined(), "Early.Start P1.Start P2.Start Late.Start Early P1 P2 Late");

  // Changing the table reorders what is already running.
  Trace().clear();
  // Late moves from 10 to -20, below Early's -10, and so goes from last to first. No Start
  // reappears, because reordering does not restart a component.
  ExecutionOrder::Set<Late>(-20);
  Step();
  EXPECT_EQ(Joined(), "Late Early P1 P2");
}

TEST_F(LifecycleTest, DestroyingParentsChildrenAndDuringIteration) {
  SceneObject* parent = SceneObject::Create("P");
  parent->AddComponent<Recorder>("p")->recordUpdates = false;
  SceneObject* child = SceneObject::Create("C", parent);
  child->AddComponent<Recorder>("c")->recordUpdates = false;
  // Taken while the child lives, because the raw pointers are useless for checking it after the
  // tree is destroyed.
  Ref<SceneObject> childRef = child;
  Ref<Recorder> childComponent = child->GetComponent<Recorder>();
  Step();
  Trace().clear();

  Object::DestroyImmediate(parent);
  // Every OnDisable of the tree comes before any OnDestroy.
  EXPECT_EQ(Joined(), "p.OnDisable c.OnDisable p.OnDestroy c.OnDestroy");
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childComponent);
  EXPECT_EQ(SceneObject::Find("P"), nullptr);

  // A destroys B (later in the order) and itself in its Update: B gets no
  // further Update, nothing crashes, both are gone afterwards.
  SceneObject* a = SceneObject::Create("A");
  SceneObject* b = SceneObject::Create("B");
  auto* ra = a->AddComponent<Recorder>("a");
  b->AddComponent<Recorder>("b");
  Ref<SceneObject> aRef = a, bRef = b;
  ra->onUpdate = [a, b](Recorder&) {
    // Frames 1 and 2 are the Steps above and below this block, so the destruction falls in frame
    // 3. By then both Start calls are over and the trace has been cleared.
    if (Time::frameCount() < 3) return;
    Object::DestroyImmediate(b);
    Object::DestroyImmediate(a);
  };
  Step();
  Trace().clear();
  Step();
  // Both FixedUpdate calls appear because the fixed step precedes the updates. The recorder logs
  // a.Update before running its action, hence its place ahead of b.OnDisable. Neither object
  // reaches LateUpdate.
  EXPECT_EQ(Joined(), "a.FixedUpdate b.FixedUpdate a.Update b.OnDisable b.OnDestroy a.OnDisable a.OnDestroy");
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(bRef);
}

TEST_F(LifecycleTest, DelayedDestroyAndDestroyingComponents) {
  SceneObject* o = SceneObject::Create("O");
  auto* r = o->AddComponent<Recorder>("r");
  r->recordUpdates = false;
  Ref<Recorder> ref = r;
  // The delay is counted in stepped time: after two steps 0.04 s have passed and the component is
  // alive, after the third 0.06 s have passed and it is gone.
  Destroy(r, 0.05f);
  Step(0.02f);
  Step(0.02f);
  EXPECT_TRUE(ref);
  Step(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(o->transform(), nullptr);  // the object stays

  Testing::LogCapture log;
  // A transform can't be removed from its object. Both the deferred and the immediate call are
  // refused with one error each, and the Step gives a deferred removal the chance to show itself.
  Destroy(o->transform());
  DestroyImmediate(o->transform());
  Step();
  EXPECT_NE(o->transform(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Looks for its partner in Awake, so the flag tells whether that object already existed when Awake
// ran.
class Needy : public Cloneable<Needy> {
public:
  bool foundPartner = false;

protected:
  void Awake() override { foundPartner = SceneObject::Find("Partner") != nullptr; }
};

TEST_F(LifecycleTest, SceneBuildWakesObjectsOnceTheSceneExists) {
  Needy* needy = nullptr;
  // The builder creates Partner after the component that looks for it. The flag is still false
  // inside the builder and true after loading, which holds only if Awake waits until the whole
  // builder has run.
  SceneManager::RegisterScene("Level", [&](Scene) {
    needy = SceneObject::Create("First")->AddComponent<Needy>();
    EXPECT_FALSE(needy->foundPartner);
    SceneObject::Create("Partner");
  });
  SceneManager::LoadScene("Level");
  ASSERT_NE(needy, nullptr);
  EXPECT_TRUE(needy->foundPartner);
}

class Looper : public Cloneable<Looper> {
public:
  int ticks = 0;
  RoutineHandle handle;
  // Counts once on starting and once per resumed frame. It has no exit of its own, so it ends only
  // when the scheduler stops it.
  Routine Loop() {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  }

protected:
  void Start() override { handle = StartRoutine(Loop()); }
};

TEST_F(LifecycleTest, RoutinesStopWithTheirObjectButNotWithDisabling) {
  SceneObject* o = SceneObject::Create("O");
  auto* looper = o->AddComponent<Looper>();
  Step();
  Step();
  const int ticks = looper->ticks;
  EXPECT_GE(ticks, 2);
  // Disabling the component leaves its routine running, hence one more tick. Deactivating the
  // object stops it at once, and reactivating does not bring it back, since Start, which launched
  // it, runs only once.
  looper->SetEnabled(false);
  Step();
  EXPECT_EQ(looper->ticks, ticks + 1);
  EXPECT_TRUE(RoutineScheduler::IsRunning(looper->handle));
  o->SetActive(false);
  EXPECT_FALSE(RoutineScheduler::IsRunning(looper->handle));
  o->SetActive(true);
  Step();
  EXPECT_EQ(looper->ticks, ticks + 1);
  // Starting a routine on an inactive object must yield a handle that tests false and log an
  // error, rather than queue the routine for later.
  o->SetActive(false);

  Testing::LogCapture log;
  EXPECT_FALSE(looper->StartRoutine(looper->Loop()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine not started"));
}

}  // namespace

/*
 * Gives scene tests one trace of strings and the pieces that fill, read and empty it. Recorder
 * appends to it from its hooks, Joined turns it into a single line for comparison, and SceneTest
 * clears it and resets the frame loop on both sides of each test.
 */
#pragma once
// A clean scene layer per test and a component that writes its lifecycle
// calls to a shared trace.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace SceneTesting {

// The function is inline, so each source file that includes it shares the same vector. An entry
// written by a hook in one file is visible to a test in another.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Two entries "a.Awake" and "a.OnEnable" give "a.Awake a.OnEnable". An empty trace gives an empty
// string, which tests use to assert that nothing ran.
inline std::string Joined() {
  std::string s;
  for (const std::string& t : Trace()) {
    if (!s.empty()) s += ' ';
    s += t;
  }
  return s;
}

class SceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Resetting comes before clearing, so whatever hooks write during the reset is dropped as
    // well.
    Engine::FrameLoop::ResetForTests();
    Trace().clear();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Trace().clear();
  }
  static void Step(float dt = 0.02f) { Engine::FrameLoop::Step(dt); }
};

// Records "<label>.<Hook>"; hooks can also run a test-supplied action.
class Recorder : public Engine::Cloneable<Recorder> {
public:
  explicit Recorder(std::string label = "R") : label(std::move(label)) {}

  std::string label;
  // Mutes the entries of Update, LateUpdate and FixedUpdate only. The actions for Update and
  // LateUpdate still run.
  bool recordUpdates = true;
  std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
  void Awake() override { Hook("Awake", onAwake); }
  void OnEnable() override { Hook("OnEnable", onEnable); }
  void Start() override { Hook("Start", onStart); }
  void Update() override { Hook("Update", onUpdate, recordUpdates); }
  void LateUpdate() override { Hook("LateUpdate", onLateUpdate, recordUpdates); }
  void FixedUpdate() override {
    if (recordUpdates) Trace().push_back(label + ".FixedUpdate");
  }
  void OnDisable() override { Hook("OnDisable", onDisable); }
  void OnDestroy() override { Hook("OnDestroy", onDestroy); }
  void OnTransformParentChanged() override { Trace().push_back(label + ".ParentChanged"); }
  void OnTransformChildrenChanged() override { Trace().push_back(label + ".ChildrenChanged"); }
  void OnApplicationQuit() override { Trace().push_back(label + ".Quit"); }

private:
  // The entry is written before the action runs, so whatever the action causes is listed after its
  // hook. The action comes last because it may destroy this very component, after which no member
  // may be touched. An unset std::function would throw when called, hence the test.
  void Hook(const char* name, const std::function<void(Recorder&)>& action, bool record = true) {
    if (record) Trace().push_back(label + "." + name);
    if (action) action(*this);
  }
};

}  // namespace SceneTesting

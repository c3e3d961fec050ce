#pragma once
// Clips built in code, a component whose event methods count their calls,
// and a fixture with a clean scene layer and event registry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"

namespace AnimationTesting {

using namespace Engine;

inline Vector4 Q(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }

// A linear curve from a to b over [0, length].
inline AnimationCurve Line(std::string path, CurveTarget target, Vector4 a, Vector4 b, float length = 1.0f,
                           std::string property = {}) {
  AnimationCurve c;
  c.path = std::move(path);
  c.target = target;
  c.property = std::move(property);
  c.times = {0.0f, length};
  c.values = {a, b};
  if (target == CurveTarget::Active) c.interpolation = CurveInterpolation::Step;
  return c;
}

inline std::shared_ptr<AnimationClip> Clip(std::string name, float length, std::vector<AnimationCurve> curves,
                                           WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->wrapMode = wrap;
  clip->curves = std::move(curves);
  return clip;
}

inline AnimationEvent Event(float time, std::string function, float value = 0.0f) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  e.floatParameter = value;
  return e;
}

// Writes "<name>@<float>" to the scene trace for each event call.
class EventProbe : public Cloneable<EventProbe> {
public:
  void Ping(float value) { SceneTesting::Trace().push_back("ping@" + Fmt(value)); }
  void Pong() { SceneTesting::Trace().push_back("pong"); }

private:
  static std::string Fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
  }
};

class AnimationTest : public SceneTesting::SceneTest {
protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Frames as long as a test asks for.
    Time::SetMaximumDeltaTime(10.0f);
    AnimationEvents::ResetForTests();
    AnimationEvents::Register<EventProbe>("Ping", &EventProbe::Ping);
    AnimationEvents::Register<EventProbe>("Pong", &EventProbe::Pong);
  }
  void TearDown() override {
    SceneTest::TearDown();
    AnimationEvents::ResetForTests();
  }
};

}  // namespace AnimationTesting

/*
 * Checks how animation curves are evaluated and how clips are built from a glTF model and from
 * JSON text. The curve test samples hand-made curves directly, while the loader tests inspect the
 * fields of the finished clip and never play it. Refused JSON has to give a null clip and an error
 * that carries both the source name and the reason. The tests share no state and need no scene.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/render/geometry/GltfModel.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using namespace AnimationTesting;

TEST(AnimationClipTest, CurvesEvaluateByTheirInterpolation) {
  const Quaternion a = Quat::Identity();
  const Quaternion b = Quat::Euler(0.0f, 90.0f, 0.0f);
  // The expected value is four numbers for each target: position and scale use the first three and
  // leave w at 0, a rotation is a quaternion in x, y, z, w order.
  struct Case {
    const char* what;
    CurveTarget target;
    CurveInterpolation interpolation;
    float time;
    Vector4 expected;
  };
  const Case cases[] = {
      {"linear between keys", CurveTarget::Position, CurveInterpolation::Linear, 0.5f, {1, 2, 3, 0}},
      {"before the first key", CurveTarget::Position, CurveInterpolation::Linear, -1.0f, {0, 0, 0, 0}},
      {"after the last key", CurveTarget::Position, CurveInterpolation::Linear, 9.0f, {2, 4, 6, 0}},
      {"step holds the key", CurveTarget::Scale, CurveInterpolation::Step, 0.99f, {0, 0, 0, 0}},
      {"step at the next key", CurveTarget::Scale, CurveInterpolation::Step, 1.0f, {2, 4, 6, 0}},
      {"slerped rotation", CurveTarget::Rotation, CurveInterpolation::Linear, 0.5f, Q(Quat::Euler(0.0f, 45.0f, 0.0f))},
      {"stepped rotation", CurveTarget::Rotation, CurveInterpolation::Step, 0.5f, Q(a)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationCurve curve;
    curve.target = c.target;
    curve.interpolation = c.interpolation;
    curve.times = {0.0f, 1.0f};
    // Both keys lie 1 s apart. Positions and scales run from 0 to (2, 4, 6), so linear at 0.5 s
    // gives (1, 2, 3), while step still gives 0 at 0.99 s and jumps at exactly 1 s.
    curve.values = c.target == CurveTarget::Rotation ? std::vector<Vector4>{Q(a), Q(b)}
                                                    : std::vector<Vector4>{Vector4(0.0f), Vector4(2, 4, 6, 0)};
    const Vector4 v = curve.Evaluate(c.time);
    // Compared number by number, so a rotation must also come back with the expected sign,
    // although q and -q are the same turn.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.expected[i], 1e-5f);
  }
  // Cubic spline with flat tangents: the ends hold, the middle is half way.
  AnimationCurve cubic;
  cubic.interpolation = CurveInterpolation::CubicSpline;
  cubic.times = {0.0f, 2.0f};
  // A cubic curve holds three values per key: in-tangent, value, out-tangent. Two keys therefore
  // need six entries, with the key values at index 1 (0) and index 4 (4).
  cubic.values = {Vector4(0.0f), Vector4(0.0f), Vector4(0.0f), Vector4(0.0f), Vector4(4.0f), Vector4(0.0f)};
  EXPECT_NEAR(cubic.Evaluate(1.0f).x, 2.0f, 1e-5f);
  // 0.5 s of 2 s is u = 0.25. With flat tangents the blend is 3u² - 2u³ = 0.1875 - 0.03125 =
  // 0.15625, which times 4 gives 0.625.
  EXPECT_NEAR(cubic.Evaluate(0.5f).x, 4.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
}

// The channel names its node by index, and the clip must turn that into a path by walking up the
// parents: 2, 1, 0 becomes Armature/Hips/Spine.
TEST(AnimationClipTest, AGltfAnimationKeysTheNodesByTheirPathFromTheModelRoot) {
  GltfModel model;
  model.nodes.resize(3);
  model.nodes[0].name = "Armature";
  model.nodes[0].children = {1};
  model.nodes[1].name = "Hips";
  model.nodes[1].parent = 0;
  model.nodes[1].children = {2};
  model.nodes[2].name = "Spine";
  model.nodes[2].parent = 1;
  GltfAnimationClip source;
  source.name = "bend";
  source.duration = 1.5f;
  GltfAnimationChannel channel;
  channel.node = 2;
  channel.path = GltfAnimationPath::Rotation;
  channel.interpolation = GltfInterpolation::Step;
  channel.times = {0.0f, 1.5f};
  channel.values = {Q(Quat::Identity()), Q(Quat::Euler(30.0f, 0.0f, 0.0f))};
  source.channels.push_back(channel);
  // push_back stored a copy, so changing the node here leaves the first channel on node 2.
  channel.node = 7;  // out of range: dropped
  source.channels.push_back(channel);
  model.animations.push_back(source);

  const auto clips = AnimationClip::AllFromGltf(model);
  ASSERT_EQ(clips.size(), 1u);
  const AnimationClip& clip = *clips[0];
  EXPECT_EQ(clip.name, "bend");
  EXPECT_FLOAT_EQ(clip.length, 1.5f);
  // Two channels went in and one curve comes out; the bad index costs its own channel, not the
  // whole clip.
  ASSERT_EQ(clip.curves.size(), 1u);
  EXPECT_EQ(clip.curves[0].path, "Armature/Hips/Spine");
  EXPECT_EQ(clip.curves[0].target, CurveTarget::Rotation);
  EXPECT_EQ(clip.curves[0].interpolation, CurveInterpolation::Step);
}

TEST(AnimationClipTest, JsonClipsReadCurvesEventsAndTheirLength) {
  // A key is its time followed by its values, so [0, 0, 0, 0, 2] is the quaternion (0, 0, 0, 2) at
  // 0 s. The events are written out of time order, and no length is given.
  const auto clip = AnimationClip::FromJson(R"({
    "name": "door_open", "wrap": "clampforever",
    "curves": [{"path": "Door", "target": "rotation", "keys": [[0, 0, 0, 0, 2], [1, 0, 0, 0, 1]]},
               {"path": "Glow", "target": "active", "interpolation": "linear", "keys": [[0, 0], [0.5, 1]]},
               {"path": "Body", "target": "material", "property": "_FadeVertical", "keys": [[0, 0], [0.8, 1]]}],
    "events": [{"time": 1.25, "function": "ANIMATION_PlayCloseSound"},
               {"time": 0.5, "function": "ANIMATION_PlayOpenSound", "float": 2, "int": 3, "string": "s"}]})");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->wrapMode, WrapMode::ClampForever);
  EXPECT_FLOAT_EQ(clip->length, 1.25f);  // the last event is past the last key
  EXPECT_FLOAT_EQ(clip->curves[0].values[0].w, 1.0f);  // rotations are normalised
  EXPECT_EQ(clip->curves[1].interpolation, CurveInterpolation::Step);  // the active flag never blends
  EXPECT_EQ(clip->curves[2].property, "_FadeVertical");
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_EQ(clip->events[0].functionName, "ANIMATION_PlayOpenSound");  // by time
  EXPECT_EQ(clip->events[0].intParameter, 3);
  EXPECT_EQ(clip->events[0].stringParameter, "s");

  struct Bad {
    const char* text;
    const char* reason;
  };
  // Keys that run backwards are refused, unlike events, which the clip above sorts by time.
  const Bad bad[] = {
      {R"({"curves": []})", "has no name"},
      {R"({"name": "c", "wrap": "PingPong"})", "unknown wrap mode 'PingPong'"},
      {R"({"name": "c", "curves": [{"path": "A", "target": "material", "keys": [[0, 1]]}]})", "names no property"},
      {R"({"name": "c", "curves": [{"path": "A", "target": "scale", "keys": [[1, 1, 1, 1], [0, 1, 1, 1]]}]})",
       "go back in time"},
      {R"({"name": "c", "events": [{"function": "F"}]})", "without a time"},
      {R"({"name": "c", "length": "long"})", "not a number of seconds"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    // A fresh capture per case, so a message from an earlier case cannot satisfy this one.
    Testing::LogCapture log;
    EXPECT_EQ(AnimationClip::FromJson(b.text, "clip.json"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animation clip clip.json: "));
    // On failure the last logged line is printed; the empty check is needed because back() on an
    // empty list is undefined.
    EXPECT_TRUE(log.Contains(b.reason)) << (log.Lines().empty() ? "" : log.Lines().back().text);
  }
}

}  // namespace

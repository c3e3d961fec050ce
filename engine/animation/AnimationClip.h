#pragma once
// AnimationClip: keyed values on the objects below an animated object, and
// events placed on its time line. Curves name their object by a path of
// child names below the animated object ("Hips/Spine"; empty for the object
// itself) and key its local position, rotation or scale, a float property
// of its renderer's materials, or its active flag.
//
// A clip comes from a glTF model's animation (FromGltf: the node path from
// the model's root nodes) or from JSON (FromJson):
//
//   {"name": "door_open", "length": 1, "wrap": "Once",
//    "curves": [{"path": "Door", "target": "rotation", "interpolation": "linear",
//                "keys": [[0, 0, 0, 0, 1], [1, 0, 0.7071, 0, 0.7071]]},
//               {"path": "Body", "target": "material", "property": "_FadeVertical",
//                "keys": [[0, 0], [1, 1]]},
//               {"path": "Glow", "target": "active", "keys": [[0, 0], [0.5, 1]]}],
//    "events": [{"time": 0.5, "function": "ANIMATION_PlayOpenSound"}]}
//
// Keys are [time, value...]: three values for position and scale, four
// (x, y, z, w) for rotation, one for the others. The active flag is on
// while its value is above 0.5.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

struct GltfModel;
struct GltfAnimationClip;

enum class WrapMode { Once, Loop, ClampForever };
enum class CurveInterpolation { Step, Linear, CubicSpline };
enum class CurveTarget { Position, Rotation, Scale, MaterialFloat, Active };

struct AnimationCurve {
  std::string path;
  CurveTarget target = CurveTarget::Position;
  // MaterialFloat: the shader property.
  std::string property;
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  // Seconds, never decreasing.
  std::vector<float> times;
  // One a key (CubicSpline: in-tangent, value, out-tangent); rotations as
  // (x, y, z, w), floats in x.
  std::vector<Vector4> values;

  // The value at that time: the first key's before it, the last key's
  // after it; rotations are slerped (and come out normalised).
  Vector4 Evaluate(float time) const;
};

// Calls a method of that name on the animated object's components (see
// AnimationEvents) when playback passes its time.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
};

class AnimationClip {
public:
  std::string name;
  // Seconds.
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationCurve> curves;
  // By time (AddEvent keeps them so).
  std::vector<AnimationEvent> events;

  void AddEvent(AnimationEvent event);

  // The model's animation with curves on the nodes' paths. Morph weights
  // are not read by the loader; cubic-spline keys are kept as such.
  static std::shared_ptr<AnimationClip> FromGltf(const GltfModel& model, const GltfAnimationClip& clip);
  // Every animation of the model, in its order.
  static std::vector<std::shared_ptr<AnimationClip>> AllFromGltf(const GltfModel& model);
  // A clip from its JSON text; nothing (with the reason logged, naming
  // source) when it does not parse or holds a malformed curve.
  static std::shared_ptr<AnimationClip> FromJson(std::string_view text, std::string_view source = "<memory>");
  // The path of a model's node from its root node ("Root/Hips").
  static std::string NodePath(const GltfModel& model, int node);
};

}  // namespace Engine

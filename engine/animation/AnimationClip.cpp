/*
 * Samples keyed curves and builds clips from two sources, a glTF model and JSON. Evaluate finds
 * the pair of keys around a time and steps, interpolates or runs a spline between them. FromGltf
 * copies a model animation's keys under node paths, while FromJson parses text and passes it to
 * AnimationJson::ReadClip, which checks each curve and event as it reads. A failed check fills the
 * error text and returns null up the chain, so a JSON clip is either complete or absent. Evaluate
 * relies on key times that never decrease.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClipJson.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/geometry/GltfModel.h"

namespace Engine {

namespace {

Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
Vector4 FromQuat(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }

// Compares without regard to case, so "Loop" and "loop" match. The casts matter because
// std::tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

Vector4 AnimationCurve::Evaluate(float time) const {
  const size_t keys = times.size();
  if (keys == 0) return Vector4(0.0f);
  const bool cubic = interpolation == CurveInterpolation::CubicSpline;
  const size_t stride = cubic ? 3 : 1;
  // A cubic key takes three entries with its value in the middle: key 2 has its in-tangent at
  // index 6, its value at 7 and its out-tangent at 8.
  auto value = [&](size_t k) { return values[k * stride + (cubic ? 1 : 0)]; };
  if (values.size() < keys * stride) return Vector4(0.0f);
  // Written as a negated comparison so that a NaN time also gives the first key.
  if (keys == 1 || !(time > times.front())) return value(0);
  if (time >= times.back()) return value(keys - 1);
  // The key at or before time.
  const size_t k = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
  const float t0 = times[k];
  const float span = times[k + 1] - t0;
  if (interpolation == CurveInterpolation::Step || span <= 0.0f) return value(k);
  // The fraction of the way to the next key: with keys at 0 and 2 seconds, time 0.5 gives 0.25, so
  // a linear value going from 0 to 10 is 2.5.
  const float u = (time - t0) / span;
  const bool rotation = target == CurveTarget::Rotation;
  if (!cubic) {
    if (rotation) return FromQuat(Quat::SlerpUnclamped(ToQuat(value(k)), ToQuat(value(k + 1)), u));
    return value(k) + (value(k + 1) - value(k)) * u;
  }
  // Hermite spline over the key's value and out-tangent and the next key's
  // in-tangent and value, tangents scaled by the key span.
  const Vector4 p0 = value(k);
  const Vector4 m0 = values[k * 3 + 2] * span;
  const Vector4 m1 = values[(k + 1) * 3] * span;
  const Vector4 p1 = value(k + 1);
  const float u2 = u * u;
  const float u3 = u2 * u;
  // At u = 0.5 this is half of p0 and half of p1, plus an eighth of m0, minus an eighth of m1.
  Vector4 v = (2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * p1 + (u3 - u2) * m1;
  // The spline blends the four components separately, which does not keep a quaternion at unit
  // length.
  if (rotation) v = FromQuat(Quat::Normalize(ToQuat(v)));
  return v;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound places the new event after those with the same time, so simultaneous events stay
  // in the order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

// Climbs from the node to its root, putting each parent's name in front: "Spine" becomes
// "Hips/Spine". The climb ends at a parent index outside the node list, and a node outside it
// gives an empty path.
std::string AnimationClip::NodePath(const GltfModel& model, int node) {
  std::string path;
  for (int n = node; n >= 0 && n < static_cast<int>(model.nodes.size()); n = model.nodes[static_cast<size_t>(n)].parent) {
    const std::string& name = model.nodes[static_cast<size_t>(n)].name;
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

// Copies keys unchanged, cubic tangents included, and takes the length from the source's duration.
// The wrap mode stays at its default, Once, and no events are added.
std::shared_ptr<AnimationClip> AnimationClip::FromGltf(const GltfModel& model, const GltfAnimationClip& source) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = source.name;
  clip->length = source.duration;
  for (const GltfAnimationChannel& channel : source.channels) {
    // NodePath would give such a channel an empty path, which means the animated object itself.
    if (channel.node < 0 || channel.node >= static_cast<int>(model.nodes.size())) continue;
    AnimationCurve curve;
    curve.path = NodePath(model, channel.node);
    switch (channel.path) {
      case GltfAnimationPath::Translation: curve.target = CurveTarget::Position; break;
      case GltfAnimationPath::Rotation: curve.target = CurveTarget::Rotation; break;
      case GltfAnimationPath::Scale: curve.target = CurveTarget::Scale; break;
    }
    switch (channel.interpolation) {
      case GltfInterpolation::Linear: curve.interpolation = CurveInterpolation::Linear; break;
      case GltfInterpolation::Step: curve.interpolation = CurveInterpolation::Step; break;
      case GltfInterpolation::CubicSpline: curve.interpolation = CurveInterpolation::CubicSpline; break;
    }
    curve.times = channel.times;
    curve.values = channel.values;
    clip->curves.push_back(std::move(curve));
  }
  return clip;
}

std::vector<std::shared_ptr<AnimationClip>> AnimationClip::AllFromGltf(const GltfModel& model) {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const GltfAnimationClip& clip : model.animations) clips.push_back(FromGltf(model, clip));
  return clips;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string_view source) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  const nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  std::string error;
  if (value.is_discarded()) {
    error = "not valid JSON";
  } else if (auto clip = AnimationJson::ReadClip(value, error)) {
    return clip;
  }
  Log::Error("Animation clip " + std::string(source) + ": " + error);
  return nullptr;
}

namespace AnimationJson {

// Case does not matter; an unknown name gives nullopt, which the clip reader reports as an error.
std::optional<WrapMode> ReadWrapMode(std::string_view text) {
  if (SameText(text, "Once")) return WrapMode::Once;
  if (SameText(text, "Loop")) return WrapMode::Loop;
  if (SameText(text, "ClampForever")) return WrapMode::ClampForever;
  return std::nullopt;
}

namespace {

// Fills curve from one JSON object, or sets error and returns false. On success the curve has at
// least one key, which the caller relies on when it reads the last time. A member of the wrong
// type throws out of here and is caught in ReadClip.
bool ReadCurve(const nlohmann::json& c, AnimationCurve& curve, std::string& error) {
  if (!c.is_object()) {
    error = "a curve is not an object";
    return false;
  }
  curve.path = c.value("path", std::string());
  const std::string target = c.value("target", std::string());
  // Numbers per key after the time; 1 serves both the material and the active targets.
  int width = 1;
  if (SameText(target, "position")) {
    curve.target = CurveTarget::Position;
    width = 3;
  } else if (SameText(target, "rotation")) {
    curve.target = CurveTarget::Rotation;
    width = 4;
  } else if (SameText(target, "scale")) {
    curve.target = CurveTarget::Scale;
    width = 3;
  } else if (SameText(target, "material")) {
    curve.target = CurveTarget::MaterialFloat;
    curve.property = c.value("property", std::string());
    if (curve.property.empty()) {
      error = "the material curve on '" + curve.path + "' names no property";
      return false;
    }
  } else if (SameText(target, "active")) {
    curve.target = CurveTarget::Active;
  } else {
    error = "the curve on '" + curve.path + "' has an unknown target '" + target + "'";
    return false;
  }
  // Only "linear" and "step" are accepted here; cubic curves come from glTF alone.
  const std::string interpolation = c.value("interpolation", std::string("linear"));
  if (SameText(interpolation, "linear")) {
    curve.interpolation = CurveInterpolation::Linear;
  } else if (SameText(interpolation, "step")) {
    curve.interpolation = CurveInterpolation::Step;
  } else {
    error = "the curve on '" + curve.path + "' has an unknown interpolation '" + interpolation + "'";
    return false;
  }
  // The active flag switches; it never takes a value between its keys.
  if (curve.target == CurveTarget::Active) curve.interpolation = CurveInterpolation::Step;
  const auto keys = c.find("keys");
  if (keys == c.end() || !keys->is_array() || keys->empty()) {
    error = "the curve on '" + curve.path + "' has no keys";
    return false;
  }
  for (const nlohmann::json& key : *keys) {
    // A position key needs four numbers: [0.5, 1, 2, 3] is time 0.5 and value (1, 2, 3), with the
    // unused w left at 0.
    if (!key.is_array() || key.size() != static_cast<size_t>(width + 1) ||
        !std::all_of(key.begin(), key.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
      error = "a key of the curve on '" + curve.path + "' is not [time, " + std::to_string(width) + " numbers]";
      return false;
    }
    const float time = key[0].get<float>();
    // Equal times pass, which allows a jump between two keys; an infinite time is refused along
    // with a backward step.
    if (!std::isfinite(time) || (!curve.times.empty() && time < curve.times.back())) {
      error = "the keys of the curve on '" + curve.path + "' go back in time";
      return false;
    }
    Vector4 v(0.0f);
    for (int i = 0; i < width; ++i) v[i] = key[static_cast<size_t>(i + 1)].get<float>();
    // Slerp works on unit quaternions, so hand-written values are brought to length 1: (0, 0, 0,
    // 2) becomes (0, 0, 0, 1).
    if (curve.target == CurveTarget::Rotation) v = FromQuat(Quat::Normalize(ToQuat(v)));
    curve.times.push_back(time);
    curve.values.push_back(v);
  }
  return true;
}

}  // namespace

namespace {

// Does the reading for ReadClip and may throw on members of the wrong type. The first malformed
// part ends it with null, and the clip built so far is dropped.
std::shared_ptr<AnimationClip> ReadClipUnchecked(const nlohmann::json& value, std::string& error) {
  if (!value.is_object()) {
    error = "a clip is not an object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = value.value("name", std::string());
  if (clip->name.empty()) {
    error = "a clip has no name";
    return nullptr;
  }
  const std::string wrap = value.value("wrap", std::string("Once"));
  const std::optional<WrapMode> mode = ReadWrapMode(wrap);
  if (!mode) {
    error = "clip '" + clip->name + "' has an unknown wrap mode '" + wrap + "'";
    return nullptr;
  }
  clip->wrapMode = *mode;
  // The stated length is only a minimum. With "length" 1, a last key at 1.5 and an event at 2, the
  // clip becomes 2 seconds long, so no key or event lies past its end.
  float length = 0.0f;
  if (const auto it = value.find("length"); it != value.end()) {
    if (!it->is_number() || !(it->get<float>() >= 0.0f)) {
      error = "clip '" + clip->name + "' has a length that is not a number of seconds";
      return nullptr;
    }
    length = it->get<float>();
  }
  if (const auto curves = value.find("curves"); curves != value.end()) {
    if (!curves->is_array()) {
      error = "the curves of clip '" + clip->name + "' are not a list";
      return nullptr;
    }
    for (const nlohmann::json& c : *curves) {
      AnimationCurve curve;
      if (!ReadCurve(c, curve, error)) {
        // ReadCurve knows only the curve's path, so the clip's name is added here.
        error = "clip '" + clip->name + "': " + error;
        return nullptr;
      }
      length = std::max(length, curve.times.back());
      clip->curves.push_back(std::move(curve));
    }
  }
  if (const auto events = value.find("events"); events != value.end()) {
    if (!events->is_array()) {
      error = "the events of clip '" + clip->name + "' are not a list";
      return nullptr;
    }
    for (const nlohmann::json& e : *events) {
      // The order matters: contains comes before the lookup because the const operator[] needs an
      // existing key. A missing time falls back to a null value, which is not a number and is
      // refused too.
      if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
          !e.value("time", nlohmann::json()).is_number()) {
        error = "clip '" + clip->name + "' has an event without a time and a function name";
        return nullptr;
      }
      AnimationEvent event;
      event.time = e["time"].get<float>();
      event.functionName = e["function"].get<std::string>();
      // The three parameters are optional and default to 0, 0 and empty text.
      event.floatParameter = e.value("float", 0.0f);
      event.intParameter = e.value("int", 0);
      event.stringParameter = e.value("string", std::string());
      length = std::max(length, event.time);
      // Events may be listed in any order in the JSON, since AddEvent sorts each one in.
      clip->AddEvent(std::move(event));
    }
  }
  clip->length = length;
  return clip;
}

}  // namespace

// Turns the library's type exceptions into the same null and error text as the other failures, so
// callers have one kind of failure to handle.
std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& value, std::string& error) {
  try {
    return ReadClipUnchecked(value, error);
  } catch (const nlohmann::json::exception& e) {
    // A member of the wrong kind ("path": 3).
    error = std::string("a clip member has the wrong type (") + e.what() + ")";
    return nullptr;
  }
}

}  // namespace AnimationJson

}  // namespace Engine

/*
 * Describes the token's clips and their animator states as JSON in code and has the engine build
 * one controller from it. Squash and Up turn single numbers into scale and position values, Clip
 * and Curve wrap the keys as JSON, and ControllerJson adds a state per clip. Controller runs all
 * this once, on its first call.
 */
#include "views/board/tokens/TokenAnimations.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Vesko::View {

namespace {

using Json = nlohmann::json;

// One keyframe: the time within the clip, then x, y and z of a position or a scale.
struct Key {
  float time;
  std::array<float, 3> value;
};

// Each key is flattened to four numbers, so a lift of 0.14 at time 0.16 becomes [0.16, 0, 0.14,
// 0].
Json Curve(const char* target, const std::vector<Key>& keys) {
  Json values = Json::array();
  for (const Key& k : keys) values.push_back({k.time, k.value[0], k.value[1], k.value[2]});
  return {{"path", TokenAnimations::kModelHolder}, {"target", target}, {"interpolation", "linear"}, {"keys", values}};
}

// An empty key list leaves its curve out, as in Token_Door, which scales the model but has no
// position curve.
Json Clip(const char* name, float length, const char* wrap, std::vector<Key> lift, std::vector<Key> scale) {
  Json curves = Json::array();
  if (!lift.empty()) curves.push_back(Curve("position", lift));
  if (!scale.empty()) curves.push_back(Curve("scale", scale));
  return {{"name", name}, {"length", length}, {"wrap", wrap}, {"curves", curves}};
}

// Squash and stretch about the token's foot: wider and lower, or narrower
// and taller, the volume roughly kept.
std::array<float, 3> Squash(float wide) { return {wide, 1.0f / (wide * wide), wide}; }
std::array<float, 3> Up(float height) { return {0.0f, height, 0.0f}; }

// Squash(1.1) gives a height of 1 / 1.21, about 0.83, and Squash(0.8) one of 1 / 0.64, about 1.56.
// Token_Stop starts at the 0.035 lift that is the peak of Token_Travel's bob.
Json ControllerJson() {
  const std::array<float, 3> rest = {1.0f, 1.0f, 1.0f};
  Json clips = Json::array();
  clips.push_back(Clip(TokenAnimations::kIdle, 1.0f, "Loop", {{0.0f, Up(0.0f)}}, {{0.0f, rest}}));
  // Crouch, spring up, land with a little squash.
  clips.push_back(Clip("Token_Start", 0.36f, "ClampForever",
                       {{0.0f, Up(0.0f)}, {0.06f, Up(0.0f)}, {0.16f, Up(0.14f)}, {0.26f, Up(0.0f)}, {0.36f, Up(0.0f)}},
                       {{0.0f, rest}, {0.06f, Squash(1.1f)}, {0.14f, Squash(0.92f)}, {0.26f, Squash(1.08f)},
                        {0.36f, rest}}));
  // Drawn in narrow and tall to pass the door frame, then back out.
  clips.push_back(Clip("Token_Door", 0.4f, "ClampForever", {},
                       {{0.0f, rest}, {0.12f, Squash(0.8f)}, {0.28f, Squash(0.82f)}, {0.4f, rest}}));
  // A light bob on each stride.
  clips.push_back(Clip("Token_Travel", 0.5f, "Loop", {{0.0f, Up(0.0f)}, {0.25f, Up(0.035f)}, {0.5f, Up(0.0f)}},
                       {{0.0f, Squash(1.02f)}, {0.25f, Squash(0.98f)}, {0.5f, Squash(1.02f)}}));
  // Down onto the square, a squash and a small rebound.
  clips.push_back(Clip("Token_Stop", 0.4f, "ClampForever", {{0.0f, Up(0.035f)}, {0.1f, Up(0.0f)}, {0.4f, Up(0.0f)}},
                       {{0.0f, rest}, {0.1f, Squash(1.1f)}, {0.22f, Squash(0.96f)}, {0.32f, Squash(1.02f)},
                        {0.4f, rest}}));
  Json states = Json::array();
  // State and clip share one name, so a new clip needs its name in this list to get a state.
  for (const char* name : {TokenAnimations::kIdle, "Token_Start", "Token_Door", "Token_Travel", "Token_Stop"}) {
    // Comparing as std::string compares the text and not the pointers. The looping states named
    // here must match the clips whose wrap is "Loop".
    const bool loop = std::string(name) == TokenAnimations::kIdle || std::string(name) == "Token_Travel";
    states.push_back({{"name", name}, {"clip", name}, {"loop", loop}});
  }
  // The explicit Json::array keeps the single layer a one-element list instead of leaving its type
  // to brace deduction.
  return {{"clips", clips},
          {"layers", Json::array({{{"name", "Base Layer"}, {"defaultState", TokenAnimations::kIdle}, {"states", states}}})}};
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> TokenAnimations::Controller() {
  // A function-local static: the JSON is built and parsed on the first call, and later calls
  // return the same pointer.
  static const std::shared_ptr<const Engine::AnimatorController> controller =
      Engine::AnimatorController::FromJson(ControllerJson().dump(), {}, "TokenAnimations");
  return controller;
}

}  // namespace Vesko::View

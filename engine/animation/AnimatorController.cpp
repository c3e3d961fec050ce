/*
 * Builds an animator controller from JSON text and answers lookups in it. LoadFile reads the text
 * and passes it to FromJson, which parses it and has ReadController fill a new controller. Clips
 * are gathered first, because states refer to them by name and keep a pointer to the one found. A
 * structural error abandons the whole controller with one logged message and a null result, while
 * a state naming an unknown clip is logged and kept.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClipJson.h"
#include "engine/core/AnimationHash.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Returns false so that a reader can set the reason and leave in one statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Starts from the given clips and adds those written in the file. A file clip whose name is
// already taken is merged into that clip instead of standing beside it.
bool ReadClips(const Json& root, const std::vector<std::shared_ptr<AnimationClip>>& given,
               std::vector<std::shared_ptr<AnimationClip>>& clips, std::string& error) {
  clips = given;
  const auto it = root.find("clips");
  if (it == root.end()) return true;
  if (!it->is_array()) return Fail(error, "\"clips\" is not a list");
  for (const Json& value : *it) {
    auto clip = AnimationJson::ReadClip(value, error);
    if (!clip) return false;
    // The given list may hold null entries, hence the test before the name. An earlier clip of the
    // same file can match as well.
    auto same = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name == clip->name; });
    if (same == clips.end()) {
      clips.push_back(std::move(clip));
      continue;
    }
    // Adds to a copy: the given clip may be shared with other controllers.
    auto merged = std::make_shared<AnimationClip>(**same);
    for (AnimationCurve& curve : clip->curves) merged->curves.push_back(std::move(curve));
    for (AnimationEvent& event : clip->events) merged->AddEvent(std::move(event));
    // The longer length wins: a given clip of 1 second merged with one of 1.5 lasts 1.5.
    merged->length = std::max(merged->length, clip->length);
    // The wrap mode is taken over just when the file states one; otherwise the clip read would
    // replace the given mode with its own default.
    if (value.contains("wrap")) merged->wrapMode = clip->wrapMode;
    *same = std::move(merged);
  }
  return true;
}

// May leave the output half filled when it returns false or throws, so the caller must discard it
// then.
bool ReadController(const Json& root, const std::vector<std::shared_ptr<AnimationClip>>& given,
                    AnimatorController& out, std::string& error) {
  if (!root.is_object()) return Fail(error, "not an object");
  out.name = root.value("name", std::string());
  std::vector<std::shared_ptr<AnimationClip>> clips;
  if (!ReadClips(root, given, clips, error)) return false;
  if (const auto params = root.find("parameters"); params != root.end()) {
    if (!params->is_array()) return Fail(error, "\"parameters\" is not a list");
    for (const Json& p : *params) {
      AnimatorParameter parameter;
      parameter.name = p.is_object() ? p.value("name", std::string()) : std::string();
      if (parameter.name.empty()) return Fail(error, "a parameter has no name");
      const std::string type = p.value("type", std::string("float"));
      if (type != "float" && type != "Float")
        return Fail(error, "parameter '" + parameter.name + "' is of type '" + type + "'; only float parameters are played");
      parameter.hash = AnimationHash(parameter.name);
      parameter.defaultValue = p.value("default", 0.0f);
      out.parameters.push_back(std::move(parameter));
    }
  }
  const auto layers = root.find("layers");
  if (layers == root.end() || !layers->is_array() || layers->empty()) return Fail(error, "it has no layers");
  for (const Json& l : *layers) {
    if (!l.is_object()) return Fail(error, "a layer is not an object");
    AnimatorLayer layer;
    layer.name = l.value("name", std::string());
    if (layer.name.empty()) return Fail(error, "a layer has no name");
    // The first layer is the base and gets weight 1 whatever the file says. The test relies on a
    // layer being appended after it has been read completely.
    layer.weight = out.layers.empty() ? 1.0f : l.value("weight", 1.0f);
    const std::string blending = l.value("blending", std::string("override"));
    if (blending != "override" && blending != "Override")
      return Fail(error, "layer '" + layer.name + "' blends by '" + blending + "'; only override layers are played");
    const auto states = l.find("states");
    if (states == l.end() || !states->is_array()) return Fail(error, "layer '" + layer.name + "' has no states");
    for (const Json& s : *states) {
      AnimatorState state;
      state.name = s.is_object() ? s.value("name", std::string()) : std::string();
      if (state.name.empty()) return Fail(error, "a state of layer '" + layer.name + "' has no name");
      state.nameHash = AnimationHash(state.name);
      // Joined from both names, so state "Idle" of layer "Base" is also found by the hash of
      // "Base.Idle". Equal state names in different layers can be told apart this way.
      state.fullPathHash = AnimationHash(layer.name + "." + state.name);
      state.speed = s.value("speed", 1.0f);
      state.loop = s.value("loop", false);
      const std::string clipName = s.value("clip", std::string());
      if (!clipName.empty()) {
        auto clip = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name == clipName; });
        if (clip != clips.end()) {
          state.clip = *clip;
        } else {
          Log::Error("Animator controller '" + out.name + "': state '" + layer.name + "." + state.name + "' plays clip '" +
                     clipName + "', which is not there; the state animates nothing");
        }
      }
      const std::string motionTime = s.value("motionTime", std::string());
      // The name is not checked against the declared parameters; the animator reads an unknown one
      // as 0 until it is set.
      if (!motionTime.empty()) state.motionTimeParameter = AnimationHash(motionTime);
      layer.states.push_back(std::move(state));
    }
    // Resolved after the states are read, since it is stored as an index into them. An unknown
    // name fails the load, which keeps the index in range.
    const std::string defaultState = l.value("defaultState", std::string());
    if (!defaultState.empty()) {
      auto it = std::find_if(layer.states.begin(), layer.states.end(), [&](const AnimatorState& s) { return s.name == defaultState; });
      if (it == layer.states.end()) return Fail(error, "layer '" + layer.name + "' starts in '" + defaultState + "', which it does not have");
      layer.defaultState = static_cast<int>(it - layer.states.begin());
    }
    out.layers.push_back(std::move(layer));
  }
  return true;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 const std::vector<std::shared_ptr<AnimationClip>>& clips,
                                                                 std::string_view source) {
  // With exceptions turned off, bad text yields a discarded value, which is tested below.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  auto controller = std::make_shared<AnimatorController>();
  std::string error;
  bool ok = false;
  if (root.is_discarded()) {
    error = "not valid JSON";
  } else {
    // Reading a member with a default still throws when the member exists with another type, such
    // as a text for "speed". That becomes a normal load error here.
    try {
      ok = ReadController(root, clips, *controller, error);
    } catch (const Json::exception& e) {
      error = std::string("a member has the wrong type (") + e.what() + ")";
    }
  }
  if (ok) return controller;
  Log::Error("Animator controller " + std::string(source) + ": " + error);
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path,
                                                                 const std::vector<std::shared_ptr<AnimationClip>>& clips) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Animator controller " + path + ": cannot be read");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), clips, path);
}

// Each clip once, in the order the states first use it, compared by pointer and not by name. Clips
// that no state plays are left out.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::Clips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const AnimatorLayer& layer : layers)
    for (const AnimatorState& state : layer.states)
      if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
  return clips;
}

// A negative layer searches all of them in order, and the first state matching by either hash
// wins. The outputs are left untouched when nothing is found. The pointer refers into the layer's
// own list, so it lasts no longer than that list stays unchanged.
const AnimatorState* AnimatorController::FindState(std::int32_t hash, int layer, int* foundLayer, int* foundIndex) const {
  for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
    if (layer >= 0 && l != layer) continue;
    const std::vector<AnimatorState>& states = layers[static_cast<size_t>(l)].states;
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
      const AnimatorState& s = states[static_cast<size_t>(i)];
      if (s.nameHash != hash && s.fullPathHash != hash) continue;
      if (foundLayer) *foundLayer = l;
      if (foundIndex) *foundIndex = i;
      return &s;
    }
  }
  return nullptr;
}

}  // namespace Engine

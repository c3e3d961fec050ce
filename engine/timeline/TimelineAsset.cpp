/*
 * Turns JSON text into a checked timeline that the director can play without validating it again.
 * Text goes through the parser, then each track and each of its clips is tested, and what fails is
 * logged and skipped while the rest is kept. A wrong top level, track list or duration instead
 * gives up the whole asset. Loading a file only reads its bytes and hands them to the same path.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

bool KindFromName(const std::string& name, TimelineTrackKind& kind) {
  static const std::pair<const char*, TimelineTrackKind> kKinds[] = {
      {"activation", TimelineTrackKind::Activation}, {"animation", TimelineTrackKind::Animation},
      {"camera", TimelineTrackKind::Camera},         {"audio", TimelineTrackKind::Audio},
      {"signal", TimelineTrackKind::Signal}};
  for (const auto& [n, k] : kKinds)
    if (name == n) {
      kind = k;
      return true;
    }
  return false;
}

// The key a clip of that kind names its target with.
const char* NameKey(TimelineTrackKind kind, const Json& clip) {
  switch (kind) {
    // "state" wins when both keys are present, and with neither the error message asks for
    // "state".
    case TimelineTrackKind::Animation: return clip.contains("clip") && !clip.contains("state") ? "clip" : "state";
    case TimelineTrackKind::Camera: return "camera";
    case TimelineTrackKind::Audio: return "sound";
    case TimelineTrackKind::Signal: return "signal";
    case TimelineTrackKind::Activation: return nullptr;
  }
  return nullptr;
}

// Only these kinds need an "end"; clips of the others are single moments.
bool HasSpan(TimelineTrackKind kind) {
  return kind == TimelineTrackKind::Activation || kind == TimelineTrackKind::Camera;
}

// True only for a finite number. A missing key or a value of another type leaves out untouched, so
// callers can preset a default.
bool ReadNumber(const Json& object, const char* key, double& out) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return false;
  out = it->get<double>();
  return std::isfinite(out);
}

}  // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(std::string_view text) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // check catches.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("Timeline: not a JSON object");
    return nullptr;
  }
  auto asset = std::make_shared<TimelineAsset>();
  double end = 0.0;
  // A missing list counts as an empty one, which gives a valid timeline without tracks.
  const Json tracks = root.value("tracks", Json::array());
  if (!tracks.is_array()) {
    Log::Error("Timeline: \"tracks\" is not a list");
    return nullptr;
  }
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    const Json& jt = tracks[t];
    TimelineTrack track;
    // An entry that is not an object gets an empty kind, which matches no table entry and so is
    // reported as unknown.
    const std::string kind = jt.is_object() ? jt.value("kind", std::string()) : std::string();
    if (!KindFromName(kind, track.kind)) {
      Log::Error("Timeline: track " + std::to_string(t) + " has an unknown kind \"" + kind + "\"; left out");
      continue;
    }
    track.binding = jt.value("binding", std::string());
    if (track.binding.empty() && (track.kind == TimelineTrackKind::Activation || track.kind == TimelineTrackKind::Animation)) {
      Log::Error("Timeline: " + kind + " track " + std::to_string(t) + " has no binding; left out");
      continue;
    }
    const Json clips = jt.value("clips", Json::array());
    // A "clips" value that is not a list runs no iteration; the track is still kept, empty.
    for (std::size_t c = 0; clips.is_array() && c < clips.size(); ++c) {
      const Json& jc = clips[c];
      const std::string where = "Timeline: clip " + std::to_string(c) + " of track " + std::to_string(t);
      TimelineClip clip;
      if (!jc.is_object() || !ReadNumber(jc, "start", clip.start) || clip.start < 0.0) {
        Log::Error(where + " has no valid start; left out");
        continue;
      }
      // Preset for momentary clips, so that they too count towards the end of the content below.
      clip.end = clip.start;
      if (HasSpan(track.kind) && (!ReadNumber(jc, "end", clip.end) || clip.end < clip.start)) {
        Log::Error(where + " has no end at or after its start; left out");
        continue;
      }
      if (const char* key = NameKey(track.kind, jc)) {
        clip.name = jc.value(key, std::string());
        if (clip.name.empty()) {
          Log::Error(where + " names no " + key + "; left out");
          continue;
        }
      }
      double blend = 0.0;
      if (ReadNumber(jc, "blendIn", blend)) clip.blendIn = static_cast<float>(std::max(0.0, blend));
      // Reached only by clips that are kept: a span from 0.5 to 1.5 and a signal at 2.0 give 2.0.
      end = std::max(end, clip.end);
      track.clips.push_back(std::move(clip));
    }
    asset->tracks.push_back(std::move(track));
  }
  // A given duration wins even when it is shorter than the last clip.
  if (root.contains("duration")) {
    if (!ReadNumber(root, "duration", asset->duration) || asset->duration < 0.0) {
      Log::Error("Timeline: \"duration\" is not a number of seconds at or above 0");
      return nullptr;
    }
  } else {
    asset->duration = end;
  }
  return asset;
}

std::shared_ptr<TimelineAsset> TimelineAsset::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Timeline: cannot read \"" + path + "\"");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str());
}

}  // namespace Engine

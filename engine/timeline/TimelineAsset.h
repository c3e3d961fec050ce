#pragma once
// TimelineAsset: the content of a timeline, read from a JSON file:
//
//   {"duration": 2.0,
//    "tracks": [
//      {"kind": "activation", "binding": "Door",   "clips": [{"start": 0.5, "end": 1.5}]},
//      {"kind": "animation",  "binding": "Figure", "clips": [{"start": 0.25, "state": "Walk", "blendIn": 0.2}]},
//      {"kind": "camera",                          "clips": [{"start": 1.0, "end": 2.0, "camera": "ShotCam"}]},
//      {"kind": "audio",      "binding": "Door",   "clips": [{"start": 0.5, "sound": "door_open"}]},
//      {"kind": "signal",                          "clips": [{"start": 1.5, "signal": "Reveal"}]}]}
//
// Bindings and cameras name child objects of the director's object ("A/B"
// paths work). An activation clip keeps its object active from start to
// end and inactive outside while the timeline plays; a camera clip is a
// shot that enables the named object's VirtualCamera for its span; an
// animation clip enters a state of the bound object's animator (or the
// first one below it) at its start
// ("state", or "clip" for an animator whose states are named after their
// clips), cross-fading over blendIn (a share of the state's length, as
// IAnimator::CrossFade takes it; 0 enters at once); audio and signal clips
// fire once at their start. Seconds throughout. Without "duration" the
// content ends at its last clip.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TimelineTrackKind { Activation, Animation, Camera, Audio, Signal };

struct TimelineClip {
  double start = 0.0;
  // Activation and camera clips; equal to start for the others.
  double end = 0.0;
  // The state (animation), camera object (camera), sound (audio) or signal.
  std::string name;
  float blendIn = 0.0f;
};

struct TimelineTrack {
  TimelineTrackKind kind = TimelineTrackKind::Signal;
  // The bound child object; may be empty for camera and signal tracks.
  std::string binding;
  std::vector<TimelineClip> clips;
};

class TimelineAsset {
public:
  double duration = 0.0;
  std::vector<TimelineTrack> tracks;

  // Null with a logged error for text that is not such a timeline; a bad
  // track or clip is logged and left out.
  static std::shared_ptr<TimelineAsset> FromJson(std::string_view json);
  static std::shared_ptr<TimelineAsset> LoadFromFile(const std::string& path);
};

}  // namespace Engine

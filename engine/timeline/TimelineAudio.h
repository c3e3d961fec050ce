#pragma once
// The hook through which timelines play their audio cues. The program's
// audio system installs a handler; with none installed the cues are
// recorded (tests read them) and nothing sounds.

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class TimelineAudio {
public:
  // The sound's name and the cue's bound object (null when it has none).
  using Handler = std::function<void(const std::string& sound, SceneObject* source)>;

  // An empty handler removes it.
  static void SetHandler(Handler handler);
  static bool hasHandler();
  // Passes the cue to the handler, or records it.
  static void Cue(const std::string& sound, SceneObject* source);
  // The sounds cued while no handler was installed, in order.
  static const std::vector<std::string>& recordedCues();
  static void ClearRecorded();
};

}  // namespace Engine

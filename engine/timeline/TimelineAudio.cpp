/*
 * Routes each audio cue to one program-wide handler, or appends its name to a list when there is
 * none. Handler and list share a single state.
 */
#include "engine/timeline/TimelineAudio.h"

namespace Engine {

namespace {

struct AudioState {
  TimelineAudio::Handler handler;
  std::vector<std::string> recorded;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
AudioState& A() {
  static AudioState state;
  return state;
}

}  // namespace

void TimelineAudio::SetHandler(Handler handler) { A().handler = std::move(handler); }

bool TimelineAudio::hasHandler() { return static_cast<bool>(A().handler); }

void TimelineAudio::Cue(const std::string& sound, SceneObject* source) {
  // A copy: the handler may replace itself.
  if (Handler handler = A().handler) {
    handler(sound, source);
    return;
  }
  A().recorded.push_back(sound);
}

const std::vector<std::string>& TimelineAudio::recordedCues() { return A().recorded; }

void TimelineAudio::ClearRecorded() { A().recorded.clear(); }

}  // namespace Engine

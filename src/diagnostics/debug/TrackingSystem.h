#pragma once
// The tracked events of a debug session: each one a line "[time] event" in
// the session's "TrackFile_<stamp>_<product>.txt" and on the log (channel
// "TrackingSystem"), the time in UTC. Init writes "Application started" and
// starts tracking the player's presses on the UI.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/debug/DebugUIEventTracker.h"

namespace Qzt::Debugging {

struct TrackedEvent {
  std::chrono::system_clock::time_point time;
  std::string eventName;
};

class TrackingSystem {
public:
  static constexpr const char* kLogChannel = "TrackingSystem";

  TrackingSystem();

  void Init();
  void LogEvent(const std::string& eventName);
  void LogEvent(const TrackedEvent& trackedEvent);
  void LogCustomClick(Engine::SceneObject* object, const std::string& type);
  void Update();

  const std::string& FileName() const { return m_Filename; }
  const std::vector<TrackedEvent>& Events() const { return m_TrackedEvents; }
  DebugUIEventTracker* UIEventTracker() const { return m_UIEventTracker.get(); }
  // "[MM/dd/yyyy HH:mm:ss] " + the event + "\n" (the time in UTC).
  static std::string Entry(const TrackedEvent& trackedEvent);

private:
  std::vector<TrackedEvent> m_TrackedEvents;
  std::string m_Filename;
  bool m_FileFailed = false;
  std::unique_ptr<DebugUIEventTracker> m_UIEventTracker;
};

}  // namespace Qzt::Debugging

/*
 * Turns events into timestamped text lines that are kept in memory, appended to a track file and
 * written to the log. Both sources meet in the TrackedEvent overload of LogEvent: named events are
 * stamped with the current time first, and UI events arrive through the listener that Init
 * registers. The first append that throws switches the file off for the object's lifetime.
 */
#include "diagnostics/debug/TrackingSystem.h"

#include <exception>

#include <ctime>

#include "core/logging/M.h"
#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/Utils.h"

namespace Qzt::Debugging {

// The name is fixed here once, while the session id is asked for again at each append.
TrackingSystem::TrackingSystem() : m_Filename("TrackFile_" + Utils::FileStamp() + "_" + Utils::ProductName() + ".txt") {}

void TrackingSystem::Init() {
  LogEvent("Application started");
  m_UIEventTracker = std::make_unique<DebugUIEventTracker>();
  // The listener captures this, so the object must stay at its address while the tracker can call
  // back.
  m_UIEventTracker->AddUIEventListener([this](const std::string& description) { LogEvent(description); });
}

void TrackingSystem::LogEvent(const std::string& eventName) {
  LogEvent(TrackedEvent{std::chrono::system_clock::now(), eventName});
}

std::string TrackingSystem::Entry(const TrackedEvent& trackedEvent) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(trackedEvent.time);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  // The start of the Unix epoch, for example, becomes "01/01/1970 00:00:00".
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
  return "[" + std::string(text) + "] " + trackedEvent.eventName + "\n";
}

void TrackingSystem::LogEvent(const TrackedEvent& trackedEvent) {
  m_TrackedEvents.push_back(trackedEvent);
  const std::string entry = Entry(trackedEvent);
  if (!m_FileFailed) {
    try {
      Utils::AppendToFile(DebugSystem::CurrentSessionId(), m_Filename, entry, EDebugFileTypes::TrackFile);
    } catch (const std::exception& e) {
      // No track file this run (a full disk, no data folder); the event is
      // still kept and logged.
      m_FileFailed = true;
      QztLogger::M::LogError(kLogChannel, "The track file cannot be written and is off for this run: " +
                                              std::string(e.what()));
    }
  }
  QztLogger::M::Log(kLogChannel, entry);
}

void TrackingSystem::LogCustomClick(Engine::SceneObject* object, const std::string& type) {
  // Before Init there is no tracker, and the click is dropped.
  if (m_UIEventTracker) m_UIEventTracker->LogCustomClick(object, type);
}

void TrackingSystem::Update() {
  if (m_UIEventTracker) m_UIEventTracker->Update();
}

}  // namespace Qzt::Debugging

#pragma once
// The debug system of a development build: a session per run, whose folder
// "<data folder>/sessions/<session id>" keeps the run's log ("log.txt") and
// its screenshots; the named log handlers that the engine log's lines are
// handed to (the on-screen log window, kUILogHandlerName, and the session
// log); and the device's description for the start-up log.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/debug/IDebugSystem.h"
#include "diagnostics/debug/ILogHandler.h"

namespace Vesko::Diagnostics {

class UILogHandler;

class DebugSystem : public IDebugSystem {
public:
  static constexpr const char* kLogChannel = "DebugSystem";
  static constexpr const char* kUILogHandlerName = "Qzt.Debugging.UILogHandler";
  static constexpr const char* kSessionLogHandlerName = "Qzt.Debugging.SessionLogHandler";
  static constexpr const char* kSessionsFolder = "sessions";
  static constexpr const char* kSessionLogFile = "log.txt";

  // The session's folder is made below dataFolder; an empty id is made from
  // the clock and the process id ("20261228-091011-4242").
  explicit DebugSystem(const std::string& dataFolder, std::string sessionId = {});
  ~DebugSystem() override;
  DebugSystem(const DebugSystem&) = delete;
  DebugSystem& operator=(const DebugSystem&) = delete;

  std::string GetDeviceSpecificationText() const override;
  void Update() override {}
  void EnableLogHandler(const std::string& name, bool enabled) override;
  void OnEnabled(const std::string& name, bool enabled) override;
  // Written as "<session folder>/screenshot-<n>.png".
  void TakeScreenshot(bool useMainCamera) override;
  std::string SessionId() const override { return m_SessionId; }

  // A handler added under a name already used replaces it; it starts enabled.
  void AddLogHandler(const std::string& name, std::shared_ptr<ILogHandler> handler);
  bool IsLogHandlerEnabled(const std::string& name) const;
  const std::string& SessionFolder() const { return m_SessionFolder; }
  UILogHandler& UILog() const { return *m_UILog; }
  int ScreenshotsTaken() const { return m_ScreenshotsTaken; }

private:
  struct Handler {
    std::shared_ptr<ILogHandler> Receiver;
    bool Enabled = true;
  };
  void _HandleLine(Engine::LogLevel level, const std::string& text);

  std::string m_SessionId;
  std::string m_SessionFolder;
  std::shared_ptr<UILogHandler> m_UILog;
  mutable std::mutex m_Mutex;
  std::map<std::string, Handler> m_Handlers;
  int m_LogHook = 0;
  int m_ScreenshotsTaken = 0;
};

}  // namespace Vesko::Diagnostics

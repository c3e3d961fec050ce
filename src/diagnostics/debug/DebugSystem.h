#pragma once
// The debug system. Every build's application root takes one: it describes
// the device for the start-up log, takes screenshots and names the folder
// of the diagnostics files. A development build also calls Init, which
// starts a debug session: its id ("yyyy-MM-dd-HH-mm-ss_" + 16 hex digits)
// names the session folder below "sessions"; every engine log line is
// routed, stamped "[dd/MM/yyyy HH:mm:ss] " and tagged with its level, to the
// sinks in their order (a sink switched off in persistent storage under
// "DebugSettings_" + its type name gets none); the debug channels are read
// from the text resource "debug_channels"; and the debug actions are
// watched for the combination that opens the debug menu. Without Init the
// session id stays empty and files land directly in "sessions/".
//
// Lines logged on another thread are routed on the main thread by the next
// Update; a line logged by a sink while it handles one is not routed again.

#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "app/debug/IDebugSystem.h"
#include "diagnostics/debug/ILogHandler.h"
#include "diagnostics/debug/TrackingSystem.h"

namespace Qzt::Debugging {

// What the device text says; FromPlatform asks this machine.
struct DeviceSources {
  std::string EngineVersion;
  std::string Model;
  std::string Name;
  std::string Graphics;
  // "Unknown", "Charging", "Discharging", "NotCharging" or "Full".
  std::string BatteryStatus = "Unknown";
  // 0 to 1; -1 when the level is not known.
  float BatteryLevel = -1.0f;

  // Battery figures from powerSupplies ("/sys/class/power_supply").
  static DeviceSources FromPlatform(const std::string& powerSupplies = "/sys/class/power_supply");
};

class DebugSystem : public Vesko::Diagnostics::IDebugSystem {
public:
  static constexpr const char* kLogChannel = "DebugSystem";
  static constexpr const char* kSettingsKeyPrefix = "DebugSettings_";
  static constexpr const char* kChannelsResource = "debug_channels";
  static constexpr const char* kRecipientsKey = "qzt_bugreport_recipients";
  // The combination of debug actions that opens and closes the debug menu.
  static constexpr const char* VALID_STRING = "Debug PreviousDebug PreviousDebug NextDebug Next";
  static constexpr int MAX_TOKEN_COUNT = 4;

  DebugSystem();
  ~DebugSystem() override;
  DebugSystem(const DebugSystem&) = delete;
  DebugSystem& operator=(const DebugSystem&) = delete;

  // Starts the session (once; a second call is logged and ignored). The
  // channel text is the "debug_channels" resource's unless one is given.
  void Init(const std::string& assemblyName, std::vector<std::shared_ptr<ILogHandler>> logHandlers);
  void Init(const std::string& assemblyName, std::vector<std::shared_ptr<ILogHandler>> logHandlers,
            const std::string& channelsText);
  bool IsInitialised() const { return m_Initialised; }
  // Stops routing the engine's lines and watching the debug actions.
  void Destroy();

  // Routes one line to the sinks (the engine log's lines come here).
  void OnLogMessageReceived(const std::string& log, const std::string& stack, ELogType type);
  void EmitFlag(const std::string& message);
  void Pause(bool pause);
  // Passed to every sink, switched on or not; nothing before Init.
  void OnEnabled(const std::string& handler, bool enabled) override;
  // Stores the sink's switch; the caller follows it with OnEnabled.
  void EnableLogHandler(const std::string& logHandler, bool enable) override { SetEnabled(logHandler, enable); }
  static void SetEnabled(const std::string& logHandler, bool enable);
  static bool IsEnabled(const std::string& type);

  // The first sink whose type is exactly T, or null.
  template <class T>
  T* GetLogHandlerByType() const {
    for (const auto& handler : m_LogHandlers)
      if (handler && typeid(*handler) == typeid(T)) return static_cast<T*>(handler.get());
    return nullptr;
  }
  const std::vector<std::shared_ptr<ILogHandler>>& LogHandlers() const { return m_LogHandlers; }
  const std::vector<std::string>& GetDebugChannels() const { return m_DebugChannels; }
  // The entries split at every "," (kept as they are, empty ones too), each
  // followed in list order by its dotted prefixes not yet listed.
  static std::vector<std::string> BuildDebugChannels(const std::string& text);

  // Every routed line, before the sinks get it.
  using LogListener = std::function<void(const std::string& log, const std::string& stack, ELogType type)>;
  int AddLogReceived(LogListener listener);
  void RemoveLogReceived(int id);

  // Drains the lines other threads logged, then ticks the sinks.
  void Update() override;

  std::string SessionId() const override { return CurrentSessionId(); }
  static std::string CurrentSessionId();
  // Through Utils, into the current session folder.
  void WriteSessionFile(const std::string& fileName, const std::string& text,
                        Vesko::Diagnostics::ESessionFileKind kind) override;
  // "yyyy-MM-dd-HH-mm-ss_" and 16 lower-case hex digits of a random id.
  static std::string MakeSessionId(const std::tm& localTime);

  // "Screenshot-dd-MM-yyyy_HH-mm-ss.png" in the session folder, attached to
  // bug reports; throws std::runtime_error when none can be taken.
  void TakeScreenshot(bool useMainCamera) override;
  static std::string PrintDeviceSpecs(const DeviceSources& sources);
  std::string GetDeviceSpecificationText() const override;

  // The bug-report addresses: those stored in the player preferences (read
  // by Init as they are) and those added since, sorted.
  static std::vector<std::string> GetBugReportRecipients();
  // A valid address not listed yet is listed and stored (once) under
  // kRecipientsKey; false when it is not valid or listed already.
  static bool AddBugReportRecipient(const std::string& email);
  static void AddBugReportRecipients(const std::vector<std::string>& emails);

  // The debug-action watcher: an action that started (name, and whether it
  // is pressed). Returns true when the combination opened or closed the
  // menu.
  bool _HandleGamePadInput(const std::string& actionName, bool pressed);
  // The menu's presence, as the combination toggles it; the opener builds
  // and destroys the menu (none: the flag alone).
  using MenuToggle = std::function<void(bool open)>;
  void SetMenuToggle(MenuToggle toggle) { m_MenuToggle = std::move(toggle); }
  bool IsMenuOpen() const { return m_MenuOpen; }
  // The menu closed itself (its close button).
  void OnMenuClosed() { m_MenuOpen = false; }
  const std::string& InputString() const { return m_InputString; }

  // The session's tracked events (none before Init).
  TrackingSystem* Tracking() const { return m_TrackingSystem.get(); }
  // A tracked event of the started session; nothing without one.
  static void Track(const std::string& message);

  static void ResetForTests();

private:
  struct QueuedLine {
    std::string Log;
    std::string Stack;
    ELogType Type;
  };
  void _OnEngineLine(int level, const std::string& text);
  void _Route(const std::string& log, const std::string& stack, ELogType type);
  void _Deliver(ILogHandler& handler, const std::function<void()>& write);

  std::vector<std::shared_ptr<ILogHandler>> m_LogHandlers;
  std::vector<const ILogHandler*> m_FailedSinks;
  std::vector<std::string> m_DebugChannels;
  std::vector<std::pair<int, LogListener>> m_Listeners;
  int m_NextListener = 1;
  std::thread::id m_MainThread;
  std::mutex m_QueueMutex;
  std::vector<QueuedLine> m_Queue;
  int m_LogHook = 0;
  bool m_Initialised = false;
  bool m_Watching = false;
  int m_InputTokenCount = 0;
  std::string m_InputString;
  bool m_MenuOpen = false;
  MenuToggle m_MenuToggle;
  std::unique_ptr<TrackingSystem> m_TrackingSystem;
};

}  // namespace Qzt::Debugging

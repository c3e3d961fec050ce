/*
 * Runs a debug session: it catches the engine's log lines and passes them to listeners and log
 * sinks, and also looks after the session id, device facts, bug-report recipients and the pad
 * sequence that toggles the debug menu. Init installs a log hook; lines from its own thread are
 * delivered at once, while those from other threads wait in a queue until Update delivers them. A
 * per-thread flag keeps lines logged during delivery from coming back. The session id and
 * recipients are shared by the whole process behind one mutex. Destroy, which the destructor also
 * calls, takes the hook out again.
 */
#include "diagnostics/debug/DebugSystem.h"

#include <execinfo.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "diagnostics/debug/Utils.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SystemInfo.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace fs = std::filesystem;

namespace Qzt::Debugging {

namespace {

// Guards g_SessionId and g_Recipients. It is not recursive, so code that holds it must not call
// CurrentSessionId.
std::mutex g_SessionMutex;
std::string g_SessionId;
std::vector<std::string> g_Recipients;
// Set while this thread hands a line to the sinks: what a sink logs then is
// not routed again.
thread_local bool t_Routing = false;
// The started session's debug system, for Track.
DebugSystem* g_Started = nullptr;

std::tm LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // localtime_r fills the caller's struct; localtime would share one static buffer between
  // threads.
  localtime_r(&now, &local);
  return local;
}

std::string Format(const std::tm& time, const char* pattern) {
  char text[64];
  // strftime returns 0 when the text does not fit, which gives an empty string. The patterns used
  // here need 19 characters of the 64.
  const std::size_t length = std::strftime(text, sizeof text, pattern, &time);
  return std::string(text, length);
}

// The current call's stack, one frame a line.
std::string CurrentStackTrace() {
  void* frames[48];
  const int count = ::backtrace(frames, 48);
  // One allocated block holds both the pointers and the strings, so a single free releases it all.
  // It can be null, which the loop tests and free accepts.
  char** symbols = ::backtrace_symbols(frames, count);
  std::string text;
  // The first frames are this function and the routing's own.
  for (int i = 2; symbols && i < count; ++i) {
    text += symbols[i];
    text += '\n';
  }
  std::free(symbols);
  return text;
}

// A file that is missing or empty reads as an empty string, so callers need no separate error
// path.
std::string ReadFirstLine(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return line;
}

std::string FormatLevel(float level) {
  char text[32];
  // Gives the shortest text that reads back as the same float, whatever the locale: a level of
  // 0.87 prints as 0.87.
  const auto result = std::to_chars(text, text + sizeof text, level);
  return std::string(text, result.ptr);
}

}  // namespace

DeviceSources DeviceSources::FromPlatform(const std::string& powerSupplies) {
  DeviceSources sources;
  sources.EngineVersion = Engine::Application::Version();
  sources.Model = ReadFirstLine("/sys/class/dmi/id/product_name");
  sources.Name = Engine::SystemInfo::machineName();
  sources.Graphics = "Null Device";
  if (const Engine::Window* window = Engine::Screen::attachedWindow()) {
    const std::string& description = window->glDescription();
    const std::size_t bar = description.find(" | ");
    // Keeps what follows the first separator, which is 3 characters long: "A | B" gives "B". A
    // description without one is kept whole.
    sources.Graphics = bar == std::string::npos ? description : description.substr(bar + 3);
  }
  // With the error code, a directory that cannot be opened gives an empty loop instead of an
  // exception, and the battery fields keep their defaults.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(powerSupplies, ec)) {
    if (ReadFirstLine(entry.path() / "type") != "Battery") continue;
    const std::string status = ReadFirstLine(entry.path() / "status");
    // Any other status leaves the default in place. Only "Not charging" is respelled, without its
    // space.
    if (status == "Charging" || status == "Discharging" || status == "Full")
      sources.BatteryStatus = status;
    else if (status == "Not charging")
      sources.BatteryStatus = "NotCharging";
    int percent = 0;
    const std::string capacity = ReadFirstLine(entry.path() / "capacity");
    const auto parsed = std::from_chars(capacity.data(), capacity.data() + capacity.size(), percent);
    // "87" gives 0.87 and "104" is clamped to 1; text that does not start with a number leaves the
    // default level.
    if (parsed.ec == std::errc() && !capacity.empty()) sources.BatteryLevel = std::clamp(percent, 0, 100) / 100.0f;
    // The first battery found decides; further ones are not read.
    break;
  }
  return sources;
}

DebugSystem::DebugSystem() : m_MainThread(std::this_thread::get_id()) {}

DebugSystem::~DebugSystem() {
  Destroy();
  // Only the instance that g_Started points to clears it, so destroying another one does not cut
  // off Track.
  if (g_Started == this) g_Started = nullptr;
}

// Does nothing before Init, or once the started system has been destroyed.
void DebugSystem::Track(const std::string& message) {
  if (g_Started && g_Started->m_TrackingSystem) g_Started->m_TrackingSystem->LogEvent(message);
}

void DebugSystem::Init(const std::string& assemblyName, std::vector<std::shared_ptr<ILogHandler>> logHandlers) {
  std::string channels;
  if (const auto text = Engine::Resources::Load<Engine::TextAsset>(kChannelsResource)) channels = text->text();
  Init(assemblyName, std::move(logHandlers), channels);
}

void DebugSystem::Init(const std::string& /*assemblyName*/, std::vector<std::shared_ptr<ILogHandler>> logHandlers,
                       const std::string& channelsText) {
  // Destroy does not clear this flag, so an instance can be started only once.
  if (m_Initialised) {
    QztLogger::M::LogWarning(kLogChannel, "the debug session is already started; Init is ignored");
    return;
  }
  m_Initialised = true;
  // The thread that calls Init counts as the main thread from here on: its lines go straight to
  // the sinks, and those of other threads are queued.
  m_MainThread = std::this_thread::get_id();
  m_LogHandlers = std::move(logHandlers);
  {
    std::lock_guard lock(g_SessionMutex);
    g_SessionId = MakeSessionId(LocalNow());
  }
  g_Started = this;
  m_TrackingSystem = std::make_unique<TrackingSystem>();
  m_TrackingSystem->Init();
  m_DebugChannels = BuildDebugChannels(channelsText);
  // Installed after the sinks are in place, so the first caught line can reach them. The lambda
  // holds this, so the hook must be removed before the object goes.
  m_LogHook = Engine::Log::AddHook(
      [this](Engine::LogLevel level, const std::string& text) { _OnEngineLine(static_cast<int>(level), text); });
  const std::string stored = Engine::Prefs::GetString(kRecipientsKey, "");
  if (!stored.empty()) {
    std::lock_guard lock(g_SessionMutex);
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = stored.find(',', start);
      // "a,b" adds a, then b; the last part has no comma after it and ends the loop. The check for
      // empty text above keeps an empty entry out.
      g_Recipients.push_back(stored.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  m_Watching = true;
  // CurrentSessionId takes the session mutex itself, so this must stay outside the locked blocks
  // above.
  QztLogger::M::Log(kLogChannel, "Session ID is '" + CurrentSessionId() + "'");
}

void DebugSystem::Destroy() {
  // An id of 0 means no hook, so a second call, such as the destructor's after an explicit
  // Destroy, removes nothing.
  if (m_LogHook) Engine::Log::RemoveHook(m_LogHook);
  m_LogHook = 0;
  m_Watching = false;
}

std::vector<std::string> DebugSystem::BuildDebugChannels(const std::string& text) {
  std::vector<std::string> channels;
  // Without this return, splitting empty text would give one channel with an empty name.
  if (text.empty()) return channels;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    channels.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Adds the missing parents of dotted names at the end: "A.B.C" brings in "A" and "A.B". The size
  // is read again each round, so added names are visited too, but their parents are in the list by
  // then.
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // A copy, because push_back below may move the vector's elements and leave a reference
    // dangling.
    const std::string entry = channels[i];
    for (std::size_t dot = entry.find('.'); dot != std::string::npos; dot = entry.find('.', dot + 1)) {
      const std::string prefix = entry.substr(0, dot);
      if (std::find(channels.begin(), channels.end(), prefix) == channels.end()) channels.push_back(prefix);
    }
  }
  return channels;
}

std::string DebugSystem::MakeSessionId(const std::tm& localTime) {
  std::random_device device;
  // Two 32-bit draws form the 64-bit seed, one for each half.
  std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
  // Room for 16 hex digits and the closing null. Small numbers are padded with zeros, so this part
  // of the id keeps its length.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(generator()));
  return Format(localTime, "%Y-%m-%d-%H-%M-%S") + "_" + hex;
}

std::string DebugSystem::CurrentSessionId() {
  std::lock_guard lock(g_SessionMutex);
  return g_SessionId;
}

void DebugSystem::WriteSessionFile(const std::string& fileName, const std::string& text,
                                   Vesko::Diagnostics::ESessionFileKind kind) {
  // The cast goes by number, so both enumerations must keep the same values for the same kinds.
  Utils::WriteFileContents(CurrentSessionId(), fileName, text, static_cast<EDebugFileTypes>(kind));
}

void DebugSystem::_OnEngineLine(int level, const std::string& text) {
  // Drops what a sink or listener logs while this thread is delivering; it would otherwise be
  // routed back to them without end.
  if (t_Routing) return;
  const ELogType type = level == static_cast<int>(Engine::LogLevel::Error)     ? ELogType::Error
                        : level == static_cast<int>(Engine::LogLevel::Warning) ? ELogType::Warning
                                                                               : ELogType::Log;
  if (std::this_thread::get_id() == m_MainThread) {
    // The empty stack tells OnLogMessageReceived to take the trace itself, if the type needs one.
    OnLogMessageReceived(text, "", type);
    return;
  }
  // Taken on the logging thread: the trace is that thread's.
  std::string stack = type == ELogType::Log ? std::string() : CurrentStackTrace();
  // Locked only after the trace has been taken, so that slow step does not hold up other threads
  // that are logging.
  std::lock_guard lock(m_QueueMutex);
  m_Queue.push_back({text, std::move(stack), type});
}

void DebugSystem::OnLogMessageReceived(const std::string& log, const std::string& stack, ELogType type) {
  if (t_Routing) return;
  // Cleared on both ways out. If an exception left it set, this thread's later lines would all be
  // dropped.
  t_Routing = true;
  try {
    // Plain log lines carry no trace. For other types a trace passed in is kept, as it belongs to
    // the thread that logged the line.
    _Route(log, type == ELogType::Log ? std::string() : stack.empty() ? CurrentStackTrace() : stack, type);
  } catch (...) {
    t_Routing = false;
    throw;
  }
  t_Routing = false;
}

void DebugSystem::_Route(const std::string& log, const std::string& stack, ELogType type) {
  // Listeners get the bare text, without time or tag, and get it even when there are no sinks.
  for (const auto& [id, listener] : m_Listeners) listener(log, stack, type);
  if (m_LogHandlers.empty()) return;
  // The time is that of delivery, so a queued line shows when Update handled it.
  const std::string prefix = "[" + Format(LocalNow(), "%d/%m/%Y %H:%M:%S") + "] ";
  const char* tag = type == ELogType::Warning     ? "[WARNING] "
                    : type == ELogType::Log       ? "[Info] "
                    : type == ELogType::Exception ? "[EXCEPTION] "
                                                  : "[ERROR] ";
  const std::string line = prefix + tag + log;
  for (const auto& handler : m_LogHandlers)
    if (handler && IsEnabled(handler->TypeName()))
      _Deliver(*handler, [&] { handler->Log(line, stack, type); });
}

void DebugSystem::_Deliver(ILogHandler& handler, const std::function<void()>& write) {
  // Sinks are told apart by address, which stays valid because m_LogHandlers shares ownership of
  // them.
  if (std::find(m_FailedSinks.begin(), m_FailedSinks.end(), &handler) != m_FailedSinks.end()) return;
  try {
    write();
  } catch (const std::exception& e) {
    // A sink that cannot write (a full disk, a file size limit) is switched
    // off for the run; the line never ends the program. Said on stderr, since
    // a line logged here would come back to the sinks.
    m_FailedSinks.push_back(&handler);
    std::fprintf(stderr, "[DebugSystem] the %s sink failed and is off for this run: %s\n",
                 handler.TypeName().c_str(), e.what());
  }
}

// A flag skips the listeners and the IsEnabled switch, so it also reaches sinks that are switched
// off, though not those that have failed. The text "UserFlag" takes the place of a log type.
void DebugSystem::EmitFlag(const std::string& message) {
  if (m_LogHandlers.empty()) return;
  const std::string line = "[" + Format(LocalNow(), "%d/%m/%Y %H:%M:%S") + "] [FLAG] " + message;
  for (const auto& handler : m_LogHandlers)
    if (handler) _Deliver(*handler, [&] { handler->Log(line, std::string(), std::string("UserFlag")); });
}

void DebugSystem::Pause(bool pause) {
  for (const auto& handler : m_LogHandlers)
    if (handler) handler->Pause(pause);
}

// Each sink is told the name and the new state, not just the one named. Nothing is stored here;
// SetEnabled does that.
void DebugSystem::OnEnabled(const std::string& handler, bool enabled) {
  for (const auto& sink : m_LogHandlers)
    if (sink) sink->OnEnabled(handler, enabled);
}

void DebugSystem::SetEnabled(const std::string& logHandler, bool enable) {
  if (!Qzt::Storage::PersistentStorage::Handler()) {
    QztLogger::M::LogWarning(kLogChannel, "no persistent storage yet: the switch of " + logHandler + " is not kept");
    return;
  }
  // _Route asks IsEnabled for each line and sink, so a stored switch takes effect with the next
  // line.
  Qzt::Storage::PersistentStorage::SetInt(kSettingsKeyPrefix + logHandler, enable ? 1 : 0);
}

bool DebugSystem::IsEnabled(const std::string& type) {
  // Before the platform installs the store every sink is on, as an absent
  // switch is.
  if (!Qzt::Storage::PersistentStorage::Handler()) return true;
  // An absent switch reads as 1, which is on; any stored value other than 1 is off.
  return Qzt::Storage::PersistentStorage::GetInt(kSettingsKeyPrefix + type, 1) == 1;
}

int DebugSystem::AddLogReceived(LogListener listener) {
  m_Listeners.emplace_back(m_NextListener, std::move(listener));
  // Returns the id just stored and then moves on, so ids are not reused and removing an old one
  // cannot hit a newer listener.
  return m_NextListener++;
}

void DebugSystem::RemoveLogReceived(int id) {
  std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void DebugSystem::Update() {
  std::vector<QueuedLine> lines;
  {
    std::lock_guard lock(m_QueueMutex);
    // The swap empties the queue in one short lock. Delivery runs unlocked, so slow sinks do not
    // block threads that log; lines queued meanwhile wait for the next Update.
    lines.swap(m_Queue);
  }
  // Delivered before the sinks' own Update below, so they already hold these lines when it runs.
  for (const QueuedLine& line : lines) OnLogMessageReceived(line.Log, line.Stack, line.Type);
  if (m_TrackingSystem) m_TrackingSystem->Update();
  for (const auto& handler : m_LogHandlers)
    if (handler) handler->Update();
}

void DebugSystem::TakeScreenshot(bool useMainCamera) {
  // This pattern has no slashes or colons, unlike the one for log lines, because the text becomes
  // a file name.
  const std::string name = "Screenshot-" + Format(LocalNow(), "%d-%m-%Y_%H-%M-%S") + ".png";
  Utils::TakeScreenshot(CurrentSessionId(), name, true, useMainCamera);
}

std::string DebugSystem::PrintDeviceSpecs(const DeviceSources& sources) {
  const std::string rule = "-------------------";
  return "Engix version: " + sources.EngineVersion + rule + "\n" + "DEVICE SPECS: \n" + rule + "\n" +
         "Device model: " + sources.Model + "\n" + "Device name: " + sources.Name + "\n" +
         "Device graphics: " + sources.Graphics + "\n" + "Battery status: " + sources.BatteryStatus + "\n" +
         "Battery level: " + FormatLevel(sources.BatteryLevel) + "\n" + "\n" + rule + "\n";
}

// Reads the platform again on each call, so the battery values are current.
std::string DebugSystem::GetDeviceSpecificationText() const { return PrintDeviceSpecs(DeviceSources::FromPlatform()); }

std::vector<std::string> DebugSystem::GetBugReportRecipients() {
  std::vector<std::string> sorted;
  {
    std::lock_guard lock(g_SessionMutex);
    // Sorts a copy outside the lock; the shared list keeps the order in which addresses were
    // added.
    sorted = g_Recipients;
  }
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

bool DebugSystem::AddBugReportRecipient(const std::string& email) {
  if (!Utils::IsValidEmailAddress(email)) {
    QztLogger::M::LogWarning(kLogChannel, "not a bug-report address: '" + email + "'");
    return false;
  }
  {
    std::lock_guard lock(g_SessionMutex);
    // The check and the insertion share one lock, so two threads adding the same address cannot
    // both succeed.
    if (std::find(g_Recipients.begin(), g_Recipients.end(), email) != g_Recipients.end()) return false;
    g_Recipients.push_back(email);
  }
  const std::string stored = Engine::Prefs::GetString(kRecipientsKey, "");
  std::size_t start = 0;
  while (!stored.empty()) {
    const std::size_t comma = stored.find(',', start);
    // Compares whole entries: "ab" is not found in "cab,d", where a plain text search would match.
    // A match means the address is already stored, though it was new to the list in memory.
    if (stored.substr(start, comma == std::string::npos ? std::string::npos : comma - start) == email) return true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  Engine::Prefs::SetString(kRecipientsKey, stored.empty() ? email : stored + "," + email);
  return true;
}

void DebugSystem::AddBugReportRecipients(const std::vector<std::string>& emails) {
  // An invalid or repeated address is passed over without stopping the rest.
  for (const std::string& email : emails) AddBugReportRecipient(email);
}

bool DebugSystem::_HandleGamePadInput(const std::string& actionName, bool pressed) {
  if (!m_Watching) return false;
  // Each press adds its action name to the string. A release adds nothing, and clears the string
  // only once the count has passed MAX_TOKEN_COUNT; a vertical or horizontal action clears it at
  // once.
  if ((actionName == "Debug Next" || actionName == "Debug Previous") && pressed) {
    m_InputString += actionName;
    ++m_InputTokenCount;
  } else if (m_InputTokenCount > MAX_TOKEN_COUNT || actionName == "Debug Vertical" ||
             actionName == "Debug Horizontal") {
    m_InputString.clear();
    m_InputTokenCount = 0;
  }
  // The whole string must match, so a wrong press spoils the attempt until the string is cleared.
  if (m_InputString != VALID_STRING) return false;
  m_InputString.clear();
  m_InputTokenCount = 0;
  // The same sequence opens and closes the menu, and the callback below receives the new state.
  m_MenuOpen = !m_MenuOpen;
  if (m_MenuOpen && m_TrackingSystem)
    m_TrackingSystem->LogEvent("Debug settings screen opened");
  else
    QztLogger::M::Log(kLogChannel, "Debug settings screen closed");
  if (m_MenuToggle) m_MenuToggle(m_MenuOpen);
  return true;
}

void DebugSystem::ResetForTests() {
  std::lock_guard lock(g_SessionMutex);
  // Clears only the process-wide values; running instances and the recipients stored in the
  // preferences stay as they are.
  g_SessionId.clear();
  g_Recipients.clear();
}

}  // namespace Qzt::Debugging

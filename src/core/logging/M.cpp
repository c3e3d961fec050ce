#include "core/logging/M.h"

#include "core/logging/HeldLines.h"

#include <map>
#include <optional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/logging/LineBound.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace QztLogger {

namespace {

// Workers (web requests, asynchronous loads) may log too, so the table is
// guarded. The lock is recursive because registering a channel switches it
// on through EnableChannel.
std::recursive_mutex& Lock() {
  static std::recursive_mutex lock;
  return lock;
}

struct State {
  std::map<std::string, bool, std::less<>> channels;
  std::string playerPrefsKey = "qzt_channels";
  bool logsEnabled = true;
  bool initialized = false;
  // A default id matches no thread: before Init nothing is stored.
  std::thread::id mainThreadId;
  bool suppressErrors = false;
  bool suppressWarnings = false;
};

State& S() {
  static State state;
  return state;
}

constexpr const char* kNotInitialized =
    "[QztLogger] Logger not initialized! The application should call QztLogger.M.Init() before any Debug logs are "
    "fired!";

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

// An entry counts only when it splits at ':' into exactly two parts.
bool SplitEntry(const std::string& entry, std::string& name, std::string& value) {
  std::size_t colon = entry.find(':');
  if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos) return false;
  name = entry.substr(0, colon);
  value = entry.substr(colon + 1);
  return true;
}

// A missing or empty value is an empty list; otherwise empty pieces are kept.
std::vector<std::string> GetPersistentStringArray(const std::string& key) {
  std::string stored = Engine::Prefs::GetString(key, "");
  if (stored.empty()) return {};
  return Split(stored, M::PREFS_ARRAY_SEPARATOR);
}

// A plain write: the list becomes durable with the next flush of the store.
void SetPersistentStringArray(const std::string& key, const std::vector<std::string>& values) {
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) joined.append(M::PREFS_ARRAY_SEPARATOR);
    joined.append(values[i]);
  }
  Engine::Prefs::SetString(key, joined);
}

void Write(Engine::LogLevel level, std::string_view channel, std::string_view message) {
  if (HeldLines* held = HeldLines::Current()) {
    held->Keep(level, LineBound::Apply(M::BuildMessage(message, channel)));
    return;
  }
  Engine::Log::Write(level, LineBound::Apply(M::BuildMessage(message, channel)));
}

// Steps 1 to 3 shared by the three levels; returns whether the channel is on,
// or nothing when logging is off altogether.
std::optional<bool> Prepare(std::string_view channel) {
  bool initialized;
  bool enabled;
  {
    std::lock_guard guard(Lock());
    initialized = S().initialized;
    enabled = S().logsEnabled;
  }
  if (!initialized) Engine::Log::Warning(kNotInitialized);
  if (!enabled) return std::nullopt;
  return M::ChannelIsEnabled(channel, true);
}

}  // namespace

void M::Init() {
  std::lock_guard guard(Lock());
  State& s = S();
  s.mainThreadId = std::this_thread::get_id();
  s.channels.clear();
  // A list that names a channel twice is read with the later entry winning;
  // the writer below never produces one.
  for (const std::string& entry : GetPersistentStringArray(s.playerPrefsKey)) {
    std::string name, value;
    if (SplitEntry(entry, name, value)) s.channels[name] = (value == "1");
  }
  s.initialized = true;
}

void M::Log(std::string_view channel, std::string_view message) {
  std::optional<bool> on = Prepare(channel);
  if (on && *on) Write(Engine::LogLevel::Info, channel, message);
}

void M::LogWarning(std::string_view channel, std::string_view message) {
  std::optional<bool> on = Prepare(channel);
  if (on && (*on || !DisabledChannelsSuppressWarnings())) Write(Engine::LogLevel::Warning, channel, message);
}

void M::LogError(std::string_view channel, std::string_view message) {
  std::optional<bool> on = Prepare(channel);
  if (on && (*on || !DisabledChannelsSuppressErrors())) Write(Engine::LogLevel::Error, channel, message);
}

std::string LineBound::Apply(std::string line) {
  if (line.size() <= kMaxLineLength) return line;
  const std::size_t total = line.size();
  std::size_t cut = kMaxLineLength;
  // Not inside a UTF-8 sequence: back to the start of the character.
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  line.resize(cut);
  line += "... (cut: " + std::to_string(total) + " bytes in all)";
  return line;
}

std::string M::BuildMessage(std::string_view message, std::string_view channel) {
  if (channel.empty()) return std::string(message);
  std::string out;
  out.reserve(channel.size() + message.size() + 3);
  out.push_back('[');
  out.append(channel);
  out.append("] ");
  out.append(message);
  return out;
}

bool M::ChannelIsEnabled(std::string_view channel, bool checkParents) {
  std::lock_guard guard(Lock());
  State& s = S();
  if (s.channels.find(channel) == s.channels.end()) {
    s.channels.emplace(std::string(channel), true);
    EnableChannel(channel, true);
  }
  if (checkParents) {
    std::string prefix;
    std::size_t start = 0;
    for (;;) {
      std::size_t dot = channel.find('.', start);
      std::string_view part = channel.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
      if (!prefix.empty()) prefix.push_back('.');
      prefix.append(part);
      if (!ChannelIsEnabled(prefix, false)) return false;
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
  }
  return s.channels.find(channel)->second;
}

void M::EnableChannel(std::string_view channel, bool enable) {
  std::lock_guard guard(Lock());
  auto it = S().channels.find(channel);
  if (it == S().channels.end()) {
    S().channels.emplace(std::string(channel), enable);
  } else {
    it->second = enable;
  }
  _AddChannelIfNew(channel, enable);
}

bool M::_IsMainThread() { return std::this_thread::get_id() == S().mainThreadId; }

void M::_AddChannelIfNew(std::string_view channel, bool enable) {
  if (!_IsMainThread()) return;
  // A name holding ':' or the separator cannot be read back from the list,
  // and would be appended again on every run; it stays in memory only.
  if (channel.find(':') != std::string_view::npos || channel.find(PREFS_ARRAY_SEPARATOR) != std::string_view::npos)
    return;
  const std::string& key = S().playerPrefsKey;
  std::vector<std::string> entries = GetPersistentStringArray(key);
  std::string entry = std::string(channel) + ":" + (enable ? "1" : "0");
  // The first entry of the channel is replaced; any later duplicate (from a
  // list written by hand) is dropped, so the list keeps one entry per channel.
  bool replaced = false;
  std::vector<std::string> out;
  out.reserve(entries.size() + 1);
  for (std::string& e : entries) {
    std::string name, value;
    if (SplitEntry(e, name, value) && name == channel) {
      if (!replaced) out.push_back(entry);
      replaced = true;
      continue;
    }
    out.push_back(std::move(e));
  }
  if (!replaced) out.push_back(std::move(entry));
  SetPersistentStringArray(key, out);
}

bool M::LogsEnabled() {
  std::lock_guard guard(Lock());
  return S().logsEnabled;
}
void M::SetLogsEnabled(bool enabled) {
  std::lock_guard guard(Lock());
  S().logsEnabled = enabled;
}
std::string M::PlayerPrefsKey() {
  std::lock_guard guard(Lock());
  return S().playerPrefsKey;
}
void M::SetPlayerPrefsKey(std::string_view key) {
  std::lock_guard guard(Lock());
  S().playerPrefsKey = std::string(key);
}
bool M::DisabledChannelsSuppressErrors() {
  std::lock_guard guard(Lock());
  return S().suppressErrors;
}
void M::SetDisabledChannelsSuppressErrors(bool suppress) {
  std::lock_guard guard(Lock());
  S().suppressErrors = suppress;
}
bool M::DisabledChannelsSuppressWarnings() {
  std::lock_guard guard(Lock());
  return S().suppressWarnings;
}
void M::SetDisabledChannelsSuppressWarnings(bool suppress) {
  std::lock_guard guard(Lock());
  S().suppressWarnings = suppress;
}

void M::ResetForTests() {
  std::lock_guard guard(Lock());
  S() = State{};
}

}  // namespace QztLogger

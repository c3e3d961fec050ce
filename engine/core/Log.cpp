#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct LogState {
  // Recursive so that a hook may itself log without deadlocking; held while
  // hooks run so that RemoveHook returning means the hook is no longer called.
  std::recursive_mutex mutex;
  std::map<int, std::shared_ptr<Log::Hook>> hooks;
  int nextHookId = 1;
  std::atomic<bool> enabled{true};
  std::atomic<bool> console{true};
};

LogState& State() {
  // Never destroyed: workers and static destructors may still log at exit.
  static LogState* state = new LogState();
  return *state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "Warning: ";
    case LogLevel::Error:
      return "Error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (!s.enabled.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(s.mutex);
  if (s.console.load(std::memory_order_relaxed)) {
    // One fwrite per line so lines from other processes sharing stderr stay whole.
    std::string line = Prefix(level);
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (s.hooks.empty()) return;
  // A hook may remove itself (or others) while we iterate.
  std::vector<std::shared_ptr<Hook>> hooks;
  hooks.reserve(s.hooks.size());
  for (auto& [id, hook] : s.hooks) hooks.push_back(hook);
  const std::string text(message);
  for (auto& hook : hooks) (*hook)(level, text);
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled); }
bool Log::IsEnabled() { return State().enabled.load(); }

int Log::AddHook(Hook hook) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextHookId++;
  s.hooks.emplace(id, std::make_shared<Hook>(std::move(hook)));
  return id;
}

void Log::RemoveHook(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.hooks.erase(id);
}

void Log::SetConsoleOutput(bool enabled) { State().console.store(enabled); }
bool Log::IsConsoleOutput() { return State().console.load(); }

}  // namespace Engine

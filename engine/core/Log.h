#pragma once
// The engine's log sink: three levels, one global switch, and a capture hook
// so tests can read exactly what was written.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// Warning and error lines go to stderr as "Warning: ..." and "Error: ...";
// hooks get the bare message. Safe to call from any thread; hooks are called
// one line at a time, on the logging thread.
class Log {
public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // The global switch ("engine log output"); when off nothing is written and
  // nothing reaches the capture hook.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Every line written while a hook is installed also goes to it. Returns an
  // id for RemoveHook.
  using Hook = std::function<void(LogLevel, const std::string&)>;
  static int AddHook(Hook hook);
  static void RemoveHook(int id);

  // Lines go to stderr unless this is off (tests keep the console quiet).
  static void SetConsoleOutput(bool enabled);
  static bool IsConsoleOutput();
};

}  // namespace Engine

#pragma once
// Shared test helpers: a private temporary folder per test process, log
// capture, and child processes of the same test binary (for kill-and-restart
// tests).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

// The process's own temporary folder (created on first use, removed at exit
// unless VESKO_KEEP_TEST_FILES is set). Every file a test writes goes below it.
const std::string& TempDir();
// A fresh, empty folder below TempDir().
std::string NewTempSubdir(const std::string& name);
// The absolute path of a source file of this checkout, given as __FILE__:
// ccache's base_dir makes __FILE__ relative to the folder the compiler ran
// in (the build folder, under Ninja).
std::string SourcePath(const char* file);

// Collects every engine log line written during its lifetime.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    Engine::LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return m_Lines; }
  bool Contains(const std::string& fragment) const;
  bool Contains(Engine::LogLevel level, const std::string& fragment) const;
  int Count(Engine::LogLevel level) const;
  void Clear() { m_Lines.clear(); }

private:
  int m_Hook;
  std::vector<Line> m_Lines;
};

// Child processes: a test binary started with "--vesko-child <name> args..."
// runs the registered function instead of the tests and exits with its result.
using ChildMain = std::function<int(const std::vector<std::string>& args)>;
struct ChildRegistrar {
  ChildRegistrar(const std::string& name, ChildMain main);
};
#define VESKO_TEST_CHILD(NAME)                                                              \
  static int NAME##_ChildMain(const std::vector<std::string>& args);                        \
  static ::Testing::ChildRegistrar NAME##_ChildRegistrar(#NAME, &NAME##_ChildMain);         \
  static int NAME##_ChildMain([[maybe_unused]] const std::vector<std::string>& args)

struct ChildResult {
  int exitCode = -1;     // exit status, or -1 when killed by a signal
  int signal = 0;        // the signal that ended it, or 0
  std::string output;    // stdout and stderr together
};
// Runs the child to completion. The child shares this process's TempDir()
// as its working area (passed in VESKO_TEST_TEMP_DIR).
ChildResult RunChild(const std::string& name, const std::vector<std::string>& args = {});

// Called by main.
int RunChildIfRequested(int argc, char** argv, bool& handled);

}  // namespace Testing

#pragma once
// Shared test helpers: a private temporary folder per test process, log
// capture, and child processes of the same test binary (for kill-and-restart
// tests).

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// A child left running, for tests that end it at a moment of their choosing
// (a SIGKILL in the middle of a write). What the child passes to
// ReportToParent arrives here line by line, in order; its stdout and stderr
// go to a log file. The destructor kills and reaps a child still running.
class RunningChild {
public:
  RunningChild(const std::string& name, const std::vector<std::string>& args, const std::string& logPath);
  ~RunningChild();
  RunningChild(const RunningChild&) = delete;
  RunningChild& operator=(const RunningChild&) = delete;

  // The next line reported, waiting at most `timeout` for it; none on a
  // time-out, or once the child has ended and every line it wrote was read.
  std::optional<std::string> NextReport(std::chrono::steady_clock::duration timeout);
  // Whether every report was read and the child's end of the channel is closed.
  bool ReportsEnded() const { return m_Fd < 0; }
  // Sends the signal and reaps the child; the reports written before it
  // stay readable.
  void Kill(int signal);
  // Waits for the child's end (exit code or signal; output: its log).
  ChildResult Wait();

private:
  pid_t m_Pid = -1;
  int m_Fd = -1;
  std::string m_Buffer;
  std::string m_LogPath;
  int m_Status = 0;
  bool m_Reaped = false;
};

// In a child started by RunningChild: one line to the parent, written before
// this returns and in one piece (lines under 4 KiB). Nothing elsewhere.
void ReportToParent(std::string_view line);

// Whether this build keeps GL (and so any window) away from its tests: a
// build with AddressSanitizer, from either compiler, unless
// VESKO_TEST_GL_UNDER_SANITIZER=1. Mesa's GL stack (SDL's EGL start-up,
// llvmpipe's shader JIT at the first draw) keeps allocations for the life of
// the process that the leak checker reports at exit, with stacks through
// unloaded driver modules that no suppression can name; such builds test
// everything above the GL device with the null renderer, and the plain runs
// cover GL and the windows.
bool KeepGlAwayUnderSanitizer();

// Whether this build runs under AddressSanitizer (from either compiler). The
// few exhaustive sweeps walk a sample there: the sanitised pass is there to
// catch memory faults, which a sample meets as well as the whole sweep.
bool UnderAddressSanitizer();

// How many cases a seeded sweep of `full` cases runs: all of them, or a
// quarter (at least one) under AddressSanitizer.
int SweepSize(int full);

// Called by main.
int RunChildIfRequested(int argc, char** argv, bool& handled);

}  // namespace Testing

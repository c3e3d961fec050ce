/*
 * Gives a test process its temporary folder, log capture and children made from its own binary. A
 * child gets the folder, and perhaps a report descriptor, through its environment, and
 * RunChildIfRequested finds its function in the map that ChildRegistrar fills. RunChild collects
 * output through a pipe until the child ends, while RunningChild uses its pipe for reports and
 * sends output to a log file. Both prepare the exec before they fork.
 */
#include "TestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>

namespace fs = std::filesystem;

namespace Testing {

namespace {

// A function-local static, because registrars in other source files run during static
// initialisation, when a plain global map might not be constructed yet.
std::map<std::string, ChildMain>& Children() {
  static std::map<std::string, ChildMain> children;
  return children;
}

// Only the process that made the folder owns it: a child inherits the path with owned false, so
// its exit leaves the parent's files in place.
struct TempDirHolder {
  std::string path;
  bool owned = false;
  ~TempDirHolder() {
    if (owned && !std::getenv("VESKO_KEEP_TEST_FILES")) {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  }
};

TempDirHolder& Holder() {
  static TempDirHolder holder;
  return holder;
}

}  // namespace

const std::string& TempDir() {
  TempDirHolder& h = Holder();
  if (h.path.empty()) {
    if (const char* inherited = std::getenv("VESKO_TEST_TEMP_DIR")) {
      h.path = inherited;
    } else {
      std::string base = fs::temp_directory_path().string();
      std::string tmpl = base + "/vesko-test-XXXXXX";
      std::vector<char> buf(tmpl.begin(), tmpl.end());
      buf.push_back('\0');
      if (!mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::abort();
      }
      h.path = buf.data();
      h.owned = true;
    }
  }
  return h.path;
}

std::string NewTempSubdir(const std::string& name) {
  static int counter = 0;
  fs::path p = fs::path(TempDir()) / (name + "-" + std::to_string(++counter));
  // A process sharing the folder counts from 1 as well, so the same path may already exist; it is
  // emptied first.
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

// With the compile folder /w/build, "../tests/a.cpp" becomes /w/tests/a.cpp. The normalising works
// on the text alone, so the file need not exist.
std::string SourcePath(const char* file) {
  fs::path path(file);
  if (path.is_relative()) path = fs::path(VESKO_TEST_COMPILE_DIR) / path;
  return path.lexically_normal().string();
}

LogCapture::LogCapture() {
  // The hook holds this object's address, hence its removal in the destructor and the deleted
  // copies.
  m_Hook = Engine::Log::AddHook([this](Engine::LogLevel level, const std::string& text) {
    m_Lines.push_back({level, text});
  });
}

LogCapture::~LogCapture() { Engine::Log::RemoveHook(m_Hook); }

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& l : m_Lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(Engine::LogLevel level, const std::string& fragment) const {
  for (const auto& l : m_Lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(Engine::LogLevel level) const {
  int n = 0;
  for (const auto& l : m_Lines)
    if (l.level == level) ++n;
  return n;
}

ChildRegistrar::ChildRegistrar(const std::string& name, ChildMain main) { Children()[name] = std::move(main); }

namespace {

constexpr const char* kReportFdVariable = "VESKO_TEST_REPORT_FD";

// A child's command line and environment, made before the fork: a test
// process runs threads (servers, workers), and a forked child of a threaded
// process may only make async-signal-safe calls until it execs. An
// allocation there (setenv, a string) can wait for ever on a lock another
// thread held at the fork, which hung the child before its exec now and then
// (most often under AddressSanitizer, whose allocator takes such locks).
class PreparedExec {
public:
  PreparedExec(const std::string& name, const std::vector<std::string>& args, int reportFd) {
    m_Args = {"/proc/self/exe", "--vesko-child", name};
    m_Args.insert(m_Args.end(), args.begin(), args.end());
    const std::string tempDirEntry = std::string("VESKO_TEST_TEMP_DIR=") + TempDir();
    const std::string reportEntry = std::string(kReportFdVariable) + "=" + std::to_string(reportFd);
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      // Inherited values are dropped so that neither variable appears twice. With reportFd -1 the
      // report variable is then absent, and ReportToParent does nothing in that child.
      if (text.starts_with("VESKO_TEST_TEMP_DIR=") || text.starts_with(std::string(kReportFdVariable) + "=")) continue;
      m_Environment.emplace_back(text);
    }
    m_Environment.push_back(tempDirEntry);
    if (reportFd >= 0) m_Environment.push_back(reportEntry);
    // Pointers are taken only once both string vectors are complete, since growing one moves its
    // strings and would leave the pointers dangling.
    for (auto& arg : m_Args) m_Argv.push_back(arg.data());
    m_Argv.push_back(nullptr);
    for (auto& entry : m_Environment) m_Envp.push_back(entry.data());
    m_Envp.push_back(nullptr);
  }

  // In the forked child: only the exec (async-signal-safe).
  [[noreturn]] void Exec() const {
    execve("/proc/self/exe", m_Argv.data(), m_Envp.data());
    // _exit and not exit: the forked copy may hold an owning TempDirHolder, whose destructor would
    // delete the parent's folder.
    _exit(127);
  }

private:
  std::vector<std::string> m_Args;
  std::vector<std::string> m_Environment;
  std::vector<char*> m_Argv;
  std::vector<char*> m_Envp;
};

}  // namespace

ChildResult RunChild(const std::string& name, const std::vector<std::string>& args) {
  ChildResult result;
  int pipefd[2];
  if (pipe(pipefd) != 0) return result;
  const PreparedExec exec(name, args, -1);
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 1);
    dup2(pipefd[1], 2);
    close(pipefd[0]);
    close(pipefd[1]);
    exec.Exec();
  }
  close(pipefd[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(pipefd[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<size_t>(n));
  close(pipefd[0]);
  // Waiting comes after the output is drained: a child blocked on a full pipe would never end.
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

RunningChild::RunningChild(const std::string& name, const std::vector<std::string>& args, const std::string& logPath)
    : m_LogPath(logPath) {
  TempDir();  // made here, not in the child
  int pipefd[2];
  // Close-on-exec keeps other children of this process from holding the write end, which would
  // delay the end of file that NextReport relies on.
  if (pipe2(pipefd, O_CLOEXEC) != 0) return;
  const PreparedExec exec(name, args, pipefd[1]);
  const char* logFile = logPath.c_str();
  std::fflush(nullptr);
  m_Pid = fork();
  if (m_Pid == 0) {
    const int log = open(logFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    // Only the report channel's write end crosses the exec.
    fcntl(pipefd[1], F_SETFD, 0);
    exec.Exec();
  }
  close(pipefd[1]);
  // Without a child m_Fd stays -1, so NextReport returns nothing at once and Wait gives a default
  // result.
  if (m_Pid < 0) {
    close(pipefd[0]);
    return;
  }
  m_Fd = pipefd[0];
}

RunningChild::~RunningChild() {
  if (m_Pid > 0 && !m_Reaped) Kill(SIGKILL);
  if (m_Fd >= 0) close(m_Fd);
}

std::optional<std::string> RunningChild::NextReport(std::chrono::steady_clock::duration timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Buffered lines go first: a read that brought "a\nb\n" serves two calls, the second without
    // polling, even with a zero timeout.
    if (const std::size_t end = m_Buffer.find('\n'); end != std::string::npos) {
      std::string line = m_Buffer.substr(0, end);
      m_Buffer.erase(0, end + 1);
      return line;
    }
    if (m_Fd < 0) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{m_Fd, POLLIN, 0};
    // A negative timeout would make poll wait for ever, so a passed deadline counts as 0, which
    // still picks up data already there.
    const int ready = poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char buf[4096];
    const ssize_t n = read(m_Fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A last line without its newline was cut by the kill: not a report.
      close(m_Fd);
      m_Fd = -1;
      m_Buffer.clear();
      return std::nullopt;
    }
    m_Buffer.append(buf, static_cast<std::size_t>(n));
  }
}

void RunningChild::Kill(int signal) {
  // After the reap the system may give the pid to another process, so it must not be signalled
  // again.
  if (m_Pid <= 0 || m_Reaped) return;
  kill(m_Pid, signal);
  Wait();
}

ChildResult RunningChild::Wait() {
  ChildResult result;
  if (m_Pid <= 0) return result;
  // The child can be reaped only once; later calls rebuild the result from the stored m_Status and
  // read the log again.
  if (!m_Reaped) {
    while (waitpid(m_Pid, &m_Status, 0) < 0 && errno == EINTR) {
    }
    m_Reaped = true;
  }
  if (WIFEXITED(m_Status)) result.exitCode = WEXITSTATUS(m_Status);
  if (WIFSIGNALED(m_Status)) result.signal = WTERMSIG(m_Status);
  std::ifstream in(m_LogPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  result.output = text.str();
  return result;
}

void ReportToParent(std::string_view line) {
  static const int fd = [] {
    const char* text = std::getenv(kReportFdVariable);
    return text ? std::atoi(text) : -1;
  }();
  if (fd < 0) return;
  // Text and newline go out in one write, which Linux keeps whole on a pipe up to 4096 bytes; the
  // loop serves longer lines and interrupted calls.
  std::string whole(line);
  whole += '\n';
  const char* p = whole.data();
  std::size_t left = whole.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

int RunChildIfRequested(int argc, char** argv, bool& handled) {
  handled = false;
  // argv holds the program, the flag, the name and then the child's own arguments, so fewer than
  // three entries cannot be a request.
  if (argc < 3 || std::string(argv[1]) != "--vesko-child") return 0;
  handled = true;
  auto it = Children().find(argv[2]);
  if (it == Children().end()) {
    std::fprintf(stderr, "no test child named %s\n", argv[2]);
    return 126;
  }
  std::vector<std::string> args(argv + 3, argv + argc);
  return it->second(args);
}

#if defined(__SANITIZE_ADDRESS__)
#define VESKO_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESKO_TEST_ADDRESS_SANITIZER 1
#endif
#endif

bool UnderAddressSanitizer() {
#if defined(VESKO_TEST_ADDRESS_SANITIZER)
  return true;
#else
  return false;
#endif
}

// Under the sanitizer 100 becomes 25, and 3 becomes 1, because 3 / 4 gives 0.
int SweepSize(int full) { return UnderAddressSanitizer() ? std::max(1, full / 4) : full; }

bool KeepGlAwayUnderSanitizer() {
#if defined(VESKO_TEST_ADDRESS_SANITIZER)
  const char* v = std::getenv("VESKO_TEST_GL_UNDER_SANITIZER");
  return v == nullptr || std::string_view(v) != "1";
#else
  return false;
#endif
}

}  // namespace Testing

/*
 * Runs the probe as a child process with its input and output on pipes and its error stream in a
 * log file. The constructor spawns it and starts a thread that splits the output into lines; the
 * lookups read that list under the mutex, and Expect sleeps until the thread signals new lines or
 * the end. Finish closes the input and collects the exit code, and the destructor kills a child
 * not yet collected.
 */
#include "net/rellix/process/ProbeProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

extern char** environ;

namespace Testing {

namespace {
// Together with the process id this keeps log names apart, both between probes of one test program
// and between programs running at once.
std::atomic<int> s_Started{0};
}  // namespace

std::string RoomProbeExecutable() { return VESKO_ROOMPROBE_EXECUTABLE; }

ProbeProcess::ProbeProcess(const std::vector<std::string>& args, std::string label) : m_Label(std::move(label)) {
  int input[2];
  int output[2];
  // Close-on-exec keeps these ends out of probes spawned later. A copy of the write end held there
  // would stop this probe from seeing its input end.
  if (pipe2(input, O_CLOEXEC) != 0) return;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates on 0 and 1 do not inherit close-on-exec, so they stay open in the probe.
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  // The client's log goes beside the test's other files, and into a failure's transcript.
  m_LogPath = TempDir() + "/probe-" + std::to_string(getpid()) + "-" + std::to_string(s_Started++) + ".log";
  posix_spawn_file_actions_addopen(&actions, 2, m_LogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> store = {RoomProbeExecutable()};
  store.insert(store.end(), args.begin(), args.end());
  // Points into the strings of the finished list; adding to that list afterwards could move them.
  std::vector<char*> argv;
  for (auto& arg : store) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends must go from this process: with the output's write end still open here, the
  // reader would wait forever for the end.
  close(input[0]);
  close(output[1]);
  if (rc != 0) {
    close(input[1]);
    close(output[0]);
    return;
  }
  // A probe that dies must not take the test down with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  m_Pid = pid;
  m_Input = input[1];
  m_Output = output[0];
  m_Reader = std::thread([this] { _ReadLines(); });
}

// Killing comes first, as it ends the output and lets the reader finish. The output is closed
// after the join because the thread reads from it.
ProbeProcess::~ProbeProcess() {
  if (m_Pid > 0 && !m_ExitCode) {
    kill(m_Pid, SIGKILL);
    waitpid(m_Pid, nullptr, 0);
  }
  if (m_Input >= 0) close(m_Input);
  if (m_Reader.joinable()) m_Reader.join();
  if (m_Output >= 0) close(m_Output);
}

void ProbeProcess::_ReadLines() {
  std::string pending;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(m_Output, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(chunk, static_cast<std::size_t>(n));
    std::size_t newline;
    // Taken after the read, so waiting for output does not block the lookups.
    std::lock_guard lock(m_Mutex);
    while ((newline = pending.find('\n')) != std::string::npos) {
      m_Lines.push_back(pending.substr(0, newline));
      pending.erase(0, newline + 1);
    }
    m_Changed.notify_all();
  }
  std::lock_guard lock(m_Mutex);
  if (!pending.empty()) m_Lines.push_back(pending);
  m_OutputEnded = true;
  m_Changed.notify_all();
}

void ProbeProcess::Send(const std::string& command) {
  if (m_Input < 0) return;
  const std::string line = command + "\n";
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = write(m_Input, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // With SIGPIPE ignored, writing to a dead probe fails here and the rest of the command is
    // dropped silently.
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

std::optional<std::string> ProbeProcess::Expect(const std::string& prefix, std::chrono::milliseconds limit) {
  std::unique_lock lock(m_Mutex);
  std::optional<std::string> found;
  m_Changed.wait_for(lock, limit, [&] {
    for (std::size_t i = m_Cursor; i < m_Lines.size(); ++i) {
      if (m_Lines[i].compare(0, prefix.size(), prefix) == 0) {
        // Lines passed over are not searched again: matching the second of three leaves just the
        // third. Without a match the cursor stays put.
        m_Cursor = i + 1;
        found = m_Lines[i];
        return true;
      }
    }
    return m_OutputEnded;
  });
  return found;
}

bool ProbeProcess::Reported(const std::string& fragment) const {
  std::lock_guard lock(m_Mutex);
  for (const auto& line : m_Lines)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

int ProbeProcess::Finish(std::chrono::milliseconds limit) {
  if (m_Pid <= 0) return -1;
  // The process is already collected, and its id may belong to another one by now.
  if (m_ExitCode) return *m_ExitCode;
  if (m_Input >= 0) {
    close(m_Input);
    m_Input = -1;
  }
  const auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(m_Pid, &status, WNOHANG);
    if (done == m_Pid) break;
    if (std::chrono::steady_clock::now() >= until) {
      kill(m_Pid, SIGKILL);
      waitpid(m_Pid, &status, 0);
      m_ExitCode = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Death by a signal has no exit code and also gives -1.
  m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return *m_ExitCode;
}

std::string ProbeProcess::Transcript() const {
  std::lock_guard lock(m_Mutex);
  std::string text = m_Label + ":\n";
  for (const auto& line : m_Lines) text += "  " + line + "\n";
  std::ifstream log(m_LogPath);
  std::stringstream logText;
  logText << log.rdbuf();
  if (!logText.str().empty()) text += m_Label + "'s log:\n" + logText.str();
  return text;
}

}  // namespace Testing

/*
 * Starts an Xvfb child process, learns its display number through a pipe and ends it again. The
 * constructor does the whole start: it passes the pipe's write end to the child, then reads until
 * a newline, an end of file or the deadline. A failed start leaves its reason in m_Error and no
 * number, so callers ask Started() before they use Name(). The failing start and the destructor
 * both clean up through Stop().
 */
#include "support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/TiedProcess.h"

extern char** environ;

namespace Testing {

namespace {

// The descriptor the server writes its display number to.
constexpr int kDisplayFd = 9;

std::string FileTail(const std::string& path, std::size_t characters) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return text.size() > characters ? text.substr(text.size() - characters) : text;
}

// Waits up to seconds for the child's end; true when it ended.
bool Reap(pid_t pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // ECHILD means there is no such child left to wait for, so it counts as ended.
    if (done == pid || (done < 0 && errno == ECHILD)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height, const std::string& logPath, double startSeconds)
    : m_Width(width), m_Height(height) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    m_Error = std::string("no pipe for the X server: ") + std::strerror(errno);
    return;
  }
  TiedProcessSpec spec;
  spec.argv = {"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"};
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) spec.environment.emplace_back(*entry);
  spec.outputPath = logPath;
  spec.passFd = fds[1];
  spec.passAs = kDisplayFd;
  std::string error;
  m_Pid = StartTiedProcess(spec, error);
  // The parent's copy of the write end must go: while it is open, a server that dies gives no end
  // of file on fds[0], and the loop below would wait out its deadline.
  close(fds[1]);
  if (m_Pid < 0) {
    close(fds[0]);
    m_Error = "no X server (Debian package xvfb): " + error;
    return;
  }

  // The server writes its number and a newline once it listens.
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(startSeconds);
  bool ended = false;
  // The number may come in pieces: "1" and then "2\n" must give 12, so only the newline ends it.
  while (number.find('\n') == std::string::npos && !ended) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[64];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ended = true;
    else number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  try {
    if (number.find('\n') != std::string::npos) m_Number = std::stoi(number);
  } catch (const std::exception&) {
    m_Number = -1;
  }
  if (m_Number < 0) {
    // Ended before its log is read, so that its last words are in the tail.
    Stop();
    m_Error = "Xvfb did not take a display within " + std::to_string(startSeconds) + " s; its log ends: " +
              FileTail(logPath, 2000);
  }
}

XvfbDisplay::~XvfbDisplay() { Stop(); }

void XvfbDisplay::Stop() {
  // Makes a second call harmless, and keeps kill() from getting -1, which would signal every
  // process this user may signal.
  if (m_Pid <= 0) return;
  kill(m_Pid, SIGTERM);
  if (!Reap(m_Pid, 5.0)) {
    kill(m_Pid, SIGKILL);
    Reap(m_Pid, 5.0);
  }
  m_Pid = -1;
  m_Number = -1;
}

}  // namespace Testing

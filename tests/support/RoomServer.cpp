/*
 * Runs helper servers as child processes for tests and decides when each one is ready.
 * TestChildProcess does the spawning, collects stdout on a reader thread and reaps the child;
 * RedisServer and RoomServer build a command line, hand it over and turn the outcome into a URL or
 * address, or into a reason for not running. Redis counts as ready once a TCP connect succeeds,
 * the room server once it prints its address. The reader thread shares only the output text and
 * its closed flag with the caller, both under the mutex.
 */
#include "support/RoomServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

extern char** environ;

namespace Testing {

namespace {

bool IsExecutable(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

// Does the PATH search here because posix_spawn, unlike posix_spawnp, takes the program path as
// given. An empty PATH entry means the current folder, so "/bin::/usr/bin" tries /bin, then ".",
// then /usr/bin. Gives an empty string when nothing matches.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
    if (IsExecutable(candidate)) return candidate;
  }
  return {};
}

// The child's environment: ours without the room server's own settings
// (a developer's shell may carry them), plus the given ones.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** entry = environ; entry && *entry; ++entry) {
    // The first two tests match a whole family of names by prefix; the others include the "=", so
    // they match one exact variable. Dropping VESKO_LOG_LEVEL here leaves the value RoomServer
    // passes in `extra` as the only one.
    if (std::strncmp(*entry, "VESKO_ROOM_", 11) == 0 || std::strncmp(*entry, "VESKO_REDIS_", 12) == 0 ||
        std::strncmp(*entry, "VESKO_PUBLIC_ADDRESS=", 21) == 0 || std::strncmp(*entry, "VESKO_APP_IDS=", 14) == 0 ||
        std::strncmp(*entry, "VESKO_LOG_LEVEL=", 16) == 0)
      continue;
    env.emplace_back(*entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The pointers lead into the strings' own buffers, so `strings` must outlive the result and stay
// unchanged. The closing null is how posix_spawn finds the end of argv and envp.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Shared by both server classes; together with the process id it keeps log names apart within one
// test process and between parallel ones.
std::atomic<int> s_LogCounter{0};

bool CanConnect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

}  // namespace

// Binding to port 0 makes the system pick a port, which getsockname then reads back. Returns 0
// when a step fails.
int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = 0;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

// [SECTION] TestChildProcess

TestChildProcess::~TestChildProcess() { Stop(); }

bool TestChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                             const std::string& stderrPath, std::string& error) {
  int pipeFds[2];
  // Close-on-exec keeps both original ends out of the child; the dup2 onto fd 1 below clears that
  // flag for the copy. A stray write end in another process would keep the reader from ever seeing
  // end of file.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Its own process group, so that a terminal's Ctrl-C reaches the test alone
  // and the test decides how its children stop.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attributes, 0);
  // A signal mask is inherited across a spawn, so an empty one is set: a SIGTERM blocked in the
  // calling thread would otherwise stay blocked in the child, and Stop() would have to wait out
  // its grace time.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);

  std::vector<std::string> args = argv;
  std::vector<std::string> env = ChildEnvironment(extraEnv);
  auto argPointers = CStrings(args);
  auto envPointers = CStrings(env);
  const int result = posix_spawn(&m_Pid, args[0].c_str(), &actions, &attributes, argPointers.data(), envPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The parent's write end must go, or read() in _Drain would never return 0 and the join in
  // Stop() would hang.
  close(pipeFds[1]);
  // posix_spawn returns the error number itself, so strerror gets `result` and not errno.
  if (result != 0) {
    close(pipeFds[0]);
    m_Pid = -1;
    error = "could not start " + args[0] + ": " + std::strerror(result);
    return false;
  }
  m_Exited = false;
  m_Reader = std::thread([this, fd = pipeFds[0]] { _Drain(fd); });
  return true;
}

void TestChildProcess::_Drain(int fd) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Locked only for the append, never during the blocking read, so callers can look at the
    // output while the child is silent.
    std::lock_guard lock(m_Mutex);
    m_Output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  std::lock_guard lock(m_Mutex);
  // Set after the last append, so whoever sees it true also sees the complete output.
  m_OutputClosed = true;
}

bool TestChildProcess::WaitForOutput(const std::string& fragment, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    {
      std::lock_guard lock(m_Mutex);
      // Searches everything received so far, so a fragment printed before the call counts too. It
      // comes before the closed check so that a match in the final output is still found.
      if (m_Output.find(fragment) != std::string::npos) return true;
      if (m_OutputClosed) return false;
    }
    if (std::chrono::steady_clock::now() >= until || !IsAlive()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::optional<std::string> TestChildProcess::WaitForLineAfter(const std::string& marker,
                                                             std::chrono::milliseconds limit) {
  if (!WaitForOutput(marker, limit)) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // The line is complete once its newline has arrived.
  for (;;) {
    const std::string output = Output();
    const auto begin = output.find(marker) + marker.size();
    const auto end = output.find_first_of("\r\n", begin);
    if (end != std::string::npos || std::chrono::steady_clock::now() >= until || !IsAlive()) {
      return output.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string TestChildProcess::Output() const {
  std::lock_guard lock(m_Mutex);
  return m_Output;
}

bool TestChildProcess::IsAlive() {
  if (m_Pid <= 0 || m_Exited) return false;
  int status = 0;
  const pid_t done = waitpid(m_Pid, &status, WNOHANG);
  // waitpid returns 0 while the child runs and its pid once, on reaping it. m_Exited remembers
  // that, since the pid may then be reused; ECHILD means there is no such child left to wait for.
  if (done == m_Pid || (done < 0 && errno == ECHILD)) m_Exited = true;
  return !m_Exited;
}

void TestChildProcess::Stop(std::chrono::milliseconds grace) {
  if (m_Pid > 0 && IsAlive()) {
    kill(m_Pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + grace;
    while (IsAlive() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (IsAlive()) {
      kill(m_Pid, SIGKILL);
      int status = 0;
      waitpid(m_Pid, &status, 0);
      m_Exited = true;
    }
  }
  // Needed even when the child ended by itself, because destroying a joinable std::thread
  // terminates the program. With nothing started, or on a second call, both steps are harmless.
  if (m_Reader.joinable()) m_Reader.join();
  m_Pid = -1;
}

// [SECTION] RedisServer

RedisServer::RedisServer() {
  const std::string program = FindOnPath("redis-server");
  if (program.empty()) {
    m_SkipReason = "redis-server is not installed (Debian package redis-server)";
    return;
  }
  const int port = FreeLoopbackPort();
  std::string error;
  const std::string logPath = TempDir() + "/redis-" + std::to_string(getpid()) + "-" +
                              std::to_string(s_LogCounter++) + ".log";
  if (!m_Process.Start({program, "--port", std::to_string(port), "--bind", "127.0.0.1", "--save", "",
                        "--appendonly", "no", "--dir", TempDir()},
                       {}, logPath, error)) {
    m_SkipReason = error;
    return;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls until the port accepts a connection, and gives up early if the process exits, for
  // example because it could not bind.
  while (std::chrono::steady_clock::now() < until && m_Process.IsAlive()) {
    if (CanConnect(port)) {
      m_Running = true;
      m_Url = "redis://127.0.0.1:" + std::to_string(port);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  m_SkipReason = "redis-server did not accept connections on port " + std::to_string(port) + ":\n" +
                 m_Process.Output();
  m_Process.Stop();
}

RedisServer::~RedisServer() { Stop(); }

void RedisServer::Stop() {
  m_Process.Stop();
  m_Running = false;
}

// [SECTION] RoomServer

std::string RoomServer::ServerFolder() { return std::string(VESKO_SOURCE_DIR) + "/server"; }

std::string RoomServer::NodePath() { return ServerFolder() + "/node_modules/.bin/node"; }

RoomServer::RoomServer(RoomServerOptions options) {
  const std::string node = NodePath();
  if (!IsExecutable(node)) {
    m_SkipReason = "the room server's Node runtime is not installed (" + node + "; run server/setup.sh)";
    return;
  }
  m_RedisUrl = options.RedisUrl;
  // A given RedisUrl wins over StartRedis. A Redis that cannot run makes the test skip, not fail.
  if (options.StartRedis && m_RedisUrl.empty()) {
    m_Redis = std::make_unique<RedisServer>();
    if (!m_Redis->IsRunning()) {
      m_SkipReason = m_Redis->SkipReason();
      return;
    }
    m_RedisUrl = m_Redis->Url();
  }
  // With a launcher, its first element becomes the program to spawn, so it must be a path, not a
  // bare name.
  std::vector<std::string> args = options.Launcher;
  args.insert(args.end(), {node, ServerFolder() + "/bin/start.js", "--host", options.Host, "--port",
                           std::to_string(options.Port)});
  if (!m_RedisUrl.empty()) args.insert(args.end(), {"--redis", m_RedisUrl});
  if (!options.AppIds.empty()) args.insert(args.end(), {"--app-id", options.AppIds});
  m_LogPath = TempDir() + "/room-server-" + std::to_string(getpid()) + "-" + std::to_string(s_LogCounter++) + ".log";
  std::string error;
  if (!m_Process.Start(args, {"VESKO_LOG_LEVEL=" + options.LogLevel}, m_LogPath, error)) {
    m_FailureReason = error;
    return;
  }
  const std::string marker = "room-server listening on ";
  const std::optional<std::string> address = m_Process.WaitForLineAfter(marker, options.StartLimit);
  if (!address) {
    m_FailureReason = "the room server did not start:\n" + m_Process.Output() + Log();
    m_Process.Stop();
    return;
  }
  m_Address = *address;
  const std::string output = m_Process.Output();
  const auto colon = m_Address.rfind(':');
  if (colon != std::string::npos) m_Port = std::atoi(m_Address.c_str() + colon + 1);
  if (m_Port <= 0) {
    m_FailureReason = "the room server printed no usable address: " + output;
    m_Process.Stop();
    return;
  }
  m_Running = true;
}

RoomServer::~RoomServer() { Stop(); }

// The server goes first, so its Redis is still up while it shuts down.
void RoomServer::Stop() {
  m_Process.Stop();
  m_Running = false;
  if (m_Redis) m_Redis->Stop();
}

void RoomServer::Kill() {
  // The check matters: after Stop() the pid is -1, and kill(-1, ...) signals every process the
  // user may signal. Stop() then reaps the child and joins the reader. An own Redis keeps running
  // until Stop() or the destructor.
  if (m_Process.IsAlive()) kill(m_Process.Pid(), SIGKILL);
  m_Process.Stop();
  m_Running = false;
}

std::string RoomServer::Log() const {
  if (m_LogPath.empty()) return {};
  std::ifstream in(m_LogPath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace Testing

#pragma once
// The room server (server/, on its pinned Node runtime) as a child process of
// a test: started on a free loopback port by the constructor, which waits for
// its "listening" line, and stopped by the destructor (SIGTERM, then SIGKILL
// after a grace time). Optionally shares presence over a Redis it is given,
// or over a redis-server of its own on a free loopback port.
//
//   Testing::RoomServer server;
//   if (!server.IsRunning()) GTEST_SKIP() << server.SkipReason();
//   client.Settings().ServerAddress = server.Address();
//
// A test that cannot run (no Node runtime installed, no redis-server) gets a
// skip reason; a server that was found but failed to start is a failure
// (IsRunning() false, FailureReason() set, the log kept).

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

// A child process whose stdout is read by a thread of its own (so that a
// chatty child never blocks on a full pipe) and whose stderr goes to a file.
class TestChildProcess {
public:
  TestChildProcess() = default;
  ~TestChildProcess();
  TestChildProcess(const TestChildProcess&) = delete;
  TestChildProcess& operator=(const TestChildProcess&) = delete;

  // False (with the reason) when the program could not be started.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
             const std::string& stderrPath, std::string& error);
  // Waits until stdout holds `fragment`; false on the limit or the child's exit.
  bool WaitForOutput(const std::string& fragment, std::chrono::milliseconds limit);
  std::string Output() const;
  // Waits for a stdout line holding `marker` and gives what follows the
  // marker on that line; nothing on the limit or the child's exit.
  std::optional<std::string> WaitForLineAfter(const std::string& marker, std::chrono::milliseconds limit);
  bool IsAlive();
  // SIGTERM, then SIGKILL after the grace time; waits for the exit.
  void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));
  pid_t Pid() const { return m_Pid; }

private:
  void _Drain(int fd);

  pid_t m_Pid = -1;
  bool m_Exited = false;
  std::thread m_Reader;
  mutable std::mutex m_Mutex;
  std::string m_Output;
  bool m_OutputClosed = false;
};

// Debian's redis-server on a free loopback port, nothing saved to disk.
class RedisServer {
public:
  RedisServer();
  ~RedisServer();
  RedisServer(const RedisServer&) = delete;
  RedisServer& operator=(const RedisServer&) = delete;

  bool IsRunning() const { return m_Running; }
  const std::string& SkipReason() const { return m_SkipReason; }
  // "redis://127.0.0.1:PORT"
  const std::string& Url() const { return m_Url; }
  void Stop();

private:
  TestChildProcess m_Process;
  bool m_Running = false;
  std::string m_SkipReason;
  std::string m_Url;
};

struct RoomServerOptions {
  // Shares presence over this Redis (another room server's, for a second process).
  std::string RedisUrl;
  // Starts a redis-server of its own and shares presence over it (RedisUrl()).
  bool StartRedis = false;
  // Accepted application ids (--app-id); empty: any.
  std::string AppIds;
  // The port to listen on; 0: a free one. A fixed port lets a test bring a
  // server back at the address its clients know.
  int Port = 0;
  // The address to listen on ("0.0.0.0": every address of the namespace it runs in).
  std::string Host = "127.0.0.1";
  // Goes before the server's command line: runs it inside a network
  // namespace (NetNamespace::Exec), for one.
  std::vector<std::string> Launcher;
  // The server's log level on its stderr log file.
  std::string LogLevel = "warn";
  std::chrono::milliseconds StartLimit = std::chrono::seconds(20);
};

class RoomServer {
public:
  explicit RoomServer(RoomServerOptions options = {});
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  bool IsRunning() const { return m_Running; }
  // Why the server cannot run here (a missing runtime); empty otherwise.
  const std::string& SkipReason() const { return m_SkipReason; }
  // Why a server that could run did not start; empty otherwise.
  const std::string& FailureReason() const { return m_FailureReason; }
  // "127.0.0.1:PORT" of its HTTP and WebSocket side.
  const std::string& Address() const { return m_Address; }
  int Port() const { return m_Port; }
  // The Redis it shares presence over; empty in memory.
  const std::string& RedisUrl() const { return m_RedisUrl; }
  // What the server logged so far (its stderr).
  std::string Log() const;
  // Shuts it down gracefully (every connection closed with 4001), idempotent.
  void Stop();
  // Ends it at once (SIGKILL): no connection is closed by the server, every
  // room and name it held is gone.
  void Kill();

  // server/ of this checkout, and the Node runtime the server is pinned to.
  static std::string ServerFolder();
  static std::string NodePath();

private:
  std::unique_ptr<RedisServer> m_Redis;
  TestChildProcess m_Process;
  bool m_Running = false;
  std::string m_SkipReason;
  std::string m_FailureReason;
  std::string m_Address;
  int m_Port = 0;
  std::string m_RedisUrl;
  std::string m_LogPath;
};

// A loopback TCP port nobody listens on at the time of the call.
int FreeLoopbackPort();

}  // namespace Testing

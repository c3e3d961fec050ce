#pragma once
// The platform service (server/platform/, on the room server's pinned Node
// runtime) as a child process of a test: the constructor makes a certificate
// of its own, starts the service in test mode on a free loopback port with a
// fresh SQLite database and waits for its "listening" line; the destructor
// stops it (SIGTERM, then SIGKILL after a grace time).
//
//   Testing::PlatformService service;
//   if (!service.SkipReason().empty()) GTEST_SKIP() << service.SkipReason();
//   ASSERT_TRUE(service.IsRunning()) << service.FailureReason();
//   client.BaseUrl = service.Url() + "/api/";     // trust service.CaFile() only
//   auto mails = service.Hook("GET", "outbox");   // the test-mode hooks
//
// A test that cannot run (no Node runtime, no openssl) gets a skip reason; a
// service that was found but failed to start is a failure (IsRunning()
// false, FailureReason() set, the log kept).

#include <chrono>
#include <string>

#include "support/RoomServer.h"

namespace Testing {

struct PlatformServiceOptions {
  // "production", "development" or "test" (the hooks).
  std::string Mode = "test";
  // A postgres:// URL; empty: a fresh SQLite file of its own.
  std::string Database;
  std::chrono::milliseconds StartLimit = std::chrono::seconds(20);
};

class PlatformService {
public:
  explicit PlatformService(PlatformServiceOptions options = {});
  ~PlatformService();
  PlatformService(const PlatformService&) = delete;
  PlatformService& operator=(const PlatformService&) = delete;

  bool IsRunning() const { return m_Running; }
  const std::string& SkipReason() const { return m_SkipReason; }
  const std::string& FailureReason() const { return m_FailureReason; }
  // "https://127.0.0.1:PORT"
  const std::string& Url() const { return m_Url; }
  int Port() const { return m_Port; }
  // The service's certificate (PEM): the one certificate a client trusts.
  const std::string& CaFile() const { return m_CaFile; }
  // The folder of its outbox, push log and database.
  const std::string& DataFolder() const { return m_DataFolder; }
  std::string Log() const;

  struct Reply {
    long status = 0;  // 0: no HTTP answer
    std::string body;
    std::string error;
  };
  // One HTTPS request to the service (trusting CaFile()), e.g.
  // Request("POST", "/api/LoginWithToken", json).
  Reply Request(const std::string& method, const std::string& path, const std::string& body = {}) const;
  // A test-mode hook: "outbox", "pushes", "calls", "verify", "player?email=...", "clock", "empty".
  Reply Hook(const std::string& method, const std::string& hook, const std::string& body = {}) const {
    return Request(method, "/test/" + hook, body);
  }

  void Stop();

  static std::string ServiceFolder();

private:
  TestChildProcess m_Process;
  bool m_Running = false;
  std::string m_SkipReason;
  std::string m_FailureReason;
  std::string m_Url;
  int m_Port = 0;
  std::string m_CaFile;
  std::string m_DataFolder;
  std::string m_LogPath;
};

}  // namespace Testing

#pragma once
// A local HTTP server for tests: cpp-httplib bound to 127.0.0.1 on a port the
// system picks, started by the constructor (which waits until it accepts
// connections) and stopped by the destructor. Routes can be added at any
// time; every request is recorded before its handler runs.
//
//   Testing::StubServer server;
//   server.Reply("/hello", 200, "hi", "text/plain");
//   server.Route("POST", "/echo", [](const httplib::Request& q, httplib::Response& r) {
//     r.set_content(q.body, "text/plain");
//   });
//   ... Http::GetAsync(server.Url("/hello")) ...
//   EXPECT_EQ(server.CountOf("/hello"), 1u);
//
// The TLS form serves https with a certificate and key of the test's own
// (support/TestCertificates.h):
//
//   Testing::TestCertificates certs;
//   Testing::StubServer server(certs.Server(Testing::CertificateKind::Loopback));
//
// Cloud functions (POST to FunctionPrefix() + name) are scripted per name:
//
//   server.Function("GetFriends", {.body = R"({"Status":"OK","Friends":[]})"});
//   server.Function("Login", {.drop = true});
//   server.FunctionBodies("GetFriends");   // every body received, in order
//
// Header-only, so that every test binary can use it.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TestCertificates.h"

namespace Testing {

// What a scripted cloud function answers.
struct StubFunction {
  int status = 200;
  std::string body;  // sent as is
  std::string contentType = "application/json";
  // Waited before answering (cut short when the server stops).
  std::chrono::milliseconds delay{0};
  // The reply's headers go out, then the connection closes without a body.
  bool drop = false;
};

class StubServer {
public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  struct Recorded {
    std::string method;
    std::string path;  // without the query
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
    std::string body;
    // The query's parameters, decoded.
    std::multimap<std::string, std::string> params;

    std::string Header(const std::string& name) const {
      auto it = headers.find(name);
      return it == headers.end() ? std::string() : it->second;
    }
    std::string Param(const std::string& name) const {
      auto it = params.find(name);
      return it == params.end() ? std::string() : it->second;
    }
  };

  StubServer() : m_Server(std::make_unique<httplib::Server>()) { Start(); }
  // https with this certificate and key.
  explicit StubServer(const CertificateFiles& tls)
      : m_Server(std::make_unique<httplib::SSLServer>(tls.certFile.c_str(), tls.keyFile.c_str())), m_Tls(true) {
    if (!m_Server->is_valid()) throw std::runtime_error("StubServer: the certificate or key was refused");
    Start();
  }
  ~StubServer() { Stop(); }
  StubServer(const StubServer&) = delete;
  StubServer& operator=(const StubServer&) = delete;

  int Port() const { return m_Port; }
  std::string BaseUrl() const { return (m_Tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_Port); }
  std::string Url(const std::string& path) const { return BaseUrl() + path; }

  // Cloud functions are POSTs to this prefix + their name ("/api/" unless set).
  void SetFunctionPrefix(std::string prefix) {
    std::lock_guard lock(m_Mutex);
    m_FunctionPrefix = std::move(prefix);
  }
  std::string FunctionPrefix() const {
    std::lock_guard lock(m_Mutex);
    return m_FunctionPrefix;
  }
  // The address a client's base points at: BaseUrl() + FunctionPrefix().
  std::string FunctionBaseUrl() const { return BaseUrl() + FunctionPrefix(); }
  // Replaces an earlier script of that function; an unscripted function is 404.
  void Function(const std::string& name, StubFunction reply) {
    std::lock_guard lock(m_Mutex);
    m_Functions[name] = std::move(reply);
  }
  // A success reply: {"Status":"OK"} with these members ("" none, else
  // `"A":1,"B":2`).
  void FunctionOk(const std::string& name, const std::string& members = {}) {
    Function(name, {.body = members.empty() ? R"({"Status":"OK"})" : R"({"Status":"OK",)" + members + "}"});
  }
  // The bodies received by that function, in order.
  std::vector<std::string> FunctionBodies(const std::string& name) const {
    const std::string path = FunctionPrefix() + name;
    std::vector<std::string> bodies;
    for (const Recorded& r : Requests())
      if (r.path == path && r.method == "POST") bodies.push_back(r.body);
    return bodies;
  }

private:
  void Start() {
    auto dispatch = [this](const httplib::Request& q, httplib::Response& r) { Dispatch(q, r); };
    const char* anything = R"(/.*)";
    m_Server->Get(anything, dispatch);
    m_Server->Post(anything, dispatch);
    m_Server->Put(anything, dispatch);
    m_Server->Patch(anything, dispatch);
    m_Server->Delete(anything, dispatch);
    m_Server->Options(anything, dispatch);
    // One request per connection: stopping then never waits for an idle
    // keep-alive connection to time out.
    m_Server->set_keep_alive_max_count(1);
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) throw std::runtime_error("StubServer: cannot bind to 127.0.0.1");
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    for (int i = 0; i < 5000 && !m_Server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!m_Server->is_running()) {
      Stop();
      throw std::runtime_error("StubServer: the server did not start");
    }
  }

public:
  // method "GET", "POST"...; "*" for any method. Replaces an earlier route.
  void Route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(m_Mutex);
    m_Routes[{method, path}] = std::move(handler);
  }
  // GET of path answers with this status and body.
  void Reply(const std::string& path, int status, std::string body, std::string contentType = "text/plain") {
    Route("GET", path, [status, body = std::move(body), contentType = std::move(contentType)](
                           const httplib::Request&, httplib::Response& r) {
      r.status = status;
      r.set_content(body, contentType.c_str());
    });
  }
  // The handler never answers: it holds the connection until the server stops.
  void Hang(const std::string& method, const std::string& path) {
    Route(method, path, [this](const httplib::Request&, httplib::Response& r) {
      std::unique_lock lock(m_Mutex);
      m_HangCv.wait_for(lock, std::chrono::seconds(30), [this] { return m_Stopping; });
      r.status = 503;
    });
  }

  std::vector<Recorded> Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
  }
  std::size_t CountOf(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    std::size_t n = 0;
    for (const Recorded& r : m_Requests) n += r.path == path ? 1 : 0;
    return n;
  }
  std::size_t RequestCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests.size();
  }
  // Waits (up to the time-out) until at least n requests have arrived.
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if (RequestCount() >= n) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return RequestCount() >= n;
  }

  void Stop() {
    {
      std::lock_guard lock(m_Mutex);
      m_Stopping = true;
    }
    m_HangCv.notify_all();
    m_Server->stop();
    if (m_Thread.joinable()) m_Thread.join();
  }

private:
  void Dispatch(const httplib::Request& q, httplib::Response& r) {
    Handler handler;
    {
      std::lock_guard lock(m_Mutex);
      m_Requests.push_back(Recorded{q.method, q.path, q.headers, q.body, {q.params.begin(), q.params.end()}});
      auto it = m_Routes.find({q.method, q.path});
      if (it == m_Routes.end()) it = m_Routes.find({"*", q.path});
      if (it != m_Routes.end()) handler = it->second;
    }
    if (!handler && q.method == "POST" && FunctionPrefix().size() > 0 && q.path.starts_with(FunctionPrefix())) {
      std::optional<StubFunction> scripted;
      {
        std::lock_guard lock(m_Mutex);
        auto it = m_Functions.find(q.path.substr(m_FunctionPrefix.size()));
        if (it != m_Functions.end()) scripted = it->second;
      }
      if (scripted) {
        Answer(*scripted, r);
        return;
      }
    }
    if (handler) {
      handler(q, r);
    } else {
      r.status = 404;
      r.set_content("Not Found", "text/plain");
    }
  }

  void Answer(const StubFunction& f, httplib::Response& r) {
    if (f.delay.count() > 0) {
      std::unique_lock lock(m_Mutex);
      m_HangCv.wait_for(lock, f.delay, [this] { return m_Stopping; });
    }
    r.status = f.status;
    if (f.drop) {
      // A chunked reply whose provider fails at once: the status line and
      // headers are written, then the connection is closed.
      r.set_chunked_content_provider(f.contentType, [](std::size_t, httplib::DataSink&) { return false; });
      return;
    }
    r.set_content(f.body, f.contentType.c_str());
  }

  std::unique_ptr<httplib::Server> m_Server;
  bool m_Tls = false;
  std::string m_FunctionPrefix = "/api/";
  std::map<std::string, StubFunction> m_Functions;
  int m_Port = 0;
  std::thread m_Thread;
  mutable std::mutex m_Mutex;
  std::condition_variable m_HangCv;
  bool m_Stopping = false;
  std::map<std::pair<std::string, std::string>, Handler> m_Routes;
  std::vector<Recorded> m_Requests;
};

// A loopback port that refuses connections: bound (so nobody else gets it
// while this lives) but never listening.
class RefusingPort {
public:
  RefusingPort() {
    m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (m_Fd < 0 || ::bind(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      throw std::runtime_error("RefusingPort: cannot bind to 127.0.0.1");
    m_Port = ntohs(addr.sin_port);
  }
  ~RefusingPort() {
    if (m_Fd >= 0) ::close(m_Fd);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  int Port() const { return m_Port; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

private:
  int m_Fd = -1;
  int m_Port = 0;
};

}  // namespace Testing

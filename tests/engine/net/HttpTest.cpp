/*
 * Runs real HTTP transfers against a stub server in the same process and checks what reached the
 * server and what came back. Most tests script a route, send a request, then pump the main thread
 * until the task completes, since results are delivered there and not on the network thread. Later
 * tests end a child process in the middle of a transfer and repeat the exchange over TLS.
 * Transfers and the extra certificate authority are state shared by the whole process, so the
 * fixtures drain the former and reset the latter after each test.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/MainThread.h"
#include "engine/async/WorkerPool.h"
#include "engine/net/Http.h"
#include "engine/net/HttpStatus.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestCertificates.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Engine::Net;

namespace {

class HttpTest : public ::testing::Test {
protected:
  // Runs before the server member is destroyed, so transfers get up to ten seconds to end while
  // their server still exists. The last Pump is needed because the active count can reach zero
  // before a finished result has been delivered; a leftover callback would otherwise run in the
  // next test.
  void TearDown() override {
    Testing::PumpUntil([] { return Http::ActiveCount() == 0; }, std::chrono::seconds(10));
    MainThread::Pump();
  }

  // Sends a request and pumps until its task is done. If it does not finish, the failure is
  // recorded and an empty response comes back, so the caller's checks still run without asking an
  // unfinished task for its result.
  static HttpResponse Run(HttpRequest request) {
    Task<HttpResponse> task = Http::SendAsync(std::move(request));
    EXPECT_TRUE(Testing::PumpUntilDone(task)) << "the request never completed";
    return task.IsCompleted() ? task.Result() : HttpResponse();
  }

  Testing::StubServer server;
};

TEST_F(HttpTest, PostSendsUtf8TextWithTheContentTypeAndCharsetAndReturnsTheReply) {
  server.Route("POST", "/api/echo", [](const httplib::Request& q, httplib::Response& r) {
    r.status = 201;
    r.set_content("got " + q.body, "application/json");
  });
  HttpResponse response = Run(HttpRequest::Post(server.Url("/api/echo"), "{}"));

  // This has to stop the test on failure, because the next line reads element 0.
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto sent = server.Requests()[0];
  EXPECT_EQ(sent.method, "POST");
  // The caller named no content type: Post supplies JSON and the charset itself.
  EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(sent.body, "{}");
  EXPECT_EQ(response.error, HttpError::None);
  EXPECT_EQ(response.statusCode, 201);
  EXPECT_EQ(response.statusName, "Created");
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.Text(), "got {}");
  EXPECT_EQ(response.MediaType(), "application/json");
}

TEST_F(HttpTest, HeadersAndMethodsReachTheServerAndABodylessPostSendsNoMadeUpType) {
  Testing::LogCapture log;
  server.Route("*", "/m", [](const httplib::Request& q, httplib::Response& r) {
    r.set_header("X-Reply", "yes");
    r.set_content(q.method, "text/plain");
  });
  HttpRequest get = HttpRequest::Get(server.Url("/m"));
  // A line break inside a header name would let one header become two on the wire. The header is
  // expected to be dropped with a warning, while the request and its good header still go out.
  get.WithHeader("Authorization", "Bearer abc").WithHeader("X-Bad\r\nInjected", "1");
  HttpResponse got = Run(get);
  EXPECT_EQ(got.Text(), "GET");
  EXPECT_EQ(got.Header("x-reply").value_or(""), "yes");

  HttpRequest put;
  put.method = HttpMethod::Put;
  put.url = server.Url("/m");
  put.body = ToBytes("data");
  put.contentType = "application/octet-stream";
  EXPECT_EQ(Run(put).Text(), "PUT");

  HttpRequest del;
  del.method = HttpMethod::Delete;
  del.url = server.Url("/m");
  EXPECT_EQ(Run(del).Text(), "DELETE");

  HttpRequest bare;
  bare.method = HttpMethod::Post;
  bare.url = server.Url("/m");
  EXPECT_EQ(Run(bare).Text(), "POST");

  // Run finishes each request before the next one starts, so the order is fixed: 0 is GET, 1 PUT,
  // 2 DELETE and 3 the bare POST.
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer abc");
  EXPECT_FALSE(requests[0].headers.count("Injected"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "dropped"));
  EXPECT_EQ(requests[1].body, "data");
  EXPECT_EQ(requests[1].Header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(requests[3].Header("Content-Type"), "");
}

TEST_F(HttpTest, BinaryAndEmptyBodiesArriveWhole) {
  // The length is passed because a string built from the pointer alone would end at the first zero
  // byte and be empty. The 14 bytes are the 13 written ones and the literal's closing zero, so the
  // body also ends in a zero.
  std::string binary("\0\x01\xff\xfe zero\0end", 14);
  server.Reply("/bin", 200, binary, "application/octet-stream");
  server.Reply("/empty", 200, "", "text/plain");
  HttpResponse bin = Run(HttpRequest::Get(server.Url("/bin")));
  EXPECT_EQ(bin.body, ToBytes(binary));
  HttpResponse empty = Run(HttpRequest::Get(server.Url("/empty")));
  EXPECT_TRUE(empty.IsSuccess());
  EXPECT_TRUE(empty.body.empty());
  EXPECT_EQ(empty.Text(), "");
}

TEST_F(HttpTest, ErrorStatusesCarryTheirNameAndBody) {
  const std::vector<std::pair<int, std::string>> cases = {
      {400, "BadRequest"}, {401, "Unauthorized"}, {404, "NotFound"}, {500, "InternalServerError"}};
  for (const auto& [code, name] : cases) {
    const std::string path = "/status/" + std::to_string(code);
    server.Reply(path, code, "page " + name);
    HttpResponse r = Run(HttpRequest::Get(server.Url(path)));
    // A 4xx or 5xx reply is a completed exchange: error stays None and the status tells the
    // outcome. HttpError is kept for transfers that produced no usable reply.
    EXPECT_EQ(r.error, HttpError::None) << code;
    EXPECT_EQ(r.statusCode, code);
    EXPECT_EQ(r.statusName, name);
    EXPECT_TRUE(r.HasResponse());
    EXPECT_TRUE(r.IsErrorStatus());
    EXPECT_FALSE(r.IsSuccess());
    EXPECT_EQ(r.Text(), "page " + name);
  }
  EXPECT_EQ(HttpStatusName(200), "OK");
  // A code without a known name is given back as its digits.
  EXPECT_EQ(HttpStatusName(299), "299");
}

TEST_F(HttpTest, RedirectsAreFollowedWithinTheLimit) {
  server.Route("GET", "/old", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/new"); });
  server.Reply("/new", 200, "moved here");
  server.Route("GET", "/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });

  HttpResponse moved = Run(HttpRequest::Get(server.Url("/old")));
  EXPECT_EQ(moved.Text(), "moved here");
  EXPECT_EQ(moved.effectiveUrl, server.Url("/new"));

  HttpRequest notFollowed = HttpRequest::Get(server.Url("/old"));
  // Zero turns following off, and the 302 is handed over as an ordinary response with its
  // Location. Running past a limit above zero is an error instead, as the loop below shows.
  notFollowed.maxRedirects = 0;
  HttpResponse redirect = Run(notFollowed);
  EXPECT_EQ(redirect.statusCode, 302);
  EXPECT_EQ(redirect.Header("Location").value_or(""), "/new");

  HttpRequest loop = HttpRequest::Get(server.Url("/loop"));
  loop.maxRedirects = 3;
  HttpResponse looped = Run(loop);
  EXPECT_EQ(looped.error, HttpError::Other);
  EXPECT_FALSE(looped.errorText.empty());
  // The first request plus the 3 allowed redirects make 4 visits; the redirect in the fourth reply
  // is the one refused.
  EXPECT_EQ(server.CountOf("/loop"), 4u);
}

TEST_F(HttpTest, ARedirectToALocalFileIsRefused) {
  const std::string file = Testing::NewTempSubdir("redirect") + "/secret.txt";
  std::ofstream(file) << "secret";
  server.Route("GET", "/sneaky", [file](const httplib::Request&, httplib::Response& r) {
    r.set_redirect("file://" + file);
  });
  HttpResponse r = Run(HttpRequest::Get(server.Url("/sneaky")));
  // The server must not be able to steer the client to a local file, though the caller may ask for
  // one. Neither a response nor any of the file's text may come through.
  EXPECT_FALSE(r.HasResponse());
  EXPECT_TRUE(r.body.empty());

  // Asked for directly, a file URL is fine, and a missing file reads as 404.
  HttpResponse direct = Run(HttpRequest::Get("file://" + file));
  EXPECT_TRUE(direct.IsSuccess());
  EXPECT_EQ(direct.Text(), "secret");
  HttpResponse missing = Run(HttpRequest::Get("file://" + file + ".absent"));
  EXPECT_EQ(missing.error, HttpError::None);
  EXPECT_EQ(missing.statusName, "NotFound");
}

TEST_F(HttpTest, BodiesOverTheLimitAreRefusedWithOrWithoutALength) {
  const std::string big(5000, 'x');
  server.Reply("/big", 200, big);
  server.Route("GET", "/chunked", [big](const httplib::Request&, httplib::Response& r) {
    // A chunked reply announces no total length, so the limit can be noticed only while data
    // arrives. Four writes of 5000 bytes make 20000 in all.
    r.set_chunked_content_provider("application/octet-stream", [big](std::size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 4; ++i) sink.write(big.data(), big.size());
      sink.done();
      return true;
    });
  });
  for (const char* path : {"/big", "/chunked"}) {
    HttpRequest request = HttpRequest::Get(server.Url(path));
    request.maxResponseBytes = 4096;
    HttpResponse r = Run(request);
    EXPECT_EQ(r.error, HttpError::TooLarge) << path;
    // What arrived before the limit was passed is thrown away, so a caller cannot mistake a
    // cut-off body for a whole one.
    EXPECT_TRUE(r.body.empty()) << path;
    EXPECT_FALSE(r.HasResponse()) << path;
  }
  HttpRequest fits = HttpRequest::Get(server.Url("/chunked"));
  // The limit is inclusive: a body of exactly 20000 bytes passes.
  fits.maxResponseBytes = 20000;
  EXPECT_EQ(Run(fits).body.size(), 20000u);
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOut) {
  server.Hang("GET", "/silent");
  HttpResponse r = Run(HttpRequest::Get(server.Url("/silent")).WithTimeout(0.3));
  EXPECT_EQ(r.error, HttpError::TimedOut);
  // With no reply there is no status, and 0 stands for that. The reason is in error and errorText.
  EXPECT_EQ(r.statusCode, 0);
  EXPECT_FALSE(r.errorText.empty());
  EXPECT_FALSE(r.HasResponse());
}

TEST_F(HttpTest, CancelingEndsATransferInFlightAndAPreCanceledOneNeverStarts) {
  server.Hang("GET", "/slow");
  CancellationTokenSource source;
  Task<HttpResponse> task = Http::SendAsync(HttpRequest::Get(server.Url("/slow")).WithCancellation(source.Token()));
  // Waiting until the server holds the request makes sure that Cancel meets a running transfer and
  // not one still waiting to start.
  ASSERT_TRUE(server.WaitForRequests(1));
  EXPECT_FALSE(task.IsCompleted());
  source.Cancel();
  ASSERT_TRUE(Testing::PumpUntilDone(task));
  EXPECT_EQ(task.Result().error, HttpError::Canceled);

  const std::size_t before = server.RequestCount();
  // The token comes from the source canceled above. The task still completes, with Canceled, and
  // the unchanged request count shows that nothing was sent.
  Task<HttpResponse> never = Http::SendAsync(HttpRequest::Get(server.Url("/slow")).WithCancellation(source.Token()));
  ASSERT_TRUE(Testing::PumpUntilDone(never));
  EXPECT_EQ(never.Result().error, HttpError::Canceled);
  EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(HttpTest, UnreachableAddressesReportThatNoConnectionWasMade) {
  Testing::RefusingPort dead;
  HttpResponse refused = Run(HttpRequest::Get(dead.Url("/x")));
  EXPECT_EQ(refused.error, HttpError::CouldNotConnect);
  EXPECT_FALSE(refused.errorText.empty());

  HttpResponse bad = Run(HttpRequest::Get("not a url"));
  EXPECT_NE(bad.error, HttpError::None);
  HttpResponse wrongScheme = Run(HttpRequest::Get("ftp://127.0.0.1/x"));
  EXPECT_EQ(wrongScheme.error, HttpError::Other);
}

TEST_F(HttpTest, CallbacksAndContinuationsRunOnTheMainThreadOnlyWhenPumped) {
  server.Reply("/a", 200, "a");
  int calls = 0;
  bool onMain = false;
  HttpResponse seen;
  Http::Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse& r) {
    ++calls;
    onMain = MainThread::IsMainThread();
    seen = r;
  });
  // Waits by sleeping and not by pumping, for up to about ten seconds. Pumping here would deliver
  // the callback and hide the difference the next checks look for.
  for (int i = 0; i < 10000 && Http::ActiveCount() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(Http::ActiveCount(), 0u);
  EXPECT_EQ(calls, 0);  // done on the network thread, but not yet delivered
  MainThread::Pump();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(seen.Text(), "a");

  Testing::LogCapture log;
  // An exception from a callback must not escape through the pump into the main loop. It is caught
  // and its message logged, which is what the wait looks for.
  Http::Send(HttpRequest::Get(server.Url("/a")), [](const HttpResponse&) { throw std::runtime_error("handler broke"); });
  ASSERT_TRUE(Testing::PumpUntil([&] { return log.Contains(LogLevel::Error, "handler broke"); }));
}

TEST_F(HttpTest, OverlappingRequestsAllComplete) {
  server.Route("GET", "/n", [](const httplib::Request& q, httplib::Response& r) {
    r.set_content(q.get_param_value("i"), "text/plain");
  });
  std::vector<Task<HttpResponse>> tasks;
  // All sixteen are started before the first is waited for, so they overlap. Each reply repeats
  // its own number, which would expose answers given to the wrong task.
  for (int i = 0; i < 16; ++i) tasks.push_back(Http::GetAsync(server.Url("/n?i=" + std::to_string(i))));
  for (int i = 0; i < 16; ++i) {
    ASSERT_TRUE(Testing::PumpUntilDone(tasks[i]));
    EXPECT_EQ(tasks[i].Result().Text(), std::to_string(i));
  }
}

TEST_F(HttpTest, RepliesAreDecodedFromTheirDeclaredCharset) {
  server.Reply("/latin1", 200, std::string("caf\xe9"), "text/plain; charset=ISO-8859-1");
  // The literal is split because \xfe followed directly by a would be read as one longer hex
  // escape. The four bytes are a little-endian byte order mark and the letter a; the mark does not
  // appear in the text.
  server.Reply("/quoted", 200, std::string("\xff\xfe" "a\0", 4), "text/plain; charset=\"utf-16\"");
  // 0xC3 opens a two-byte UTF-8 sequence that never continues. With no charset declared the text
  // is read as UTF-8, and the broken byte becomes the replacement character, EF BF BD.
  server.Reply("/broken", 200, std::string("ok\xc3"), "text/plain");
  EXPECT_EQ(Run(HttpRequest::Get(server.Url("/latin1"))).Text(), "caf\xc3\xa9");
  EXPECT_EQ(Run(HttpRequest::Get(server.Url("/quoted"))).Text(), "a");
  EXPECT_EQ(Run(HttpRequest::Get(server.Url("/broken"))).Text(), "ok\xef\xbf\xbd");
}

// A process that ends while a download is under way: its transfer waits on a
// server that took the connection and never answers, and the worker pool has
// jobs running and more queued. The transfer thread and the workers stop at
// exit without waiting for any of them.
VESKO_TEST_CHILD(EndsMidTransfer) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, so the system picks a free one at bind, and getsockname reads it back for
  // the URL.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener, 4) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
    return 2;
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/never";
  Task<HttpResponse> hanging = Http::SendAsync(HttpRequest::Get(url).WithTimeout(0));
  pollfd incoming{listener, POLLIN, 0};
  // The connection stays open, unanswered, until the process is gone.
  if (::poll(&incoming, 1, 20000) != 1 || ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) < 0) return 3;

  // Static, so the jobs need no capture and the counter outlives this function's frame, which may
  // be gone while a job is still running.
  static std::atomic<int> started{0};
  for (int i = 0; i < 16; ++i) {
    (void)RunOnWorker([] {
      ++started;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      Testing::ReportToParent("job done");
      return 0;
    });
  }
  while (started.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Sent once at least one job has begun, so the process leaves with a transfer open and a job
  // running. The 300 ms sleep gives this line time to be written before the first job's own
  // report.
  Testing::ReportToParent(hanging.IsCompleted() ? "transfer over" : "in flight");
  return 0;
}

TEST_F(HttpTest, AProcessEndsMidTransferWithoutWaitingForItOrForQueuedWork) {
  Testing::RunningChild child("EndsMidTransfer", {}, Testing::TempDir() + "/ends-mid-transfer.log");
  // Anything else as the first line, such as the end of the stream after a failed socket step,
  // stops the test here.
  ASSERT_EQ(child.NextReport(std::chrono::seconds(30)), "in flight");
  int jobsDone = 0;
  while (auto line = child.NextReport(std::chrono::seconds(30))) jobsDone += *line == "job done" ? 1 : 0;
  // The loop above ends both when the child closes its reports and when 30 seconds pass in
  // silence. This tells the two apart.
  ASSERT_TRUE(child.ReportsEnded()) << "the process did not end";
  const Testing::ChildResult result = child.Wait();
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_GE(jobsDone, 1) << "a job under way finishes";
  // All 16 reports would mean that exit waited for the queue to drain.
  EXPECT_LT(jobsDone, 16) << "queued jobs are dropped";
}

}  // namespace

namespace {

// https against the stub's TLS form: only the extra authority set on Http is
// trusted beyond the system's store, and peer and name are always checked.
class HttpsTest : public ::testing::Test {
protected:
  // The extra authority belongs to Http and not to a request, so it would carry over into later
  // tests. It is cleared after the transfers have ended; an empty string returned means success.
  void TearDown() override {
    Testing::PumpUntil([] { return Http::ActiveCount() == 0; }, std::chrono::seconds(10));
    MainThread::Pump();
    EXPECT_EQ(Http::SetExtraTrustedCaFile(""), "");
  }
  // The server is a parameter because each test picks the certificate it presents. Every caller
  // scripts /hello first.
  static HttpResponse Fetch(const Testing::StubServer& server) {
    Task<HttpResponse> task = Http::SendAsync(HttpRequest::Get(server.Url("/hello")).WithTimeout(10));
    EXPECT_TRUE(Testing::PumpUntilDone(task)) << "the request never completed";
    return task.IsCompleted() ? task.Result() : HttpResponse();
  }
  Testing::TestCertificates certs;
};

TEST_F(HttpsTest, TheExtraAuthorityIsTrustedForItsOwnServerCertificateOnly) {
  struct Case {
    Testing::CertificateKind kind;
    bool trusted;
  };
  const Case cases[] = {{Testing::CertificateKind::Loopback, true},
                        {Testing::CertificateKind::OtherName, false},
                        {Testing::CertificateKind::UntrustedKey, false},
                        {Testing::CertificateKind::Expired, false}};
  // Set once for all four cases, so trust in the authority stays the same and the certificate
  // alone decides the outcome.
  ASSERT_EQ(Http::SetExtraTrustedCaFile(certs.CaFile()), "");
  EXPECT_EQ(Http::ExtraTrustedCaFile(), certs.CaFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Testing::StubServer server(certs.Server(c.kind));
    server.Reply("/hello", 200, "hi");
    HttpResponse response = Fetch(server);
    if (c.trusted) {
      EXPECT_EQ(response.error, HttpError::None) << response.errorText;
      EXPECT_EQ(response.Text(), "hi");
    } else {
      EXPECT_FALSE(response.HasResponse());
      EXPECT_EQ(response.error, HttpError::Other) << response.errorText;
      // The connection is given up before any HTTP is exchanged, so there is no status, although
      // the server has a reply of 200 ready.
      EXPECT_EQ(response.statusCode, 0);
    }
  }
}

TEST_F(HttpsTest, WithoutTheSettingOnlyTheSystemStoreCountsAndClearingItRemovesTheTrust) {
  Testing::StubServer server(certs.Server(Testing::CertificateKind::Loopback));
  server.Reply("/hello", 200, "hi");
  // The same server is asked three times: before the setting, with it and after it is cleared.
  // Only the setting changes between the calls.
  EXPECT_FALSE(Fetch(server).HasResponse());
  ASSERT_EQ(Http::SetExtraTrustedCaFile(certs.CaFile()), "");
  EXPECT_TRUE(Fetch(server).IsSuccess());
  // The cached system store must not have kept the extra certificate.
  ASSERT_EQ(Http::SetExtraTrustedCaFile(""), "");
  EXPECT_FALSE(Fetch(server).HasResponse());
}

TEST_F(HttpsTest, AFileWithoutACertificateIsRefusedAndTheSettingStays) {
  // A good file is set first, so that the last check can tell whether a refused file replaced or
  // cleared it.
  ASSERT_EQ(Http::SetExtraTrustedCaFile(certs.CaFile()), "");
  const std::string notPem = Testing::NewTempSubdir("not-pem") + "/ca.pem";
  std::ofstream(notPem) << "not a certificate\n";
  // A returned text describes the failure, so each unusable file must give one that is not empty.
  EXPECT_NE(Http::SetExtraTrustedCaFile(notPem), "");
  EXPECT_NE(Http::SetExtraTrustedCaFile(notPem + ".missing"), "");
  // A key is no certificate either.
  EXPECT_NE(Http::SetExtraTrustedCaFile(certs.Server(Testing::CertificateKind::Loopback).keyFile), "");
  EXPECT_EQ(Http::ExtraTrustedCaFile(), certs.CaFile());
}

// Uses no fixture, so it sets the authority itself and clears it in its last line.
TEST(StubServerTls, ScriptedFunctionsAnswerAndRecordTheirBodies) {
  Testing::TestCertificates certs;
  ASSERT_EQ(Http::SetExtraTrustedCaFile(certs.CaFile()), "");
  Testing::StubServer server(certs.Server(Testing::CertificateKind::Loopback));
  // The scripted text is a fragment without braces. The stub puts it behind the Status field,
  // which gives the whole object checked below.
  server.FunctionOk("Ping", R"("N":1)");
  server.Function("Teapot", {.status = 418, .body = "short and stout", .contentType = "text/plain"});
  server.Function("Drop", {.drop = true});
  auto post = [&](const std::string& name, const std::string& body) {
    Task<HttpResponse> task = Http::SendAsync(HttpRequest::Post(server.FunctionBaseUrl() + name, body).WithTimeout(10));
    EXPECT_TRUE(Testing::PumpUntilDone(task));
    return task.IsCompleted() ? task.Result() : HttpResponse();
  };
  EXPECT_EQ(post("Ping", "{\"a\":1}").Text(), R"({"Status":"OK","N":1})");
  EXPECT_EQ(post("Teapot", "{}").statusCode, 418);
  HttpResponse dropped = post("Drop", "{}");
  EXPECT_FALSE(dropped.HasResponse());
  EXPECT_EQ(post("Unscripted", "{}").statusCode, 404);
  post("Ping", "{\"a\":2}");
  // Bodies are kept per function in order of arrival, so the calls to other names in between do
  // not show up here.
  EXPECT_EQ(server.FunctionBodies("Ping"), (std::vector<std::string>{"{\"a\":1}", "{\"a\":2}"}));
  EXPECT_EQ(Http::SetExtraTrustedCaFile(""), "");
}

}  // namespace

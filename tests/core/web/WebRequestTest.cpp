/*
 * Sends requests to a local stub server and checks what comes back through tasks and through
 * callbacks. The tests pump the main thread while they wait: Await does so for a task, PumpUntil
 * for a callback that must run, and Settle where a callback must not run. Text and byte requests
 * treat an error status as an ordinary reply and fault only when no reply came, whereas texture
 * requests fault on both and also on a body that is no image.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/web/WebRequest.h"
#include "engine/assets/Texture2D.h"
#include "engine/async/MainThread.h"
#include "engine/net/Http.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "engine/scene/AsyncOperation.h"
#include "support/TestSupport.h"

using namespace Qzt::Web;
using Engine::LogLevel;
using Engine::Task;

namespace {

class WebRequestTest : public ::testing::Test {
protected:
  // Runs before the fixture's server is destroyed, so requests still under way get up to ten
  // seconds to end while there is something to answer them. The last pump keeps work queued by
  // them from spilling into the next test.
  void TearDown() override {
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }, std::chrono::seconds(10));
    Engine::MainThread::Pump();
  }

  // Taking the result of a faulted task throws its exception, which the EXPECT_THROW on an
  // unreachable address relies on. A timeout is recorded as a failure but does not stop the
  // function, so the result is asked for either way.
  template <class T>
  static T Await(const Task<T>& task) {
    EXPECT_TRUE(Testing::PumpUntilDone(task)) << "the request never completed";
    return task.Result();
  }


  // Pumps long enough for any callback of a finished request to have run.
  static void Settle() {
    Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; });
    // No active request means only that the transfers have ended. Callbacks may still be queued,
    // and running one may queue more, hence several pumps.
    for (int i = 0; i < 5; ++i) Engine::MainThread::Pump();
  }

  Testing::StubServer server;
};

TEST_F(WebRequestTest, PostSendsTheBodyAsUtf8WithTheContentTypeAndCharset) {
  server.Route("POST", "/post", [](const httplib::Request& q, httplib::Response& r) {
    r.set_content("reply to " + q.body, "application/json");
  });
  EXPECT_EQ(Await(WebRequest::PostAsync(server.Url("/post"), "{}")), "reply to {}");
  // The two bytes c3 a9 are one accented letter in UTF-8. Getting them back unchanged shows that
  // the body is neither re-encoded on the way out nor on the way in.
  EXPECT_EQ(Await(WebRequest::PostAsync(server.Url("/post"), "h\xc3\xa9", "text/plain")), "reply to h\xc3\xa9");

  std::string viaCallback;
  WebRequest::Post(server.Url("/post"), "[1]", [&](const std::string& text) { viaCallback = text; });
  ASSERT_TRUE(Testing::PumpUntil([&] { return !viaCallback.empty(); }));
  EXPECT_EQ(viaCallback, "reply to [1]");

  // Each request was finished before the next was sent, so the indexes follow the order of the
  // calls above.
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // The caller names only the media type, or nothing for JSON, and the charset is added to it.
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(requests[0].body, "{}");
  EXPECT_EQ(requests[1].Header("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(requests[1].body, "h\xc3\xa9");
  EXPECT_EQ(requests[2].Header("Content-Type"), "application/json; charset=utf-8");
}

TEST_F(WebRequestTest, GetsTextAndBytesIncludingEmptyBodies) {
  // The length is given because the data holds a zero byte: built from the literal alone, the
  // string would end after four bytes instead of seven.
  const std::string binary("\x89PNG\0\x01\x02", 7);
  server.Reply("/text", 200, "hello", "text/plain; charset=utf-8");
  server.Reply("/bin", 200, binary, "application/octet-stream");
  server.Reply("/empty", 200, "", "text/plain");

  EXPECT_EQ(Await(WebRequest::GetAsync(server.Url("/text"))), "hello");
  EXPECT_EQ(Await(WebRequest::GetBytesAsync(server.Url("/bin"))), Engine::ToBytes(binary));
  EXPECT_EQ(Await(WebRequest::GetAsync(server.Url("/empty"))), "");
  EXPECT_TRUE(Await(WebRequest::GetBytesAsync(server.Url("/empty"))).empty());

  // Both start with values the replies do not have, so an empty text at the end proves that the
  // callback ran. The counter is needed for the same reason, as an empty reply cannot serve as the
  // signal to stop waiting.
  std::string text = "unset";
  Engine::Bytes bytes = {1};
  int calls = 0;
  WebRequest::Get(server.Url("/empty"), [&](const std::string& t) {
    text = t;
    ++calls;
  });
  WebRequest::GetBytes(server.Url("/bin"), [&](const Engine::Bytes& b) {
    bytes = b;
    ++calls;
  });
  ASSERT_TRUE(Testing::PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(text, "");
  EXPECT_EQ(bytes, Engine::ToBytes(binary));
}

TEST_F(WebRequestTest, AnErrorStatusYieldsItsBodyAndTheStatusFormTellsItApart) {
  server.Reply("/missing", 404, "no such page", "text/html");
  server.Route("POST", "/fail", [](const httplib::Request&, httplib::Response& r) {
    r.status = 500;
    r.set_content("{\"error\":true}", "application/json");
  });
  EXPECT_EQ(Await(WebRequest::GetAsync(server.Url("/missing"))), "no such page");
  EXPECT_EQ(Await(WebRequest::PostAsync(server.Url("/fail"), "{}")), "{\"error\":true}");

  // The plain form above returned this same body with no hint of the 404; only the status form
  // lets a caller tell an error page from a real answer.
  WebResponse missing = Await(WebRequest::GetWithStatusAsync(server.Url("/missing")));
  EXPECT_EQ(missing.StatusCode, 404);
  EXPECT_EQ(missing.StatusName, "NotFound");
  EXPECT_EQ(missing.Text, "no such page");
  EXPECT_FALSE(missing.IsSuccessStatusCode());
  WebResponse failed = Await(WebRequest::PostWithStatusAsync(server.Url("/fail"), "{}"));
  EXPECT_EQ(failed.StatusName, "InternalServerError");
  EXPECT_EQ(Engine::ToString(failed.Body), "{\"error\":true}");
}

TEST_F(WebRequestTest, AnUnreachableAddressFailsTasksAndSkipsPlainCallbacks) {
  Testing::LogCapture log;
  Testing::RefusingPort dead;
  const std::string url = dead.Url("/nothing");

  // Waits by hand and not through Await, so that the faulted state can be checked before taking
  // the result throws.
  Task<std::string> task = WebRequest::GetAsync(url);
  ASSERT_TRUE(Testing::PumpUntilDone(task));
  ASSERT_TRUE(task.IsFaulted());
  try {
    task.Result();
    FAIL() << "no error";
  } catch (const WebRequestException& e) {
    EXPECT_EQ(e.Error(), Engine::Net::HttpError::CouldNotConnect);
    EXPECT_NE(std::string(e.what()), "");
  }
  EXPECT_THROW(Await(WebRequest::GetWithStatusAsync(url)), WebRequestException);

  // The first three calls pass no error callback and the fourth does. None may reach its result
  // callback, so results stays 0, and only the fourth can raise errors to 1. The failures of the
  // other three must show up in the log.
  int results = 0;
  WebRequest::Get(url, [&](const std::string&) { ++results; });
  WebRequest::GetBytes(url, [&](const Engine::Bytes&) { ++results; });
  WebRequest::Post(url, "{}", [&](const std::string&) { ++results; });
  int errors = 0;
  WebRequest::Get(
      url, [&](const std::string&) { ++results; },
      [&](const WebRequestException& e) {
        ++errors;
        EXPECT_EQ(e.Error(), Engine::Net::HttpError::CouldNotConnect);
      });
  Settle();
  EXPECT_EQ(results, 0);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled error in WebRequest.Get(" + url + ")"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled error in WebRequest.GetBytes("));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled error in WebRequest.Post("));
}

TEST_F(WebRequestTest, OverlappingCallsBothCompleteAndAThrowingCallbackIsLogged) {
  server.Reply("/one", 200, "1");
  server.Reply("/two", 200, "2");
  Task<std::string> one = WebRequest::GetAsync(server.Url("/one"));
  Task<std::string> two = WebRequest::GetAsync(server.Url("/two"));
  // Awaited in the reverse of the order they were started, which shows that each task keeps its
  // own reply.
  EXPECT_EQ(Await(two), "2");
  EXPECT_EQ(Await(one), "1");

  Testing::LogCapture log;
  // The exception must be caught where the callback is run. If it escaped, it would come out of
  // the pumping inside Settle and fail the test.
  WebRequest::Get(server.Url("/one"), [](const std::string&) { throw std::runtime_error("handler broke"); });
  Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
}

// Marks two opposite corners in different colours, so that a decoded copy can be checked for
// position and alpha as well as size. For 5 by 3 the second mark is at (4, 2). Both sides should
// be larger than one, or the second mark would overwrite the first.
std::string PngOf(int width, int height) {
  Engine::Texture2D source(width, height);
  source.SetPixel(0, 0, Engine::Color32(255, 0, 0, 255));
  source.SetPixel(width - 1, height - 1, Engine::Color32(0, 0, 255, 128));
  source.Apply();
  return Engine::ToString(source.EncodeToPNG());
}

TEST_F(WebRequestTest, TexturesDecodeToTheirSizeAndKeepPixelsReadableUnlessAskedNot) {
  const std::string png = PngOf(5, 3);
  ASSERT_FALSE(png.empty());
  server.Reply("/avatar.png", 200, png, "image/png");

  std::shared_ptr<Engine::Texture2D> texture = Await(WebRequest::GetTextureAsync(server.Url("/avatar.png")));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 5);
  EXPECT_EQ(texture->height(), 3);
  ASSERT_TRUE(texture->isReadable());
  EXPECT_EQ(texture->GetPixel(0, 0).r, 255);
  EXPECT_EQ(texture->GetPixel(4, 2).b, 255);
  EXPECT_EQ(texture->GetPixel(4, 2).a, 128);

  // The extra argument gives up access to the pixels, but the size is still known.
  std::shared_ptr<Engine::Texture2D> locked = Await(WebRequest::GetTextureAsync(server.Url("/avatar.png"), true));
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->width(), 5);
  EXPECT_FALSE(locked->isReadable());

  std::shared_ptr<Engine::Texture2D> viaCallback;
  WebRequest::GetTexture(server.Url("/avatar.png"), [&](const std::shared_ptr<Engine::Texture2D>& t) { viaCallback = t; });
  ASSERT_TRUE(Testing::PumpUntil([&] { return viaCallback != nullptr; }));
  EXPECT_EQ(viaCallback->height(), 3);
}

TEST_F(WebRequestTest, ATextureReplyWithAnErrorStatusOrNoImageFails) {
  const std::string png = PngOf(2, 2);
  server.Reply("/gone.png", 404, png, "image/png");  // a picture, but of an error
  server.Reply("/html.png", 200, "<html>not an image</html>", "text/html");
  Testing::RefusingPort dead;
  struct Case {
    std::string url;
    int status;
  };
  // The exception carries the status that came with the reply: 404 although the body is a valid
  // picture, 200 where the body is the trouble, and 0 where no reply came at all.
  const std::vector<Case> cases = {{server.Url("/gone.png"), 404}, {server.Url("/html.png"), 200}, {dead.Url("/a.png"), 0}};
  for (const Case& c : cases) {
    Task<std::shared_ptr<Engine::Texture2D>> task = WebRequest::GetTextureAsync(c.url);
    ASSERT_TRUE(Testing::PumpUntilDone(task)) << c.url;
    ASSERT_TRUE(task.IsFaulted()) << c.url;
    try {
      task.Result();
    } catch (const WebRequestException& e) {
      EXPECT_EQ(e.StatusCode(), c.status) << c.url;
    }
  }

  Testing::LogCapture log;
  int results = 0;
  std::string error;
  // With no error callback this failure goes to the log along with its status, while the next
  // call's failure goes to its own callback.
  WebRequest::GetTexture(server.Url("/gone.png"), [&](const std::shared_ptr<Engine::Texture2D>&) { ++results; });
  WebRequest::GetTexture(
      server.Url("/html.png"), [&](const std::shared_ptr<Engine::Texture2D>&) { ++results; }, false,
      [&](const WebRequestException& e) { error = e.what(); });
  Settle();
  EXPECT_EQ(results, 0);
  EXPECT_NE(error.find("is not an image"), std::string::npos) << error;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled error in WebRequest.GetTexture(" + server.Url("/gone.png")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "404 NotFound"));
}

TEST_F(WebRequestTest, GetAwaiterCompletesWithTheOperation) {
  auto op = std::make_shared<Engine::AsyncOperation>();
  Task<void> waiting = WebRequest::GetAwaiter(*op);
  Engine::MainThread::Pump();
  EXPECT_FALSE(waiting.IsCompleted());
  op->Complete();
  // No pump lies between completing the operation and this check, so the task must complete inside
  // Complete itself. An operation that is already done gives a finished task at once.
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_TRUE(WebRequest::GetAwaiter(*op).IsCompletedSuccessfully());

  auto dropped = std::make_shared<Engine::AsyncOperation>();
  Task<void> orphan = WebRequest::GetAwaiter(*dropped);
  // Drops the last reference, so the awaiter must not keep the operation alive. Destroying an
  // unfinished operation cancels the task, and whoever waits on it is not left hanging.
  dropped.reset();
  EXPECT_TRUE(orphan.IsCanceled());
}

}  // namespace

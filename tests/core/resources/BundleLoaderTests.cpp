/*
 * Tests two bundle loaders, one that opens platform folders on disk and one that downloads
 * archives over HTTP, together with the helper that sends one request as a task. The web tests run
 * a stub server in the test process, put a web loader behind a load handler and pump until the
 * task under test has completed. Request counts on the server show whether a bundle came from the
 * network or from the cache on disk. That cache outlives a handler and even a process, so the
 * fixture empties it before each test, and one test starts a child process to read it again.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "ResourceTestSupport.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/web/Extensions.h"
#include "core/web/WebAssetBundleLoader.h"
#include "engine/assets/Texture2D.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/net/Http.h"
#include "engine/net/WebBundleCache.h"
#include "support/StubServer.h"
#include "support/TarWriter.h"

namespace {

using namespace Qzt::ResourceSystem;
using Engine::LogLevel;
using ResourceTesting::Await;

std::string Text(const Engine::Bytes& b) { return Engine::ToString(b); }

// The picture is 8 pixels wide and 4 high, and that width is what the download test and its child
// process check. A change to the size here has to be made in both expectations, `width() == 8` and
// `width=8`.
Engine::Bytes MenusArchive() {
  return Testing::TarWriter()
      .File("assets/content/ui/background/bgmenu.png", Text(ResourceTesting::Png(8, 4)))
      .File("assets/content/ui/notes.txt", "served")
      .TarGz();
}

// Each call makes a new loader and a new handler, so two results for the same base URL have only
// the cache on disk in common. The suffix and the version 1 also appear in the `IsCached` check
// below and have to agree with it.
std::shared_ptr<AssetBundleResourceLoadHandler> WebHandler(const std::string& baseUrl) {
  return std::make_shared<AssetBundleResourceLoadHandler>(
      "webgl", std::make_shared<WebAssetBundleLoader>(baseUrl, ".bundle", 1), false);
}

class BundleLoaderTest : public ResourceTesting::ResourceTest {
protected:
  void SetUp() override {
    ResourceTest::SetUp();
    // With an error code passed in, a failed removal is reported through `ec` instead of being
    // thrown out of the set-up.
    std::error_code ec;
    std::filesystem::remove_all(Engine::Net::WebBundleCache::RootFolder(), ec);
  }
  void TearDown() override {
    // Requests still in flight are given up to ten seconds to end before the base fixture tears
    // down, so that one test's transfer does not run on into the next.
    ResourceTesting::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }, std::chrono::seconds(10));
    ResourceTest::TearDown();
  }
};

// A second run of the game: a fresh process that must find the bundle in the
// cache, the server being gone. args: base URL.
VESKO_TEST_CHILD(web_loader_second_run) {
  QztLogger::M::Init();
  auto handler = WebHandler(args.at(0));
  auto load = handler->LoadCollectionAsync("menus", "global");
  ResourceTesting::PumpUntil([&] { return load.IsCompleted(); });
  // The exit code tells the parent which step failed: 2 when the collection did not load, 3 when
  // it loaded but held no such texture, 0 when both worked.
  if (!load.IsCompletedSuccessfully()) return 2;
  auto texture = handler->Load<Engine::Texture2D>("bgmenu", "menus", "global");
  std::printf("width=%d\n", texture ? texture->width() : -1);
  // Output to a pipe is usually buffered, so the line is pushed out before the process ends; the
  // parent searches for it.
  std::fflush(stdout);
  return texture ? 0 : 3;
}

TEST_F(BundleLoaderTest, TheFileLoaderReadsThePlatformFolderOfItsBasePath) {
  DefaultAssetBundleLoader streaming;
  EXPECT_EQ(streaming.basePath(), root) << "an empty base path is the streaming-assets folder";
  streaming.Init("android");
  // The path is base, platform, then bundle name, so `Init` has to come first to supply the middle
  // part.
  EXPECT_EQ(streaming.BundlePath("datastore"), root + "/android/datastore");
  // A bundle is a plain folder for this loader: writing one file below `datastore` is enough for
  // both loads to succeed.
  ResourceTesting::WriteFile(root + "/android/datastore/assets/x.txt", "x");
  EXPECT_TRUE(streaming.Load("datastore"));
  EXPECT_TRUE(Await(streaming.LoadAsync("datastore")));
  // Availability is no check of the disk. No folder called `anything` was written, and the answer
  // is still true.
  EXPECT_TRUE(streaming.IsAssetBundleAvailable("anything"));

  DefaultAssetBundleLoader elsewhere(root + "/elsewhere");
  elsewhere.Init("pc");
  EXPECT_EQ(elsewhere.BundlePath("menus"), root + "/elsewhere/pc/menus");
  Testing::LogCapture log;
  EXPECT_FALSE(elsewhere.Load("menus"));
  EXPECT_FALSE(Await(elsewhere.LoadAsync("menus")));
}

TEST_F(BundleLoaderTest, TheWebLoaderBuildsItsUrlsAndNeverOpensSynchronously) {
  WebAssetBundleLoader browser;
  browser.Init("webgl");
  // Without arguments the loader builds a file URL from the streaming-assets folder, the platform
  // and the suffix `.bundle`.
  EXPECT_EQ(browser.UrlFor("menus"), "file://" + root + "/webgl/menus.bundle");
  EXPECT_EQ(browser.version(), 1u);
  EXPECT_FALSE(browser.Load("menus"));
  WebAssetBundleLoader explicitBase("https://cdn.example/content", ".pack", 4);
  explicitBase.Init("webgl");
  // An explicit base URL is used as it stands: the platform given to `Init` does not appear in the
  // result, so a caller who wants one folder per platform has to put it in the base.
  EXPECT_EQ(explicitBase.UrlFor("menus"), "https://cdn.example/content/menus.pack");
  EXPECT_EQ(explicitBase.version(), 4u);
  EXPECT_TRUE(explicitBase.IsAssetBundleAvailable("menus"));
}

TEST_F(BundleLoaderTest, WebBundlesDownloadOnceAndLaterRunsUseTheCache) {
  Testing::StubServer server;
  server.Reply("/content/menus.bundle", 200, Text(MenusArchive()), "application/gzip");
  const std::string base = server.Url("/content");
  auto handler = WebHandler(base);
  Testing::LogCapture log;
  // Nothing is open yet, and this loader cannot open synchronously.
  EXPECT_FALSE(handler->Load<Engine::Texture2D>("bgmenu", "menus", "global"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset bundle menus could not be loaded at path 'bgmenu'"));
  EXPECT_EQ(server.CountOf("/content/menus.bundle"), 0u);

  // All four loads are started before the first is awaited, so they overlap. The single request
  // counted afterwards shows that they share one download.
  std::vector<Engine::Task<void>> loads;
  for (int i = 0; i < 4; ++i) loads.push_back(handler->LoadCollectionAsync("menus", "global"));
  for (auto& t : loads) {
    Await(t);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
  }
  EXPECT_EQ(server.CountOf("/content/menus.bundle"), 1u);
  // The same file answers to its bare name and to a longer path in other letter case:
  // `UI/Background/BgMenu` finds `ui/background/bgmenu.png`.
  auto texture = handler->Load<Engine::Texture2D>("UI/Background/BgMenu", "menus", "global");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 8);
  EXPECT_TRUE(Engine::Net::WebBundleCache::IsCached(base + "/menus.bundle", 1));

  // A new handler in this run reopens the cached folder without a request.
  auto again = WebHandler(base);
  Await(again->LoadCollectionAsync("menus", "global"));
  EXPECT_TRUE(again->IsCollectionLoaded("menus"));
  EXPECT_EQ(server.CountOf("/content/menus.bundle"), 1u);

  // So does the next run, with the server gone.
  server.Stop();
  Testing::ChildResult next = Testing::RunChild("web_loader_second_run", {base});
  EXPECT_EQ(next.exitCode, 0) << next.output;
  EXPECT_NE(next.output.find("width=8"), std::string::npos) << next.output;
}

TEST_F(BundleLoaderTest, AFailedDownloadFailsTheLoadAndTheNextLoadTriesAgain) {
  Testing::StubServer server;
  const std::string base = server.Url("/content");
  auto handler = WebHandler(base);
  Testing::LogCapture log;
  // No reply is registered for the bundle yet, so this download fails. The handler is kept and
  // used again below, to show that it does not hold on to the failure.
  auto failed = handler->LoadAsync<Engine::Texture2D>("bgmenu", "menus", "global");
  ResourceTesting::PumpUntil([&] { return failed.IsCompleted(); });
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_EQ(Engine::DescribeException(failed.Exception()),
            "The asset bundle " + base + "/menus.bundle could not be downloaded");
  EXPECT_FALSE(handler->IsCollectionLoaded("menus"));
  auto all = handler->LoadCollectionsAsync("global", {"menus"});
  ResourceTesting::PumpUntil([&] { return all.IsCompleted(); });
  EXPECT_TRUE(all.IsFaulted()) << "and every task built on it";

  server.Reply("/content/menus.bundle", 200, Text(MenusArchive()), "application/gzip");
  auto retried = handler->LoadAsync<Engine::Texture2D>("bgmenu", "menus", "global");
  ASSERT_TRUE(Await(retried));

  // A canceled loader ends its loads canceled.
  auto loader = std::make_shared<WebAssetBundleLoader>(base, ".bundle", 1);
  Engine::CancellationTokenSource cancel;
  loader->SetCancellationToken(cancel.Token());
  cancel.Cancel();
  AssetBundleResourceLoadHandler canceledHandler("webgl", loader, false);
  // The server has no reply for `splash` either, so a request that was really sent would end
  // faulted like the first one. Ending canceled shows that the token decided the outcome.
  auto canceled = canceledHandler.LoadCollectionAsync("splash", "splash");
  ResourceTesting::PumpUntil([&] { return canceled.IsCompleted(); });
  EXPECT_TRUE(canceled.IsCanceled());
}

TEST_F(BundleLoaderTest, SendAsyncSucceedsOnlyForASuccessfulExchange) {
  Testing::StubServer server;
  server.Reply("/ok", 200, "fine");
  auto ok = Extensions::SendAsync(Engine::Net::HttpRequest::Get(server.Url("/ok")));
  EXPECT_EQ(Await(ok).Text(), "fine");

  // The server does answer this one, but a 404 status faults the task just as a broken exchange
  // would, and the status is in the message.
  auto missing = Extensions::SendAsync(Engine::Net::HttpRequest::Get(server.Url("/missing")));
  ResourceTesting::PumpUntil([&] { return missing.IsCompleted(); });
  ASSERT_TRUE(missing.IsFaulted());
  EXPECT_NE(Engine::DescribeException(missing.Exception()).find("404"), std::string::npos);

  Engine::CancellationTokenSource cancel;
  cancel.Cancel();
  auto before = Extensions::SendAsync(Engine::Net::HttpRequest::Get(server.Url("/ok")), cancel.Token());
  // There is no pumping before this check: with a token that is already canceled, the task comes
  // back finished.
  EXPECT_TRUE(before.IsCanceled()) << "canceled before it was sent";

  // A path that never answers keeps the task from completing by itself, so the end seen below
  // comes from the cancellation.
  server.Hang("GET", "/slow");
  Engine::CancellationTokenSource later;
  auto during = Extensions::SendAsync(Engine::Net::HttpRequest::Get(server.Url("/slow")), later.Token());
  server.WaitForRequests(server.RequestCount() + 1);
  later.Cancel();
  ResourceTesting::PumpUntil([&] { return during.IsCompleted(); });
  EXPECT_TRUE(during.IsCanceled());
}

}  // namespace

/*
 * Runs the bundle cache end to end: a stub server hands out small archives built in memory, the
 * cache downloads and unpacks them, and the tests read the files back from disk. A fetch is a task
 * that finishes while the main thread is pumped, so waits go through the pumping helpers instead
 * of blocking. The cache's folder and limits are static and outlive a test, which is why the
 * fixture resets them around each one. The last two tests call the unpacker directly, with no
 * server and no cache between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/async/AsyncLock.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/codec/Sha256.h"
#include "engine/core/Application.h"
#include "engine/net/BundleArchive.h"
#include "engine/net/Http.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TarWriter.h"
#include "engine/net/WebBundleCache.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Engine::Net;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a missing file shows up as a failed comparison and not as an exception.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class WebBundleCacheTest : public ::testing::Test {
protected:
  // The cache lives on disk, so a bundle left by an earlier test or run could satisfy a fetch that
  // is meant to download. The error_code overload keeps a failed removal from throwing.
  void SetUp() override {
    std::error_code ec;
    fs::remove_all(WebBundleCache::RootFolder(), ec);
    WebBundleCache::SetLimits({});
  }
  // Runs before the fixture's server is destroyed, so requests still in flight get up to ten
  // seconds to end while it exists. The last pump runs what those requests queued for the main
  // thread.
  void TearDown() override {
    WebBundleCache::SetLimits({});
    Testing::PumpUntil([] { return Http::ActiveCount() == 0; }, std::chrono::seconds(10));
    MainThread::Pump();
  }

  // Serves the archive at path, and its checksum beside it unless told otherwise.
  void Serve(const std::string& path, const Bytes& packed, bool withChecksum = true) {
    server.Reply(path, 200, AsText(packed), "application/gzip");
    // The body is the digest, two spaces and a file name, so the cache has to pick the hex out of
    // the line. The name matches none of the served paths, so it must not be compared with the
    // URL.
    if (withChecksum) server.Reply(path + ".sha256", 200, Sha256::Hex(packed) + "  bundle.tar.gz\n");
  }

  // Pumps one fetch to its end. A refused bundle still completes the task successfully, with an
  // empty result, so the refusal tests can use this helper too. A canceled fetch would fail the
  // check here, which is why the cancel test starts its own task.
  std::optional<std::string> Fetch(const std::string& url, std::uint32_t version = 1) {
    Task<std::optional<std::string>> task = WebBundleCache::Fetch(url, version);
    EXPECT_TRUE(Testing::PumpUntilDone(task)) << "the fetch never completed";
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.IsCompletedSuccessfully() ? task.Result() : std::nullopt;
  }

  // Nothing of a refused bundle may stay behind, not even a scratch folder.
  static bool NothingCachedFor(const std::string& url) {
    // The parent of a version's folder is the folder for the whole URL, so leftovers beside the
    // version folder are found as well. An empty URL folder is accepted.
    const fs::path urlFolder = fs::path(WebBundleCache::FolderFor(url, 1)).parent_path();
    return !fs::exists(urlFolder) || fs::is_empty(urlFolder);
  }

  // GoogleTest builds a new fixture for each test, so replies and request counts are not carried
  // from one test to the next.
  Testing::StubServer server;
};

// One entry starts with "./" and the other does not, yet both must land in the same folder. Only
// "assets/" has a directory entry, so the unpacker has to create "assets/menus" by itself.
Bytes MenusBundle() {
  return Testing::TarWriter()
      .Directory("assets/")
      .File("assets/menus/bgmenu.png", "png bytes")
      .File("./assets/menus/layout.json", "{\"a\":1}")
      .TarGz();
}

TEST_F(WebBundleCacheTest, DownloadsUnpacksAndThenServesFromTheCacheWithoutARequest) {
  Serve("/webgl/menus.bundle", MenusBundle());
  const std::string url = server.Url("/webgl/menus.bundle");

  std::optional<std::string> folder = Fetch(url);
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(*folder, WebBundleCache::FolderFor(url, 1));
  EXPECT_TRUE(folder->starts_with(Application::PersistentDataPath() + "/BundleCache/"));
  EXPECT_EQ(ReadFile(*folder + "/assets/menus/bgmenu.png"), "png bytes");
  EXPECT_EQ(ReadFile(*folder + "/assets/menus/layout.json"), "{\"a\":1}");
  EXPECT_EQ(server.CountOf("/webgl/menus.bundle"), 1u);
  EXPECT_TRUE(WebBundleCache::IsCached(url, 1));

  // Counts requests for every path, so the second fetch may not even ask for the checksum again.
  const std::size_t requests = server.RequestCount();
  EXPECT_EQ(Fetch(url), folder);
  EXPECT_EQ(server.RequestCount(), requests);

  // Nothing but the bundle's own files in its folder.
  std::vector<std::string> top;
  for (const auto& e : fs::directory_iterator(*folder)) top.push_back(e.path().filename().string());
  EXPECT_EQ(top, std::vector<std::string>{"assets"});
}

TEST_F(WebBundleCacheTest, BundlesOnDiskComeThroughFileUrlsWithoutAChecksumWarning) {
  const std::string dir = Testing::NewTempSubdir("local-bundles");
  const Bytes packed = MenusBundle();
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the fetch reads it.
  std::ofstream(dir + "/menus.bundle", std::ios::binary).write(reinterpret_cast<const char*>(packed.data()),
                                                              static_cast<std::streamsize>(packed.size()));
  Testing::LogCapture log;
  std::optional<std::string> folder = Fetch("file://" + dir + "/menus.bundle");
  ASSERT_TRUE(folder);
  EXPECT_EQ(ReadFile(*folder + "/assets/menus/bgmenu.png"), "png bytes");
  // No .sha256 file was written beside the bundle, and for a file URL that has to pass silently.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(WebBundleCacheTest, ANewVersionIsDownloadedAgainAndReplacesTheOldOne) {
  Serve("/b", MenusBundle());
  const std::string url = server.Url("/b");
  ASSERT_TRUE(Fetch(url, 1));
  std::optional<std::string> v2 = Fetch(url, 2);
  ASSERT_TRUE(v2);
  EXPECT_EQ(*v2, WebBundleCache::FolderFor(url, 2));
  EXPECT_EQ(server.CountOf("/b"), 2u);
  // Fetching version 2 drops version 1, so one URL does not pile up old versions on disk.
  EXPECT_FALSE(WebBundleCache::IsCached(url, 1));
  EXPECT_TRUE(WebBundleCache::IsCached(url, 2));
}

TEST_F(WebBundleCacheTest, SimultaneousFetchesOfOneBundleDownloadItOnce) {
  Serve("/same", MenusBundle());
  const std::string url = server.Url("/same");
  std::vector<Task<std::optional<std::string>>> tasks;
  // All five are started before any is waited for, so they overlap. The later ones have to join
  // the first download, or the count below would exceed one.
  for (int i = 0; i < 5; ++i) tasks.push_back(WebBundleCache::Fetch(url, 7));
  for (auto& t : tasks) {
    ASSERT_TRUE(Testing::PumpUntilDone(t));
    ASSERT_TRUE(t.Result().has_value());
    EXPECT_EQ(*t.Result(), WebBundleCache::FolderFor(url, 7));
  }
  EXPECT_EQ(server.CountOf("/same"), 1u);
}

TEST_F(WebBundleCacheTest, AMissingChecksumFileDoesNotRefuseButAWrongOneDoes) {
  Serve("/unchecked", MenusBundle(), false);
  EXPECT_TRUE(Fetch(server.Url("/unchecked")).has_value());
  // The checksum was asked for and not found, so the bundle was accepted without one and not
  // because the check was skipped.
  EXPECT_EQ(server.CountOf("/unchecked.sha256"), 1u);

  Testing::LogCapture log;
  const Bytes packed = MenusBundle();
  server.Reply("/tampered", 200, AsText(packed), "application/gzip");
  // 64 hex digits are the length of a SHA-256 digest, so this is refused for its value and not for
  // its form.
  server.Reply("/tampered.sha256", 200, std::string(64, 'a'));
  const std::string url = server.Url("/tampered");
  EXPECT_FALSE(Fetch(url).has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "checksum mismatch"));
  EXPECT_FALSE(WebBundleCache::IsCached(url, 1));
  EXPECT_TRUE(NothingCachedFor(url));

  // Upper-case hex is the same checksum.
  std::string upper = Sha256::Hex(packed);
  // std::toupper is defined only for unsigned char values and EOF, hence the inner cast.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  server.Reply("/tampered.sha256", 200, upper + "\n");
  // The same URL and version succeed now, so an earlier refusal is not remembered.
  EXPECT_TRUE(Fetch(url).has_value());
}

TEST_F(WebBundleCacheTest, FailedDownloadsCacheNothing) {
  Testing::LogCapture log;
  server.Reply("/broken.bundle", 200, "this is not gzip", "application/gzip");
  Testing::RefusingPort dead;
  // Three stages of failure: the server has no such path, the body arrives but cannot be unpacked,
  // and no connection is made. The broken bundle has no checksum file, so it gets as far as the
  // unpacker.
  const std::vector<std::string> urls = {server.Url("/absent.bundle"), server.Url("/broken.bundle"),
                                         dead.Url("/unreachable.bundle")};
  for (const std::string& url : urls) {
    EXPECT_FALSE(Fetch(url).has_value()) << url;
    EXPECT_TRUE(NothingCachedFor(url)) << url;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "404 NotFound"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "refused the bundle"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not connect"));
}

TEST_F(WebBundleCacheTest, HostileArchivesAreRefusedAndWriteNothingOutsideTheirFolder) {
  using T = Testing::TarWriter;
  struct Case {
    const char* name;
    Bytes packed;
  };
  // Each archive is served with its correct checksum, so only its contents can get it refused. The
  // first one holds a good file before the bad entry, so what was already unpacked has to be
  // removed again. The symlink case tries to write through a link made by the entry before it.
  const std::vector<Case> cases = {
      {"parent", T().File("ok.txt", "fine").File("../x", "escaped").TarGz()},
      {"deep-parent", T().File("a/../../x", "escaped").TarGz()},
      {"absolute", T().File("/tmp/x", "escaped").TarGz()},
      {"symlink", T().Link("link", T::Type::SymLink, "/etc").File("link/x", "escaped").TarGz()},
      {"hardlink", T().Link("hard", T::Type::HardLink, "/etc/passwd").TarGz()},
      {"device", T().Entry("dev", T::Type::CharDevice, "", "").TarGz()},
      {"fifo", T().Entry("pipe", T::Type::Fifo, "", "").TarGz()},
      {"oversized", T().File("big.bin", std::string(3000, 'b')).TarGz()},
  };
  WebBundleCache::Limits limits;
  // Only big.bin, with 3000 bytes, is over this cap. The other cases hold a few bytes and must
  // fail for their paths or entry types.
  limits.maxEntryBytes = 2048;
  WebBundleCache::SetLimits(limits);
  Testing::LogCapture log;
  for (const Case& c : cases) {
    const std::string path = std::string("/hostile/") + c.name;
    Serve(path, c.packed);
    const std::string url = server.Url(path);
    EXPECT_FALSE(Fetch(url).has_value()) << c.name;
    EXPECT_TRUE(NothingCachedFor(url)) << c.name;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "points outside the bundle folder"));
  const fs::path root = WebBundleCache::RootFolder();
  EXPECT_FALSE(fs::exists(root / "x"));
  // Looks at every depth, since where "../x" would land depends on how deep the unpacking folder
  // lies.
  for (const auto& e : fs::recursive_directory_iterator(root)) EXPECT_NE(e.path().filename(), "x") << e.path();
}

TEST_F(WebBundleCacheTest, CancelingAFetchCancelsItsTaskAndCachesNothing) {
  server.Hang("GET", "/slow.bundle");
  const std::string url = server.Url("/slow.bundle");
  CancellationTokenSource source;
  Task<std::optional<std::string>> task = WebBundleCache::Fetch(url, 1, source.Token());
  // Waits until the request has reached the server, so the cancel meets a download in flight and
  // not one that has yet to start.
  ASSERT_TRUE(server.WaitForRequests(1));
  source.Cancel();
  ASSERT_TRUE(Testing::PumpUntilDone(task));
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_TRUE(NothingCachedFor(url));
}

// An empty result means the entry is rejected. "a/../b" is rejected although it would resolve to
// "b" inside the folder, while "a/..b" and "..." are ordinary names that merely contain dots.
TEST(BundleArchiveTest, EntryPathsAreCleanedOrRejected) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a/b.txt", "a/b.txt"},   {"./a//b", "a/b"},   {"a/./b/", "a/b"},  {".", "."},
      {"./", "."},              {"..", ""},          {"a/../b", ""},     {"/etc/passwd", ""},
      {"", ""},                 {"a/..b", "a/..b"},  {"...", "..."},
  };
  for (const auto& [entry, expected] : cases) EXPECT_EQ(BundleArchive::SafeRelativePath(entry), expected) << entry;
}

TEST(BundleArchiveTest, PlainTarAndDeclaredSizesThatLieAreHandled) {
  const std::string folder = Testing::NewTempSubdir("plain-tar");
  // Tar() leaves out the gzip layer that TarGz() adds, so the unpacker has to accept both forms.
  BundleArchive::Result plain = BundleArchive::Unpack(Testing::TarWriter().File("a.txt", "abc").Tar(), folder);
  EXPECT_TRUE(plain.ok) << plain.error;
  EXPECT_EQ(ReadFile(folder + "/a.txt"), "abc");

  BundleArchive::Limits limits;
  // Each of the two files fits with 6 bytes, but together they make 12, so the cap must count
  // across entries.
  limits.maxTotalBytes = 10;
  const std::string other = Testing::NewTempSubdir("total-cap");
  BundleArchive::Result total = BundleArchive::Unpack(
      Testing::TarWriter().File("a", "123456").File("b", "123456").TarGz(), other, limits);
  EXPECT_FALSE(total.ok);
  EXPECT_NE(total.error.find("more than 10 bytes"), std::string::npos) << total.error;

  // A header claiming more data than the archive holds is damage, not a short file.
  const std::string truncated = Testing::NewTempSubdir("truncated");
  // The header declares 100000 bytes while only the 3 of "abc" follow.
  Bytes lying = Testing::TarWriter().Entry("a", Testing::TarWriter::Type::File, "abc", "", 100000).Tar();
  EXPECT_FALSE(BundleArchive::Unpack(lying, truncated).ok);
}

}  // namespace

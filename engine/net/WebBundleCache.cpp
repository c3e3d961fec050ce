/*
 * Turns a URL and version into an unpacked folder on disk, downloading only when that folder is
 * not there yet. Fetch takes a lock named after the folder, looks for it again, requests the
 * archive and its checksum file, then hands the bytes to Install on a worker. Install unpacks into
 * a scratch folder beside the target and renames it into place, so the mere existence of the
 * target means a finished bundle. After that, RemoveStale clears the URL's other versions.
 */
#include "engine/net/WebBundleCache.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "engine/async/AsyncLock.h"
#include "engine/async/TaskExceptions.h"
#include "engine/async/WorkerPool.h"
#include "engine/codec/Sha256.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/BundleArchive.h"
#include "engine/net/Http.h"

namespace Engine::Net {

namespace fs = std::filesystem;

namespace {

WebBundleCache::Limits g_Limits;

constexpr std::string_view kIncomingPrefix = ".incoming-";

// The first word of a checksum file ("<hex>" or "<hex>  name"), when it is
// a SHA-256 in hex.
std::optional<std::string> ParseChecksum(const std::string& text) {
  // Leading white space is skipped, and the word ends at the next white space, so the file name
  // that sha256sum appends is ignored.
  std::size_t begin = 0;
  while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  std::size_t end = begin;
  while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
  std::string word = text.substr(begin, end - begin);
  // A SHA-256 is 32 bytes, two hex digits each. The length test also turns away empty text.
  if (word.size() != 64) return std::nullopt;
  for (char& c : word) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // Lower case, because Install compares the digest as a plain string with the output of
    // Sha256::Hex.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return word;
}

// What Install reports back to Fetch, which does the logging. A mismatch leaves ok false and error
// empty; actualHash is filled only when there was a checksum to compare.
struct InstallResult {
  bool ok = false;
  bool checksumMismatch = false;
  std::string error;
  std::string actualHash;
};

std::string RandomSuffix() {
  // One generator per thread, seeded on first use, so workers draw without sharing state.
  static thread_local std::mt19937_64 rng(std::random_device{}());
  return std::to_string(rng());
}

// Drops the other versions of the same URL and scratch folders left by a run
// that died while unpacking.
void RemoveStale(const fs::path& urlFolder, const std::string& keep) {
  // Cleaning up is best effort: the error_code overloads keep a failed listing from throwing, and
  // what could not be deleted stays until a later install for this URL.
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(urlFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == keep) continue;
    std::error_code inner;
    if (name.starts_with(kIncomingPrefix)) {
      auto written = fs::last_write_time(it->path(), inner);
      // The lock in Fetch covers one version only, so another version of the same URL may be
      // unpacking here right now. Only scratch folders untouched for over an hour count as
      // abandoned; one whose time cannot be read is kept.
      if (!inner && now - written > std::chrono::hours(1)) fs::remove_all(it->path(), inner);
      continue;
    }
    // Version folders are named by std::to_string, so only names made wholly of digits go: after
    // installing 3, folder 2 is removed but "notes" stays.
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
      fs::remove_all(it->path(), inner);
  }
}

InstallResult Install(const Bytes& packed, const std::optional<std::string>& expectedHash, const std::string& folder,
                      const WebBundleCache::Limits& limits) {
  InstallResult result;
  // The hash is checked before anything touches the disk, so a refused download leaves no folder
  // behind.
  if (expectedHash) {
    result.actualHash = Sha256::Hex(packed);
    if (result.actualHash != *expectedHash) {
      result.checksumMismatch = true;
      return result;
    }
  }
  const fs::path target(folder);
  const fs::path urlFolder = target.parent_path();
  std::error_code ec;
  fs::create_directories(urlFolder, ec);
  // The scratch folder is a sibling of the target, which lets the rename below move a directory
  // within one parent instead of copying files. Version 3 gives ".incoming-3-" and a random
  // number.
  const fs::path scratch = urlFolder / (std::string(kIncomingPrefix) + target.filename().string() + "-" + RandomSuffix());
  fs::remove_all(scratch, ec);
  // create_directories also returns false when the folder already exists, hence the remove_all
  // before it. A failure to create the parent surfaces here too.
  if (!fs::create_directories(scratch, ec)) {
    result.error = "cannot create " + scratch.string() + ": " + ec.message();
    return result;
  }
  BundleArchive::Limits archiveLimits;
  archiveLimits.maxTotalBytes = limits.maxUnpackedBytes;
  archiveLimits.maxEntryBytes = limits.maxEntryBytes;
  archiveLimits.maxEntries = limits.maxEntries;
  BundleArchive::Result unpacked = BundleArchive::Unpack(packed, scratch.string(), archiveLimits);
  if (!unpacked.ok) {
    fs::remove_all(scratch, ec);
    result.error = unpacked.error;
    return result;
  }
  // The folder appears whole or not at all, so a crash mid-unpack never
  // leaves a half bundle that looks cached.
  fs::rename(scratch, target, ec);
  // A failed rename is still a success when the target is already a directory: another install got
  // there first, and its copy is used.
  if (ec) {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    if (!fs::is_directory(target)) {
      result.error = "cannot move the bundle into " + folder + ": " + ec.message();
      return result;
    }
  }
  RemoveStale(urlFolder, target.filename().string());
  result.ok = true;
  return result;
}

}  // namespace

std::string WebBundleCache::RootFolder() { return Application::PersistentDataPath() + "/BundleCache"; }

// Hashing makes any URL a fixed-length name without slashes. Versions of one URL share a parent
// folder, which RemoveStale relies on.
std::string WebBundleCache::FolderFor(const std::string& url, std::uint32_t version) {
  return RootFolder() + "/" + Sha256::Hex(url) + "/" + std::to_string(version);
}

bool WebBundleCache::IsCached(const std::string& url, std::uint32_t version) {
  std::error_code ec;
  return fs::is_directory(FolderFor(url, version), ec);
}

// Applies to fetches that start afterwards; one already running keeps the copy it took.
void WebBundleCache::SetLimits(const Limits& limits) { g_Limits = limits; }
WebBundleCache::Limits WebBundleCache::GetLimits() { return g_Limits; }

Task<std::optional<std::string>> WebBundleCache::Fetch(const std::string& urlIn, std::uint32_t version,
                                                       const CancellationToken& tokenIn) {
  // Copies: the caller's strings may be gone by the time the coroutine resumes.
  const std::string url = urlIn;
  const CancellationToken token = tokenIn;
  const Limits limits = g_Limits;
  const std::string folder = FolderFor(url, version);

  // Every awaited task is named first: g++ 12 destroys a temporary inside a
  // co_await expression (such as a lambda with captures) twice.
  const std::string lockName = "WebBundleCache:" + folder;
  Task<AsyncLock::Releaser> acquire = AsyncLock::Acquire(lockName, token);
  // Held until the coroutine ends, so the lock spans the download and the install. The cache is
  // checked only after this point; checked earlier, two fetches could both miss and both download.
  AsyncLock::Releaser hold = co_await acquire;
  if (IsCached(url, version)) co_return folder;

  HttpRequest bundleRequest = HttpRequest::Get(url);
  bundleRequest.timeoutSeconds = limits.timeoutSeconds;
  bundleRequest.maxResponseBytes = limits.maxDownloadBytes;
  bundleRequest.cancellation = token;
  HttpRequest checksumRequest = HttpRequest::Get(url + ".sha256");
  checksumRequest.maxResponseBytes = 64 * 1024;
  checksumRequest.cancellation = token;

  // Both tasks are created before either is awaited, and both are awaited before any early return.
  Task<HttpResponse> bundleTask = Http::SendAsync(std::move(bundleRequest));
  Task<HttpResponse> checksumTask = Http::SendAsync(std::move(checksumRequest));
  HttpResponse bundle = co_await bundleTask;
  HttpResponse checksum = co_await checksumTask;
  // Tested before the status, so a canceled download ends as a cancellation and not as a logged
  // failure.
  if (token.IsCancellationRequested()) throw OperationCanceledException();

  if (!bundle.IsSuccess()) {
    Log::Error("WebBundleCache: could not download " + url + " (" + bundle.Describe() + ")");
    co_return std::nullopt;
  }

  std::optional<std::string> expected;
  if (checksum.IsSuccess()) {
    expected = ParseChecksum(checksum.Text());
    if (!expected)
      Log::Warning("WebBundleCache: " + url + ".sha256 holds no SHA-256; the bundle is taken unchecked");
  } else if (checksum.statusCode != 404 && checksum.statusCode != 410) {
    Log::Warning("WebBundleCache: no checksum for " + url + " (" + checksum.Describe() +
                 "); the bundle is taken unchecked");
  }

  // Shared, so copying the lambda copies a pointer and not the whole archive.
  auto packed = std::make_shared<Bytes>(std::move(bundle.body));
  auto install = [packed, expected, folder, limits] { return Install(*packed, expected, folder, limits); };
  Task<InstallResult> installing = RunOnWorker(std::move(install), token);
  InstallResult installed = co_await installing;
  // Comes before the ok test because a mismatch carries no error text. The flag is set only when a
  // checksum was given, so expected holds a value here.
  if (installed.checksumMismatch) {
    Log::Error("WebBundleCache: checksum mismatch for " + url + " (expected " + *expected + ", got " +
               installed.actualHash + "); the bundle was refused");
    co_return std::nullopt;
  }
  if (!installed.ok) {
    Log::Error("WebBundleCache: refused the bundle " + url + ": " + installed.error);
    co_return std::nullopt;
  }
  co_return folder;
}

}  // namespace Engine::Net

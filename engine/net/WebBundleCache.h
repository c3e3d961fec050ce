#pragma once
// Downloaded bundles, kept on disk. A bundle is served as one .tar.gz file;
// it is fetched once per URL and version, unpacked into
//   <persistent data path>/BundleCache/<SHA-256 of the URL>/<version>
// and every later fetch of the same URL and version returns that folder
// without asking the server again.
//
// Integrity: when the server has url + ".sha256" (the hex SHA-256 of the
// packed file, as sha256sum writes it), a download that does not match is
// refused and nothing is cached; without that file the download is taken as
// it is. Unpacking refuses archives with absolute paths, "..", links, special
// files or sizes beyond the caps, so a hostile archive never writes outside
// its folder; a refused archive leaves nothing behind.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Engine::Net {

class WebBundleCache {
public:
  struct Limits {
    std::size_t maxDownloadBytes = 512u * 1024u * 1024u;
    std::uint64_t maxUnpackedBytes = 2ull * 1024u * 1024u * 1024u;
    std::uint64_t maxEntryBytes = 1024ull * 1024u * 1024u;
    std::size_t maxEntries = 100000;
    // Bundles are large: a longer time-out than an ordinary request's.
    double timeoutSeconds = 600.0;
  };

  // The bundle's folder (no trailing '/'), or nothing when the download or
  // unpacking failed (logged). A canceled token cancels the task. Fetches of
  // the same URL and version run one after the other, so the second one finds
  // the first one's folder. Main thread.
  static Task<std::optional<std::string>> Fetch(const std::string& url, std::uint32_t version,
                                                const CancellationToken& token = {});

  // The folder a URL and version are cached in, whether or not it exists.
  static std::string FolderFor(const std::string& url, std::uint32_t version);
  // <persistent data path>/BundleCache
  static std::string RootFolder();

  // Whether the URL and version are cached already (no request is needed).
  static bool IsCached(const std::string& url, std::uint32_t version);

  static void SetLimits(const Limits& limits);
  static Limits GetLimits();
};

}  // namespace Engine::Net

#pragma once
// Unpacking a downloaded bundle (a tar file, usually gzip-compressed) into a
// folder, refusing anything that could write outside it or fill the disk:
// absolute paths, ".." components, symbolic and hard links, devices and
// other special files, and sizes beyond the limits. Uses libarchive.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/codec/Bytes.h"

namespace Engine::Net {

class BundleArchive {
public:
  struct Limits {
    std::uint64_t maxTotalBytes = 2ull * 1024u * 1024u * 1024u;
    std::uint64_t maxEntryBytes = 1024ull * 1024u * 1024u;
    std::size_t maxEntries = 100000;
  };

  struct Result {
    bool ok = false;
    std::string error;  // why the archive was refused
    std::size_t entries = 0;
    std::uint64_t bytes = 0;
  };

  // Unpacks into folder, which must exist. On a refusal the folder may hold
  // part of the archive: callers unpack into a scratch folder and discard it.
  static Result Unpack(ByteView packed, const std::string& folder, const Limits& limits);
  static Result Unpack(ByteView packed, const std::string& folder) { return Unpack(packed, folder, Limits{}); }

  // The entry's path made relative and clean ("./a//b" -> "a/b"), or "" when
  // it is absolute or climbs with "..". "." alone gives ".".
  static std::string SafeRelativePath(const std::string& entryPath);
};

}  // namespace Engine::Net

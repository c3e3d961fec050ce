#pragma once
// Whole-file operations. Failures are thrown as std::filesystem::filesystem_error
// naming the path, and the callers decide what a failure means.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Qzt::FileSystem {

class File {
public:
  static bool Exists(const std::string& path);
  static Engine::Bytes ReadAllBytes(const std::string& path);
  // Creates or replaces the file in place.
  static void WriteAllBytes(const std::string& path, const Engine::Bytes& bytes);
  // Creates or replaces the file through a temporary file in the same folder
  // that is flushed and renamed over it, so a crash or a kill at any moment
  // leaves either the old or the new contents, never a torn file. A path that
  // is a symbolic link is written through to the file it names (the
  // temporary file beside that one), so the link stays; an existing file
  // keeps its permission bits.
  static void WriteAllBytesAtomic(const std::string& path, const Engine::Bytes& bytes);
  // The file a path names once symbolic links in its last component are
  // followed (the path itself when it is no link); the file need not exist.
  static std::string ResolveLinks(const std::string& path);
  // Whether the path is a temporary file of WriteAllBytesAtomic (left behind
  // only when the process died before the rename).
  static bool IsAtomicWriteTemporary(const std::string& path);
  // The file whose atomic write left that temporary (the path without its
  // ".tmp-XXXXXX"); empty when the path is no such temporary.
  static std::string AtomicWriteTarget(const std::string& temporary);
  // UTF-8; a leading byte-order mark is dropped.
  static std::string ReadAllText(const std::string& path);
  // UTF-8 without byte-order mark.
  static void WriteAllText(const std::string& path, std::string_view text);
  static void AppendAllText(const std::string& path, std::string_view text);
  // Both fail when the destination exists.
  static void Move(const std::string& source, const std::string& destination);
  static void Copy(const std::string& source, const std::string& destination);
  // No error when the file is missing.
  static void Delete(const std::string& path);
};

}  // namespace Qzt::FileSystem

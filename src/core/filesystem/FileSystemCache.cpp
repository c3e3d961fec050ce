/*
 * Forwards to File and keeps no copy; writes replace the contents in place, without the
 * temporary-file rename.
 */
#include "core/filesystem/FileSystemCache.h"

#include "core/filesystem/File.h"

namespace Qzt::FileSystem {

Engine::Bytes FileSystemCache::ReadAllBytes(const std::string& path) { return File::ReadAllBytes(path); }

void FileSystemCache::WriteAllBytes(const std::string& path, const Engine::Bytes& bytes) {
  File::WriteAllBytes(path, bytes);
}

}  // namespace Qzt::FileSystem

/*
 * Wraps std::filesystem for directory work, with both listings sharing one helper that differs
 * only in the kind of entry kept.
 */
#include "core/filesystem/Directory.h"

#include <algorithm>
#include <filesystem>

#include "core/filesystem/Path.h"

namespace fs = std::filesystem;

namespace Qzt::FileSystem {

namespace {

// A path that cannot be opened throws from the iterator, but an entry whose type cannot be read
// counts as neither kind and is left out. The type tests follow symbolic links, so a link to a
// folder lists as a folder.
std::vector<std::string> List(const std::string& path, bool directories) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path))) {
    std::error_code ec;
    bool isDirectory = entry.is_directory(ec);
    bool isFile = entry.is_regular_file(ec);
    if (directories ? isDirectory : isFile) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const std::string& name : names) paths.push_back(Path::Combine(path, name));
  return paths;
}

}  // namespace

bool Directory::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::path(path), ec);
}

void Directory::CreateDirectory(const std::string& path) { fs::create_directories(fs::path(path)); }

std::vector<std::string> Directory::GetDirectories(const std::string& path) { return List(path, true); }

std::vector<std::string> Directory::GetFiles(const std::string& path) { return List(path, false); }

void Directory::Delete(const std::string& path) { Delete(path, false); }

void Directory::Delete(const std::string& path, bool recursive) {
  // std::filesystem::remove reports no error for a missing path and would also remove a plain
  // file; this check turns both cases into an error.
  if (!Exists(path)) {
    throw fs::filesystem_error("cannot delete directory", fs::path(path),
                               std::make_error_code(std::errc::no_such_file_or_directory));
  }
  if (recursive) {
    fs::remove_all(fs::path(path));
  } else {
    fs::remove(fs::path(path));
  }
}

}  // namespace Qzt::FileSystem

#pragma once
// Directory operations. Listings are sorted by name so callers see the same
// order on every run and file system. Failures are thrown as
// std::filesystem::filesystem_error naming the path.

#include <string>
#include <vector>

namespace Qzt::FileSystem {

class Directory {
public:
  static bool Exists(const std::string& path);
  // Creates every missing parent too; no error when it exists.
  static void CreateDirectory(const std::string& path);
  // The given path joined with each name.
  static std::vector<std::string> GetDirectories(const std::string& path);
  static std::vector<std::string> GetFiles(const std::string& path);
  // Fails unless the directory is empty.
  static void Delete(const std::string& path);
  static void Delete(const std::string& path, bool recursive);
};

}  // namespace Qzt::FileSystem

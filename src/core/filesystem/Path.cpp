/*
 * Joins path parts as plain text, without touching the file system or resolving dot segments.
 */
#include "core/filesystem/Path.h"

#include <algorithm>

namespace Qzt::FileSystem {

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }
bool IsRooted(std::string_view part) {
  if (part.empty()) return false;
  if (IsSeparator(part[0])) return true;
  // A drive-qualified path ("C:...") is rooted too, as on the platforms that have drives.
  return part.size() >= 2 && part[1] == ':' &&
         ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}
}  // namespace

std::string Path::Combine(std::string_view path, std::initializer_list<std::string_view> parts) {
  std::string result(path);
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    // A rooted part discards everything before it: "data", "/x", "y" gives "/x/y". The empty test
    // also protects the back() call below.
    if (IsRooted(part) || result.empty()) {
      result.assign(part);
      continue;
    }
    if (!IsSeparator(result.back())) result.push_back('/');
    result.append(part);
  }
  // Done last, so backslashes in the starting path are converted too.
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

}  // namespace Qzt::FileSystem

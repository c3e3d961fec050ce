#include "engine/core/FileTarget.h"

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace Engine {

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

}  // namespace

std::string FileTarget::ResolveLinks(const std::string& given, std::error_code& error) {
  constexpr int kMaxLinks = 40;  // the kernel's own limit
  error.clear();
  fs::path path(given);
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path.string();
    fs::path target = fs::read_symlink(path, ec);
    if (ec) {
      error = ec;
      return {};
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return {};
}

bool FileTarget::IsSomethingElse(const std::string& path, std::string* kind) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return false;
  if (kind) *kind = KindOf(st.st_mode);
  return true;
}

std::string FileTarget::WhyNotWritable(const std::string& path) {
  std::string kind;
  if (!IsSomethingElse(path, &kind)) return {};
  return path + " is not a regular file (" + kind + "); nothing is written there";
}

}  // namespace Engine

#pragma once
// Things that are not regular files, made where a test puts a file: a FIFO,
// a device node (the null device's numbers, made in the test's own folder)
// and a listening-less Unix socket.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace SpecialFiles {

enum class Kind { Fifo, Device, Socket };

inline const char* Name(Kind kind) {
  switch (kind) {
    case Kind::Fifo: return "a FIFO";
    case Kind::Device: return "a device";
    case Kind::Socket: return "a socket";
  }
  return "";
}

// Empty when made; else why not (a device node needs the right to make one).
inline std::string Make(Kind kind, const std::string& path) {
  switch (kind) {
    case Kind::Fifo:
      if (::mkfifo(path.c_str(), 0644) != 0) return std::string("mkfifo: ") + std::strerror(errno);
      return {};
    case Kind::Device:
      if (::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0)
        return std::string("mknod (needs root): ") + std::strerror(errno);
      return {};
    case Kind::Socket: {
      // A socket's path is short: bound by its name inside its folder.
      const std::filesystem::path where(path);
      const std::filesystem::path before = std::filesystem::current_path();
      std::filesystem::current_path(where.parent_path());
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::string name = where.filename().string();
      std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const int bound = fd < 0 ? -1 : ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      const int err = errno;
      if (fd >= 0) ::close(fd);
      std::filesystem::current_path(before);
      if (bound != 0) return std::string("socket: ") + std::strerror(err);
      return {};
    }
  }
  return "no such kind";
}

// Whether the path itself (no link followed) is still that kind of thing.
inline bool Is(Kind kind, const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  switch (kind) {
    case Kind::Fifo: return S_ISFIFO(st.st_mode);
    case Kind::Device: return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
    case Kind::Socket: return S_ISSOCK(st.st_mode);
  }
  return false;
}

}  // namespace SpecialFiles

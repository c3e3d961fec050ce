#include "core/filesystem/File.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/FileTarget.h"

namespace fs = std::filesystem;

namespace Qzt::FileSystem {

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int err = errno) {
  throw fs::filesystem_error(what, fs::path(path), std::error_code(err, std::generic_category()));
}

// Closes on every path out, including throws.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const std::string& path) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write file", path);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// A folder, a device node, a FIFO or a socket where a file belongs is left
// as it is, never replaced or written into.
void RefuseSomethingElse(const std::string& path) {
  std::string kind;
  if (Engine::FileTarget::IsSomethingElse(path, &kind))
    Fail(("cannot write over something that is not a regular file (" + kind + ")").c_str(), path, ENOTSUP);
}

void WriteWithFlags(const std::string& path, const void* data, std::size_t size, int flags) {
  RefuseSomethingElse(path);
  Fd f;
  // Not blocking: a FIFO put there after the check opens (or fails) at once
  // instead of waiting for a reader, and is then refused.
  f.fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (f.fd < 0) Fail("cannot open file for writing", path);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) Fail("cannot open file for writing", path);
  if (!S_ISREG(st.st_mode)) Fail("cannot write over something that is not a regular file", path, ENOTSUP);
  WriteFully(f.fd, static_cast<const std::uint8_t*>(data), size, path);
  int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) Fail("cannot close file", path);
}

std::string ParentOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

bool File::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Engine::Bytes File::ReadAllBytes(const std::string& path) {
  Fd f;
  // Not blocking: a FIFO opens at once (and is refused below) instead of
  // waiting for a writer.
  f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (f.fd < 0) Fail("cannot open file", path);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) Fail("cannot read file", path);
  if (S_ISDIR(st.st_mode)) Fail("cannot read file", path, EISDIR);
  // A device or a FIFO may never end, or hang.
  if (!S_ISREG(st.st_mode)) Fail("cannot read something that is not a regular file", path, ENOTSUP);
  Engine::Bytes bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read file", path);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

void File::WriteAllBytes(const std::string& path, const Engine::Bytes& bytes) {
  WriteWithFlags(path, bytes.data(), bytes.size(), O_TRUNC);
}

void File::WriteAllBytesAtomic(const std::string& given, const Engine::Bytes& bytes) {
  // Renaming over a link would replace the link itself, and a store the
  // player keeps elsewhere would silently stop being updated.
  const std::string path = ResolveLinks(given);
  RefuseSomethingElse(path);
  std::string folder = ParentOf(path);
  std::string tmpl = path + ".tmp-XXXXXX";
  mode_t mode = 0644;
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) mode = existing.st_mode & 07777;
  Fd f;
  f.fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (f.fd < 0) Fail("cannot create temporary file", tmpl);
  const std::string& tmp = tmpl;
  try {
    if (::fchmod(f.fd, mode) != 0) Fail("cannot set file mode", tmp);
    WriteFully(f.fd, bytes.data(), bytes.size(), tmp);
    if (::fsync(f.fd) != 0) Fail("cannot flush file", tmp);
    int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0) Fail("cannot close file", tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) Fail("cannot replace file", path);
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
  // Make the rename itself durable; a failure here leaves a complete file
  // either way, so it is not reported.
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
}

std::string File::ResolveLinks(const std::string& given) {
  std::error_code ec;
  std::string path = Engine::FileTarget::ResolveLinks(given, ec);
  if (ec) Fail("cannot follow the symbolic link", given, ec.value());
  return path;
}

bool File::IsAtomicWriteTemporary(const std::string& path) {
  constexpr std::string_view marker = ".tmp-";
  constexpr std::size_t suffix = 6;  // mkostemp's XXXXXX
  if (path.size() < marker.size() + suffix + 1) return false;
  if (path.compare(path.size() - suffix - marker.size(), marker.size(), marker) != 0) return false;
  for (std::size_t i = path.size() - suffix; i < path.size(); ++i) {
    char c = path[i];
    bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

std::string File::AtomicWriteTarget(const std::string& temporary) {
  if (!IsAtomicWriteTemporary(temporary)) return {};
  return temporary.substr(0, temporary.size() - std::string_view(".tmp-XXXXXX").size());
}

std::string File::ReadAllText(const std::string& path) {
  Engine::Bytes bytes = ReadAllBytes(path);
  std::size_t start = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

void File::WriteAllText(const std::string& path, std::string_view text) {
  WriteWithFlags(path, text.data(), text.size(), O_TRUNC);
}

void File::AppendAllText(const std::string& path, std::string_view text) {
  WriteWithFlags(path, text.data(), text.size(), O_APPEND);
}

void File::Move(const std::string& source, const std::string& destination) {
  // renameat2 with RENAME_NOREPLACE refuses an existing destination without a
  // window between the check and the rename.
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) {
    throw fs::filesystem_error("cannot move file", fs::path(source), fs::path(destination),
                               std::error_code(errno, std::generic_category()));
  }
  // File systems without RENAME_NOREPLACE.
  if (fs::exists(fs::path(destination))) {
    throw fs::filesystem_error("cannot move file", fs::path(source), fs::path(destination),
                               std::make_error_code(std::errc::file_exists));
  }
  if (::rename(source.c_str(), destination.c_str()) != 0) {
    throw fs::filesystem_error("cannot move file", fs::path(source), fs::path(destination),
                               std::error_code(errno, std::generic_category()));
  }
}

void File::Copy(const std::string& source, const std::string& destination) {
  fs::copy_file(fs::path(source), fs::path(destination), fs::copy_options::none);
}

void File::Delete(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot delete file", path);
}

}  // namespace Qzt::FileSystem

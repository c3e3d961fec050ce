/*
 * Keeps each key's value as text in a file of its own, named by the key's Base64 form. Typed
 * setters turn the value into text, and WriteText scrambles it and replaces the file atomically.
 * Typed getters go through Read, which loads the text with ReadText, converts it, and on a failure
 * deletes the entry and returns the fallback. Nothing is cached, so every call goes to the disk.
 * ReadRegularFile and WriteFileAtomically work on raw bytes and know nothing of keys or
 * scrambling.
 */
#include "orbix/core/LocalDataStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/codec/Base64.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "orbix/core/ByteScrambler.h"

namespace Orbix::Crypto {

namespace {

namespace fs = std::filesystem;

// 64 MiB, applied both to the size reported on opening and to the bytes actually read.
constexpr std::size_t kMaxFileSize = 64u << 20;

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    // Folds ASCII letters only, so the result does not depend on the locale.
    const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    const char d = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (c != d) return false;
  }
  return true;
}

// A number in the invariant form, blanks around it and a leading "+" allowed.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
  std::string trimmed = Trim(text);
  // from_chars accepts neither leading blanks nor a plus sign, so both are removed first: " +12 "
  // becomes "12".
  if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
  if (trimmed.empty() || trimmed[0] == '+') return false;
  const char* end = trimmed.data() + trimmed.size();
  const auto result = std::from_chars(trimmed.data(), end, value);
  // The whole text must be used up. "12abc" stops after the 2 and is refused, as is "1.5" read as
  // an int; a value out of range fails through ec.
  return result.ec == std::errc() && result.ptr == end;
}

void LogRefusedKey(const std::string& key) {
  Engine::Log::Error("LocalDataStore: Key [" + key + "] cannot name a file (its Base64 form holds \"/\"). Refused");
}

std::system_error SystemError(const std::string& what, const std::string& path) {
  // Reads errno, so it has to be called before any cleanup that could change it.
  return std::system_error(errno, std::generic_category(), what + " " + path);
}

}  // namespace

LocalDataStore::LocalDataStore(std::shared_ptr<IEncryptionKeyProvider> encryptionKeyProvider, std::string root)
    : m_EncryptionKeyProvider(std::move(encryptionKeyProvider)) {
  if (root.empty()) root = Engine::Application::PersistentDataPath();
  m_Path = (fs::path(root) / m_DataDirectory).string();
  try {
    EnsureDirectory();
    RemoveStrayTemporaries();
  } catch (const std::exception& e) {
    // The store still answers reads (with fallbacks); writes will report it.
    Engine::Log::Error(std::string("LocalDataStore: Cannot create the data directory: ") + e.what());
  }
}

void LocalDataStore::EnsureDirectory() const {
  std::error_code error;
  // symlink_status looks at the path itself, so a symbolic link does not count as a directory
  // here.
  if (fs::is_directory(fs::symlink_status(m_Path, error))) return;
  fs::create_directories(fs::path(m_Path).parent_path(), error);
  // Mode 0700 gives access to the owner alone. EEXIST is accepted because the folder may have been
  // made since the check above.
  if (::mkdir(m_Path.c_str(), 0700) != 0 && errno != EEXIST) throw SystemError("cannot create", m_Path);
}

void LocalDataStore::RemoveStrayTemporaries() const {
  // Left by a write that was cut short (the process was killed).
  std::error_code error;
  for (fs::directory_iterator it(m_Path, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Matches the names WriteFileAtomically builds, such as ".a2V5.tmp-4242-0". Base64 has no dot,
    // so no stored entry fits.
    if (name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string::npos &&
        fs::is_regular_file(it->symlink_status(error)))
      fs::remove(it->path(), error);
  }
}

std::optional<std::string> LocalDataStore::FileNameOf(const std::string& key) {
  std::string name = Engine::Base64::EncodeText(key);
  if (name.find('/') != std::string::npos) return std::nullopt;
  return name;
}

std::optional<std::string> LocalDataStore::FilePathOf(const std::string& key) const {
  std::optional<std::string> name = FileNameOf(key);
  if (!name) return std::nullopt;
  return (fs::path(m_Path) / *name).string();
}

// The result of unlink is not looked at, so deleting an absent key passes silently.
void LocalDataStore::DeleteKey(const std::string& key) {
  std::optional<std::string> path = FilePathOf(key);
  if (!path) {
    LogRefusedKey(key);
    return;
  }
  ::unlink(path->c_str());
}

bool LocalDataStore::HasKey(const std::string& key) {
  std::optional<std::string> path = FilePathOf(key);
  bool result = false;
  if (path) {
    struct stat info {};
    // True says only that the name exists. An entry holding an empty text counts, although
    // ReadText returns nothing for it, and lstat reports a symbolic link itself and not its
    // target.
    result = ::lstat(path->c_str(), &info) == 0;
  } else {
    LogRefusedKey(key);
  }
  Engine::Log::Info("LocalDataStore: HasKey [" + key + "] [" + (result ? "True" : "False") + "]");
  return result;
}

void LocalDataStore::DeleteAll() {
  Engine::Log::Info("LocalDataStore: DeleteAll");
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(m_Path, error))) {
    Engine::Log::Warning("LocalDataStore: DeleteAll: Data directory not found [" + m_Path + "]");
    return;
  }
  // Removes every entry that is not a directory, whether or not the store wrote it. One failed
  // status or removal does not end the walk, since increment sets error anew before the condition
  // tests it.
  for (fs::directory_iterator it(m_Path, error), end; !error && it != end; it.increment(error)) {
    const fs::file_status status = it->symlink_status(error);
    if (error || fs::is_directory(status)) continue;
    fs::remove(it->path(), error);
  }
}

// ---------------------------------------------------------------------------
// Value texts

std::string LocalDataStore::FloatText(float value) {
  char buffer[64];
  // Gives the shortest text that parses back to the same float, with a point in any locale: 0.1f
  // becomes "0.1".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Accepts the two words in any case with blanks around them; "1" is refused and leaves value
// untouched.
bool LocalDataStore::ParseBool(const std::string& text, bool& value) {
  const std::string trimmed = Trim(text);
  if (EqualsIgnoringCase(trimmed, "true")) {
    value = true;
    return true;
  }
  if (EqualsIgnoringCase(trimmed, "false")) {
    value = false;
    return true;
  }
  return false;
}

bool LocalDataStore::ParseFloat(const std::string& text, float& value) { return ParseNumber(text, value); }

bool LocalDataStore::ParseInt(const std::string& text, int& value) { return ParseNumber(text, value); }

// ---------------------------------------------------------------------------
// Files

void LocalDataStore::WriteFileAtomically(const std::string& path, Engine::ByteView bytes) {
  // Together with the process id, this gives simultaneous writers of the same path different
  // temporary names.
  static std::atomic<unsigned> counter{0};
  const fs::path target(path);
  // A leading dot keeps the temporary name apart from every Base64 name.
  const std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".tmp-" +
                                                         std::to_string(::getpid()) + "-" +
                                                         std::to_string(counter.fetch_add(1))))
                                    .string();
  // O_EXCL makes an existing file of that name an error instead of overwriting it, and mode 0600
  // limits the new one to its owner.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw SystemError("cannot create", temporary);
  std::size_t written = 0;
  while (written < bytes.size()) {
    // A write may take only part of the data. If 4096 of 10000 bytes go out, the next round starts
    // at offset 4096 and asks for 5904.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Built before close and unlink, either of which could overwrite errno.
      const std::system_error error = SystemError("cannot write", temporary);
      ::close(fd);
      ::unlink(temporary.c_str());
      throw error;
    }
    written += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a power loss could leave the final name on
  // incomplete content. close is checked because some file systems report a write error only
  // there.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::system_error error = SystemError("cannot write", temporary);
    ::unlink(temporary.c_str());
    throw error;
  }
  // Both names lie in the same folder, so the rename replaces the target in one step: a reader
  // finds the old content or the new, never a mixture.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::system_error error = SystemError("cannot replace", path);
    ::unlink(temporary.c_str());
    throw error;
  }
}

std::optional<Engine::Bytes> LocalDataStore::ReadRegularFile(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer; with it the open returns and
  // the type check below refuses the pipe. O_NOFOLLOW turns a symbolic link into ELOOP.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    // Only a missing file counts as absent. Other failures throw, so callers can tell the two
    // apart.
    if (errno == ENOENT) return std::nullopt;
    throw SystemError(errno == ELOOP ? "a symbolic link, not followed:" : "cannot open", path);
  }
  struct stat info {};
  // Checked on the open descriptor and not the path, so the file examined is the one that gets
  // read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
    ::close(fd);
    throw std::runtime_error("not a regular file of a readable size: " + path);
  }
  Engine::Bytes bytes;
  unsigned char buffer[4096];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::system_error error = SystemError("cannot read", path);
      ::close(fd);
      throw error;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
    // The file may grow after fstat, so the limit is checked again as the bytes arrive.
    if (bytes.size() > kMaxFileSize) {
      ::close(fd);
      throw std::runtime_error("file grew past a readable size: " + path);
    }
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> LocalDataStore::ReadText(const std::string& key) {
  std::optional<std::string> path = FilePathOf(key);
  if (!path) {
    LogRefusedKey(key);
    return std::nullopt;
  }
  std::optional<Engine::Bytes> bytes = ReadRegularFile(*path);
  if (!bytes) return std::nullopt;
  std::string text = ByteScrambler::Unscramble(*bytes);
  // An empty text counts as absent: after SetString with "", GetString returns its fallback.
  if (text.empty()) return std::nullopt;
  return text;
}

void LocalDataStore::WriteText(const std::string& key, const std::string& text) {
  std::optional<std::string> path = FilePathOf(key);
  if (!path) {
    LogRefusedKey(key);
    // A read of such a key just finds nothing, but a write has to throw, or the caller would take
    // the value as stored.
    throw std::invalid_argument("LocalDataStore: key [" + key + "] cannot name a file");
  }
  // Repeated for each write, because the constructor may have failed to make the folder or it may
  // have been removed since.
  EnsureDirectory();
  WriteFileAtomically(*path, ByteScrambler::Scramble(text, kLoops));
}

// ---------------------------------------------------------------------------
// Typed reads and writes

template <class T, class Convert>
T LocalDataStore::Read(const char* op, const std::string& key, const T& fallback, const std::string& fallbackText,
                       Convert convert) {
  try {
    std::optional<std::string> text = ReadText(key);
    // An absent key is an ordinary case: no warning and no deletion.
    if (!text) return fallback;
    // Runs inside the try, so text of the wrong type is treated like a damaged file. Calling
    // GetInt on an entry that holds "True" deletes that entry.
    return convert(*text);
  } catch (const std::exception& e) {
    // Only GetInt logs the reason itself; the other getters leave just the general warning below.
    if (std::strcmp(op, "GetInt") == 0) Engine::Log::Error(std::string("LocalDataStore: GetInt: ") + e.what());
  } catch (...) {
  }
  Engine::Log::Warning(std::string("LocalDataStore: ") + op + ": Error trying to get key [" + key +
                       "]. Deleting file (if possible) and returning fallback [" + fallbackText + "]");
  std::optional<std::string> path = FilePathOf(key);
  if (path) ::unlink(path->c_str());
  return fallback;
}

bool LocalDataStore::GetBool(const std::string& key, bool fallback) {
  // The fallback's text serves the warning alone; the value returned is the fallback itself.
  return Read("GetBool", key, fallback, fallback ? "True" : "False", [&](const std::string& text) {
    bool value = false;
    if (!ParseBool(text, value)) throw std::invalid_argument("not a boolean: " + text);
    return value;
  });
}

float LocalDataStore::GetFloat(const std::string& key, float fallback) {
  return Read("GetFloat", key, fallback, FloatText(fallback), [&](const std::string& text) {
    float value = 0;
    if (!ParseFloat(text, value)) throw std::invalid_argument("not a number: " + text);
    return value;
  });
}

int LocalDataStore::GetInt(const std::string& key, int fallback) {
  return Read("GetInt", key, fallback, std::to_string(fallback), [&](const std::string& text) {
    int value = 0;
    if (!ParseInt(text, value)) throw std::invalid_argument("not an integer: " + text);
    return value;
  });
}

std::string LocalDataStore::GetString(const std::string& key, const std::string& fallback) {
  // Any text converts, so only a failed read or a damaged file can cost the entry here.
  return Read("GetString", key, fallback, fallback, [](const std::string& text) { return text; });
}

// Written capitalised; ParseBool ignores case when reading it back.
void LocalDataStore::SetBool(const std::string& key, bool value) { WriteText(key, value ? "True" : "False"); }
void LocalDataStore::SetFloat(const std::string& key, float value) { WriteText(key, FloatText(value)); }
void LocalDataStore::SetInt(const std::string& key, int value) { WriteText(key, std::to_string(value)); }
void LocalDataStore::SetString(const std::string& key, const std::string& value) { WriteText(key, value); }

}  // namespace Orbix::Crypto

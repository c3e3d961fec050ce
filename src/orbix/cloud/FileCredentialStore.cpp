#include "orbix/cloud/FileCredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Archive.h"

namespace Qzt::Hub {

namespace {

std::string Why() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::string folder) : m_Folder(std::move(folder)) {
  while (m_Folder.size() > 1 && m_Folder.back() == '/') m_Folder.pop_back();
}

std::optional<std::map<std::string, std::string>> FileCredentialStore::Parse(std::string_view text) {
  try {
    const Engine::Json::Value v = Engine::Json::Parse(text);
    if (!v.is_object()) return std::nullopt;
    std::map<std::string, std::string> entries;
    for (const auto& [key, value] : v.items()) {
      if (!value.is_string()) return std::nullopt;
      entries[key] = value.get<std::string>();
    }
    return entries;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool FileCredentialStore::PrepareFolder() {
  struct stat st {};
  if (::lstat(m_Folder.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      Engine::Log::Error("Credentials: cannot look at the folder " + m_Folder + ": " + Why());
      return false;
    }
    // The parents with the usual modes, the folder itself private.
    for (std::size_t slash = m_Folder.find('/', 1); slash != std::string::npos; slash = m_Folder.find('/', slash + 1))
      ::mkdir(m_Folder.substr(0, slash).c_str(), 0755);
    if (::mkdir(m_Folder.c_str(), 0700) != 0 && errno != EEXIST) {
      Engine::Log::Error("Credentials: cannot make the folder " + m_Folder + ": " + Why());
      return false;
    }
    if (::lstat(m_Folder.c_str(), &st) != 0) return false;
  }
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
    Engine::Log::Error("Credentials: " + m_Folder + " is not a folder of its own (a symbolic link?): refused");
    return false;
  }
  if ((st.st_mode & 0777) != 0700 && ::chmod(m_Folder.c_str(), 0700) != 0) {
    Engine::Log::Error("Credentials: cannot make the folder " + m_Folder + " private: " + Why());
    return false;
  }
  return true;
}

std::optional<std::map<std::string, std::string>> FileCredentialStore::Load() {
  if (!PrepareFolder()) return std::nullopt;
  const std::string path = FilePath();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::map<std::string, std::string>{};
    Engine::Log::Error("Credentials: cannot read " + path + (errno == ELOOP ? ": it is a symbolic link, refused" : ": " + Why()));
    return std::nullopt;
  }
  struct stat st {};
  std::string text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR);)
      if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
  } else {
    ::close(fd);
    Engine::Log::Error("Credentials: " + path + " is not a plain file: refused");
    return std::nullopt;
  }
  ::close(fd);
  if (text.empty()) return std::map<std::string, std::string>{};
  auto entries = Parse(text);
  if (!entries) {
    Engine::Log::Warning("Credentials: " + path + " is damaged; it reads as empty and the next write replaces it");
    return std::map<std::string, std::string>{};
  }
  return entries;
}

bool FileCredentialStore::Save(const std::map<std::string, std::string>& entries) {
  if (!PrepareFolder()) return false;
  Engine::Json::Value v = Engine::Json::Value::object();
  for (const auto& [k, s] : entries) v[k] = s;
  const std::string text = Engine::Json::Dump(v);
  const std::string path = FilePath();
  std::random_device random;
  const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    Engine::Log::Error("Credentials: cannot write " + temp + ": " + Why());
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
  ::close(fd);
  struct stat st {};
  if (written && ::lstat(path.c_str(), &st) == 0 && (S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode))) {
    ::unlink(temp.c_str());
    Engine::Log::Error("Credentials: " + path + " is a symbolic link or no plain file: refused");
    return false;
  }
  if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
    Engine::Log::Error("Credentials: cannot replace " + path + ": " + Why());
    ::unlink(temp.c_str());
    return false;
  }
  if (const int dir = ::open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::string> FileCredentialStore::Get(const std::string& name) {
  auto entries = Load();
  if (!entries) return std::nullopt;
  auto it = entries->find(name);
  return it == entries->end() ? std::nullopt : std::optional<std::string>(it->second);
}

bool FileCredentialStore::Set(const std::string& name, const std::string& secret) {
  auto entries = Load();
  if (!entries) return false;
  (*entries)[name] = secret;
  return Save(*entries);
}

bool FileCredentialStore::Delete(const std::string& name) {
  auto entries = Load();
  if (!entries) return false;
  if (entries->erase(name) == 0) return true;
  return Save(*entries);
}

}  // namespace Qzt::Hub

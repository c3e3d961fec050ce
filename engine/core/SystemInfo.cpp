/*
 * Answers questions about the device and the process from the operating system and one small file.
 * The device id is looked for in a process-wide cache, then in the file, and is drawn at random
 * when neither has a usable one; the result is cached, so the disk is not consulted again until
 * ResetForTests empties the cache. The host name and memory figures are read afresh on every call.
 */
#include "engine/core/SystemInfo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/FileTarget.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr std::size_t kIdLength = 32;

std::optional<std::string>& CachedId() {
  static std::optional<std::string> s_Id;
  return s_Id;
}

bool IsWellFormed(const std::string& id) {
  return id.size() == kIdLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewId() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id(kIdLength, '0');
  for (char& c : id) c = "0123456789abcdef"[digit(device)];
  return id;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
  if (CachedId()) return *CachedId();
  const std::filesystem::path file = std::filesystem::path(Application::PersistentDataPath()) / "device_id";
  std::string id;
  // Something other than a file there is neither read (a FIFO would wait
  // for a writer) nor replaced.
  if (const std::string why = FileTarget::WhyNotWritable(file.string()); !why.empty()) {
    Log::Warning("SystemInfo: the device id is not kept: " + why + "; a new one lasts for this run");
    CachedId() = NewId();
    return *CachedId();
  }
  if (std::ifstream in{file}; in) std::getline(in, id);
  // A missing, unreadable or empty file leaves id empty, which fails this check just as a damaged
  // id does.
  if (!IsWellFormed(id)) {
    id = NewId();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out{file, std::ios::trunc};
    out << id << '\n';
    // Pushes the buffered text out now, so that a failed write shows in the stream state tested
    // next.
    out.flush();
    if (!out) Log::Warning("SystemInfo: could not keep the device id in " + file.string() + "; it lasts for this run");
  }
  CachedId() = id;
  return id;
}

void SystemInfo::ResetForTests() { CachedId().reset(); }

std::string SystemInfo::machineName() {
  // The last byte is never offered to gethostname, so even a name that fills the rest stays
  // terminated.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

SystemInfo::ResidentMemory SystemInfo::residentMemory() {
  ResidentMemory m;
  std::ifstream status("/proc/self/status");
  std::string line;
  // Lines such as "VmRSS:\t  123456 kB".
  const auto kilobytes = [](const std::string& text) -> std::int64_t {
    const std::size_t digits = text.find_first_of("0123456789");
    if (digits == std::string::npos) return 0;
    try {
      // stoll stops at the space before "kB": 123456 gives 126418944 bytes.
      return std::stoll(text.substr(digits)) * 1024;
    } catch (const std::exception&) {
      return 0;
    }
  };
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) m.currentBytes = kilobytes(line);
    if (line.rfind("VmHWM:", 0) == 0) m.peakBytes = kilobytes(line);
  }
  return m;
}

}  // namespace Engine

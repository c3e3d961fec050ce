#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/codec/Base64.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Application.h"
#include "engine/core/FileTarget.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

// File format: one JSON object, keys sorted, each value tagged with its type
// so a float 1 and an int 1 stay apart:
//   {"volume":{"t":"f","v":0.5},"runs":{"t":"i","v":3},"name":{"t":"s","v":"Ada"}}
// Floats are written as the exact double of the float (non-finite ones as the
// strings "NaN", "Infinity", "-Infinity"); a string that is not valid UTF-8
// is kept byte for byte as {"t":"s","b64":"..."}.

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
  std::mutex mutex;
  std::string path;  // empty until set or first needed
  bool loaded = false;
  bool dirty = false;
  std::map<std::string, Value, std::less<>> values;
};

PrefsState& State() {
  static PrefsState* state = new PrefsState();
  return *state;
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

nlohmann::json EntryToJson(const Value& value) {
  nlohmann::json entry = nlohmann::json::object();
  if (const int* i = std::get_if<int>(&value)) {
    entry["t"] = "i";
    entry["v"] = *i;
  } else if (const float* f = std::get_if<float>(&value)) {
    entry["t"] = "f";
    if (std::isnan(*f))
      entry["v"] = "NaN";
    else if (std::isinf(*f))
      entry["v"] = *f > 0 ? "Infinity" : "-Infinity";
    else
      entry["v"] = static_cast<double>(*f);
  } else {
    const std::string& s = std::get<std::string>(value);
    entry["t"] = "s";
    if (IsValidUtf8(s))
      entry["v"] = s;
    else
      entry["b64"] = Base64::EncodeText(s);
  }
  return entry;
}

// Returns false (with the reason) when the entry is not one we wrote.
bool EntryFromJson(const nlohmann::json& entry, Value& out, std::string& why) {
  if (!entry.is_object()) {
    why = "not an object";
    return false;
  }
  auto t = entry.find("t");
  if (t == entry.end() || !t->is_string()) {
    why = "no type";
    return false;
  }
  const std::string& type = t->get_ref<const std::string&>();
  auto v = entry.find("v");
  if (type == "i") {
    if (v == entry.end() || !v->is_number_integer()) {
      why = "integer value expected";
      return false;
    }
    if (v->is_number_unsigned()) {
      if (v->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        why = "integer out of range";
        return false;
      }
      out = static_cast<int>(v->get<std::uint64_t>());
      return true;
    }
    std::int64_t n = v->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      why = "integer out of range";
      return false;
    }
    out = static_cast<int>(n);
    return true;
  }
  if (type == "f") {
    if (v != entry.end() && v->is_number()) {
      double d = v->get<double>();
      if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        why = "float out of range";
        return false;
      }
      out = static_cast<float>(d);
      return true;
    }
    if (v != entry.end() && v->is_string()) {
      const std::string& s = v->get_ref<const std::string&>();
      if (s == "NaN") out = std::numeric_limits<float>::quiet_NaN();
      else if (s == "Infinity") out = std::numeric_limits<float>::infinity();
      else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
      else {
        why = "float value expected";
        return false;
      }
      return true;
    }
    why = "float value expected";
    return false;
  }
  if (type == "s") {
    if (v != entry.end() && v->is_string()) {
      out = v->get<std::string>();
      return true;
    }
    auto b = entry.find("b64");
    if (b != entry.end() && b->is_string()) {
      if (auto bytes = Base64::Decode(b->get_ref<const std::string&>())) {
        out = ToString(*bytes);
        return true;
      }
    }
    why = "string value expected";
    return false;
  }
  why = "unknown type '" + type + "'";
  return false;
}

// The names of the float entries whose number, as written in the file, is
// not zero but reads as zero (below the smallest double or float, such as
// 1e-400): the JSON reader makes them 0 before the entry is looked at.
class UnderflowingFloats : public nlohmann::json_sax<nlohmann::json> {
public:
  std::set<std::string, std::less<>> names;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t value, const string_t& text) override {
    if (m_Depth == 2 && m_Key == "v" && static_cast<float>(value) == 0.0f && !WritesZero(text)) names.insert(m_Entry);
    return true;
  }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    ++m_Depth;
    return true;
  }
  bool key(string_t& key) override {
    if (m_Depth == 1) m_Entry = key;
    m_Key = key;
    return true;
  }
  bool end_object() override {
    --m_Depth;
    return true;
  }
  bool start_array(std::size_t) override {
    ++m_Depth;
    return true;
  }
  bool end_array() override {
    --m_Depth;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
  // Only zeros in the mantissa (before any exponent).
  static bool WritesZero(const std::string& text) {
    for (const char c : text) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') return false;
    }
    return true;
  }

  int m_Depth = 0;
  std::string m_Entry;
  std::string m_Key;
};

std::string DefaultPath() { return (fs::path(Application::PersistentDataPath()) / "prefs.json").string(); }

// Keeps the bytes of a file we could not (fully) read, so nothing the player
// had is destroyed by the next Save.
void PreserveDamaged(const std::string& path, bool move) {
  const std::string aside = path + ".corrupt";
  std::error_code ec;
  if (move)
    fs::rename(path, aside, ec);
  else
    fs::copy_file(path, aside, fs::copy_options::overwrite_existing, ec);
  if (ec) Log::Error("Prefs: could not keep the damaged file as " + aside + ": " + ec.message());
}

void LoadLocked(PrefsState& s) {
  s.values.clear();
  s.dirty = false;
  s.loaded = true;
  if (s.path.empty()) s.path = DefaultPath();
  // Opening a FIFO would wait for a writer, and a device may never end.
  if (const std::string why = FileTarget::WhyNotWritable(s.path); !why.empty()) {
    Log::Warning("Prefs: starting empty: " + why);
    return;
  }

  std::ifstream in(s.path, std::ios::binary);
  if (!in) {
    int err = errno;
    std::error_code ec;
    if (fs::exists(s.path, ec))
      Log::Warning("Prefs: could not read " + s.path + " (" + ErrnoText(err) + "); starting empty");
    return;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();

  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Warning("Prefs: the file " + s.path + " is damaged; starting empty (the file was moved to " + s.path +
                 ".corrupt)");
    PreserveDamaged(s.path, /*move=*/true);
    return;
  }
  UnderflowingFloats underflowing;
  nlohmann::json::sax_parse(text, &underflowing);
  bool damagedEntries = false;
  for (auto it = root.begin(); it != root.end(); ++it) {
    Value value;
    std::string why;
    // Far above any key the program writes.
    constexpr std::size_t kMaxKeyLength = 1024;
    if (it.key().size() > kMaxKeyLength) {
      Log::Warning("Prefs: ignoring an entry of " + s.path + " whose key is " + std::to_string(it.key().size()) +
                   " bytes long (at most " + std::to_string(kMaxKeyLength) + ")");
      damagedEntries = true;
      continue;
    }
    if (underflowing.names.count(it.key()) != 0) {
      Log::Warning("Prefs: ignoring the damaged entry '" + it.key() + "' in " + s.path +
                   ": float too small to read back (it would read as 0)");
      damagedEntries = true;
      continue;
    }
    if (IsValidUtf8(it.key()) && EntryFromJson(it.value(), value, why)) {
      s.values.emplace(it.key(), std::move(value));
    } else {
      Log::Warning("Prefs: ignoring the damaged entry '" + it.key() + "' in " + s.path + ": " + why);
      damagedEntries = true;
    }
  }
  if (damagedEntries) {
    Log::Warning("Prefs: a copy of " + s.path + " was kept as " + s.path + ".corrupt");
    PreserveDamaged(s.path, /*move=*/false);
  }
}

PrefsState& Loaded(PrefsState& s) {
  if (!s.loaded) LoadLocked(s);
  return s;
}

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes beside the target, flushes to disk, renames over it and flushes the
// folder, so after a crash the file holds either the old or the new contents.
// A link is written through to the file it names (so it stays a link);
// anything but a regular file there is left as it is.
bool WriteFileAtomically(const std::string& given, const std::string& data) {
  std::error_code linkError;
  const std::string path = FileTarget::ResolveLinks(given, linkError);
  if (linkError) {
    Log::Error("Prefs: could not follow the link " + given + ": " + linkError.message());
    return false;
  }
  if (const std::string why = FileTarget::WhyNotWritable(path); !why.empty()) {
    Log::Error("Prefs: the settings cannot be saved: " + why);
    return false;
  }
  const fs::path target(path);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Error("Prefs: could not create the folder " + folder.string() + ": " + ec.message());
    return false;
  }
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("Prefs: could not create " + temp + ": " + ErrnoText(errno));
    return false;
  }
  bool ok = WriteAll(fd, data);
  int err = errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    Log::Error("Prefs: could not write " + temp + ": " + ErrnoText(err));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("Prefs: could not replace " + path + ": " + ErrnoText(errno));
    ::unlink(temp.c_str());
    return false;
  }
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    if (::fsync(dirFd) != 0) Log::Warning("Prefs: could not flush the folder " + folder.string());
    ::close(dirFd);
  }
  return true;
}

void SetValue(std::string_view key, Value value) {
  if (!IsValidUtf8(key)) {
    Log::Error("Prefs: refused a key that is not valid UTF-8");
    return;
  }
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Loaded(s);
  auto it = s.values.find(key);
  if (it == s.values.end())
    s.values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  s.dirty = true;
}

template <class T>
T GetValue(std::string_view key, T defaultValue) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Loaded(s);
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) { return GetValue<int>(key, defaultValue); }

float Prefs::GetFloat(std::string_view key, float defaultValue) { return GetValue<float>(key, defaultValue); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return GetValue<std::string>(key, std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, int value) { SetValue(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { SetValue(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  return Loaded(s).values.find(key) != s.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  auto it = Loaded(s).values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void Prefs::DeleteAll() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Loaded(s);
  s.values.clear();
  s.dirty = true;
}

bool Prefs::Save() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Loaded(s);
  if (!s.dirty) return true;
  // One key per line, so the file reads (and diffs) well.
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : s.values) {
    text += first ? "\n  " : ",\n  ";
    first = false;
    text += nlohmann::json(key).dump();
    text += ": ";
    text += EntryToJson(value).dump();
  }
  text += first ? "}\n" : "\n}\n";
  if (!WriteFileAtomically(s.path, text)) return false;
  s.dirty = false;
  return true;
}

void Prefs::SetFilePath(const std::string& path) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  s.path = path;
  LoadLocked(s);
}

std::string Prefs::FilePath() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.path.empty()) s.path = DefaultPath();
  return s.path;
}

}  // namespace Engine

/*
 * Forwards static calls to one installed handler, which does the actual reading and writing. Init
 * must come first, because value and key calls go through _Required, which throws without a
 * handler. Lists are packed into one string and stored like any other. Save and DeleteAll share a
 * wrapper that turns a failed write into a logged error and a false result.
 */
#include "core/storage/PersistentStorage.h"

#include <stdexcept>

#include "core/storage/QztPlugin.h"

namespace Qzt::Storage {

namespace {
constexpr const char* kChannel = "PersistentStorage";
std::shared_ptr<PersistentStorage> s_PersistentStorageHandler;
}  // namespace

void PersistentStorage::Init(std::shared_ptr<PersistentStorage> persistentStorageHandler) {
  // The handler is installed before it is initialised, so it stays installed if Initialize throws.
  // Passing null removes the current handler, and later value calls then throw.
  s_PersistentStorageHandler = std::move(persistentStorageHandler);
  if (s_PersistentStorageHandler) s_PersistentStorageHandler->Initialize();
}

// The pointer is borrowed: a later Init may destroy the handler behind it.
PersistentStorage* PersistentStorage::Handler() { return s_PersistentStorageHandler.get(); }

PersistentStorage& PersistentStorage::_Required() {
  // Using the store before the platform layer installs a handler is a start-up
  // ordering fault, not a condition to recover from.
  if (!s_PersistentStorageHandler)
    throw std::logic_error("PersistentStorage: no handler installed; PersistentStorage::Init must run first");
  return *s_PersistentStorageHandler;
}

int PersistentStorage::GetInt(const std::string& key, int defaultValue) {
  return _Required().ReadInt(key, defaultValue);
}
float PersistentStorage::GetFloat(const std::string& key, float defaultValue) {
  return _Required().ReadFloat(key, defaultValue);
}
std::string PersistentStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return _Required().ReadString(key, defaultValue);
}
void PersistentStorage::SetInt(const std::string& key, int value) { _Required().WriteInt(key, value); }
void PersistentStorage::SetFloat(const std::string& key, float value) { _Required().WriteFloat(key, value); }
void PersistentStorage::SetString(const std::string& key, const std::string& value) {
  _Required().WriteString(key, value);
}

// An empty list and a list holding one empty string both join to "", and both read back as an
// empty list.
std::string PersistentStorage::JoinStringArray(const std::vector<std::string>& values) {
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) joined.push_back('|');
    joined.append(values[i]);
  }
  return joined;
}

std::vector<std::string> PersistentStorage::SplitStringArray(const std::string& text) {
  std::vector<std::string> values;
  if (text.empty()) return values;
  std::size_t start = 0;
  for (;;) {
    // For "a||b" the bars are at 1 and 2, giving "a", then "" from start 2, then "b" from start 3.
    // A trailing bar gives a last empty element, since substr at the end of the text is valid.
    std::size_t bar = text.find('|', start);
    if (bar == std::string::npos) {
      values.push_back(text.substr(start));
      return values;
    }
    values.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

void PersistentStorage::SetStringArray(const std::string& key, const std::vector<std::string>& value) {
  for (const std::string& element : value) {
    if (element.find('|') != std::string::npos) {
      QztPlugin::LogWarning(kChannel, "SetStringArray: an element of '" + key + "' holds '|' ('" + element +
                                          "') and will read back as several elements");
    }
  }
  _Required().WriteString(key, JoinStringArray(value));
}

std::vector<std::string> PersistentStorage::GetStringArray(const std::string& key) {
  return SplitStringArray(_Required().ReadString(key, ""));
}

void PersistentStorage::_WarnSkippedEnumElement(const std::string& key, const std::string& element,
                                                const std::string& enumName) {
  QztPlugin::LogWarning(kChannel, "GetEnumArray: element '" + element + "' of '" + key + "' is neither a member of " +
                                      enumName + " nor a number; skipped");
}

// CustomPersistentStorage keeps ints, floats and strings in separate maps, so one key can exist in
// several: HasKey is true for any of them, and DeleteKey clears all three in memory until the next
// Save.
bool PersistentStorage::HasKey(const std::string& key) { return _Required()._HasKey(key); }
void PersistentStorage::DeleteKey(const std::string& key) { _Required()._DeleteKey(key); }
template <class Write>
bool PersistentStorage::_Written(const char* operation, Write&& write) {
  // Fetched outside the try, so a missing handler still throws to the caller instead of being
  // reported as a failed write.
  PersistentStorage& handler = _Required();
  try {
    write(handler);
    return true;
  } catch (const std::exception& e) {
    QztPlugin::LogError(kChannel, std::string(operation) + ": the store could not be written (" + e.what() +
                                      "); what was stored before is left as it was");
    return false;
  }
}

bool PersistentStorage::DeleteAll() {
  // CustomPersistentStorage clears its maps before writing, so after a false result memory is
  // already empty while the old contents remain stored; a later Save that succeeds completes the
  // deletion.
  return _Written("DeleteAll", [](PersistentStorage& handler) { handler._DeleteAll(); });
}
bool PersistentStorage::Save() {
  return _Written("Save", [](PersistentStorage& handler) { handler.WriteToStorage(); });
}

}  // namespace Qzt::Storage

#pragma once
// Player preferences: one value (int, float or string) per key, kept in
// memory and written to a file by Save (and by the engine's own flush on an
// orderly quit). The file is replaced atomically, so a kill leaves either the
// old or the new contents. Changes not saved are lost on a kill.

#include <string>
#include <string_view>

namespace Engine {

// A read with a type other than the stored one gives the default. A damaged
// file is moved aside to <path>.corrupt (a warning is logged) and the store
// starts empty; a missing file is simply an empty store. Thread-safe.
class Prefs {
public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file when something changed since the last load or save.
  // False (with a logged error) when the file could not be written; the
  // values stay in memory and the next Save tries again.
  static bool Save();

  // Where the file lives (default: <persistent data path>/prefs.json). Setting
  // it drops what is in memory and loads that file.
  static void SetFilePath(const std::string& path);
  static std::string FilePath();
};

}  // namespace Engine

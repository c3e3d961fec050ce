#pragma once
// The platform client's typed door to the engine's player preferences.

#include <string>
#include <string_view>

namespace Qzt::Hub::Utils {

class PersistentDataManager {
public:
  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the preferences to storage at once; false (logged by the
  // engine) when they could not be written.
  static bool Save();
};

}  // namespace Qzt::Hub::Utils

#pragma once
// Rules shared by the save-game handlers for the names callers pass.

#include <optional>
#include <string>
#include <string_view>

namespace Qzt::Storage::SaveGameSystem {

class SaveGameNames {
public:
  // Why a name cannot be used, or nothing when it can. A name must stay a
  // single file name inside the saves folder: no '/', backslash or NUL, and
  // not "." or ".." (names such as "a..b" are fine). The empty name passes;
  // saving under it picks the time-stamp name.
  static std::optional<std::string> Problem(std::string_view name);
  // Key handlers also refuse '|', the separator of their shared key list.
  static std::optional<std::string> KeyProblem(std::string_view name);
  // The current local time as "yyyy-MM-dd.HH-mm-ss".
  static std::string DefaultName();
  // Logs the refusal through the logger and returns the text logged.
  static std::string LogRefused(std::string_view operation, std::string_view name, std::string_view problem);
  static void LogLoadFailed(std::string_view name, std::string_view error);
  static void LogKept(std::string_view name, std::string_view keptAt);
  static void LogKeepFailed(std::string_view name, std::string_view error);
};

}  // namespace Qzt::Storage::SaveGameSystem

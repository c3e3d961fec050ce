#pragma once
// One receiver of the log lines the debug system hands on, under its name.

#include <string>

#include "engine/core/Log.h"

namespace Vesko::Diagnostics {

class ILogHandler {
public:
  virtual ~ILogHandler() = default;
  virtual void HandleLine(Engine::LogLevel level, const std::string& text) = 0;
  // Told when the debug system switches it on or off.
  virtual void OnEnabled(bool enabled) = 0;
};

// "Error: ", "Warning: " or nothing, as the console writes a line's level.
inline const char* LevelPrefix(Engine::LogLevel level) {
  return level == Engine::LogLevel::Error ? "Error: " : level == Engine::LogLevel::Warning ? "Warning: " : "";
}

}  // namespace Vesko::Diagnostics

#pragma once
// One sink of the lines the debug system routes. Each sink has a full type
// name: its switch in persistent storage is "DebugSettings_" + that name.

#include <string>

#include "diagnostics/debug/ELogType.h"

namespace Qzt::Debugging {

class ILogHandler {
public:
  virtual ~ILogHandler() = default;
  virtual std::string TypeName() const = 0;
  // A routed line: the time prefix and level tag already in front of log.
  virtual void Log(const std::string& log, const std::string& stack, ELogType type) = 0;
  // The same with the level's member name, or "UserFlag" for a flag line.
  virtual void Log(const std::string& log, const std::string& stack, const std::string& type) = 0;
  // The sink named handler (a full type name) was switched on or off.
  virtual void OnEnabled(const std::string& handler, bool enabled) = 0;
  virtual void Update() {}
  virtual void Pause(bool pause) = 0;
};

}  // namespace Qzt::Debugging

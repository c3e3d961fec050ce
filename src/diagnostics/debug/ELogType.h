#pragma once
// The level a routed log line carries, numbered as the error list stores it.

#include <string>

namespace Qzt::Debugging {

enum class ELogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

inline const char* LogTypeName(ELogType type) {
  switch (type) {
    case ELogType::Error: return "Error";
    case ELogType::Assert: return "Assert";
    case ELogType::Warning: return "Warning";
    case ELogType::Log: return "Log";
    case ELogType::Exception: return "Exception";
  }
  return "Log";
}

}  // namespace Qzt::Debugging

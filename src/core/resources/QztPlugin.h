#pragma once
// The resource library's way into the logger: channel and message go on to
// QztLogger::M unchanged, so the library has one place to re-route its logs.

#include <string_view>

#include "core/logging/M.h"

namespace Qzt::ResourceSystem {

class QztPlugin {
public:
  static void Log(std::string_view channel, std::string_view message) { QztLogger::M::Log(channel, message); }
  static void LogWarning(std::string_view channel, std::string_view message) {
    QztLogger::M::LogWarning(channel, message);
  }
  static void LogError(std::string_view channel, std::string_view message) {
    QztLogger::M::LogError(channel, message);
  }
  template <class... Args>
  static void LogWarningF(std::string_view channel, std::string_view format, const Args&... args) {
    QztLogger::M::LogWarningF(channel, format, args...);
  }
};

}  // namespace Qzt::ResourceSystem

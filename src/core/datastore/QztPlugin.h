#pragma once
// The data-store library's way into the logger: channel and message go on to
// QztLogger::M unchanged.

#include <string_view>

#include "core/logging/M.h"

namespace Qzt::DataStore {

class QztPlugin {
public:
  static void Log(std::string_view channel, std::string_view message) { QztLogger::M::Log(channel, message); }
  static void LogWarning(std::string_view channel, std::string_view message) {
    QztLogger::M::LogWarning(channel, message);
  }
  static void LogError(std::string_view channel, std::string_view message) {
    QztLogger::M::LogError(channel, message);
  }
};

}  // namespace Qzt::DataStore

#pragma once
// The platform library's way into the logger, under a channel name: the
// lines go on to QztLogger::M unchanged, the Format forms to its formatting
// variants ("{0}" placeholders).

#include <string_view>

#include "core/storage/QztPlugin.h"

namespace Qzt::Platforms {

class QztPlugin : public Qzt::Storage::QztPlugin {
public:
  template <class... Args>
  static void LogFormat(std::string_view channel, std::string_view format, const Args&... args) {
    LogF(channel, format, args...);
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view channel, std::string_view format, const Args&... args) {
    LogWarningF(channel, format, args...);
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view channel, std::string_view format, const Args&... args) {
    LogErrorF(channel, format, args...);
  }
};

}  // namespace Qzt::Platforms

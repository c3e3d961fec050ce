#pragma once
// The multiplayer library's logging: every line goes to the channel logger at
// its ordinary level, warnings and errors included, so that the library's
// chatter never reaches a player's error console.

#include <string_view>

namespace Qzt::Network {

class QztPlugin {
public:
  static void Log(std::string_view channel, std::string_view message);
  static void LogWarning(std::string_view channel, std::string_view message);
  static void LogError(std::string_view channel, std::string_view message);
};

}  // namespace Qzt::Network

/*
 * Answers platform requests as a device with no platform would: commands do nothing, and the calls
 * that return a value report that absence.
 */
#include "game/host/IPlatformServices.h"

namespace Vesko::Host {

namespace {

class HeadlessPlatform final : public IPlatformServices {
public:
  // None rather than an empty string, which would say that a platform exists but has no signed-in
  // user.
  std::optional<std::string> UserId() const override { return std::nullopt; }
  void MetPlayer(const std::string& /*devicePlatform*/, const std::string& /*accountId*/) override {}
  void CreateFriendLobby(const std::string& /*roomCode*/, int /*maxPlayers*/) override {}
  void JoinFriendLobby(const std::string& /*platformSessionId*/, int /*playerCount*/, int /*maxPlayers*/) override {}
  void SetFriendLobbyLocked(bool /*locked*/, int /*members*/, int /*seats*/) override {}
  void ExitFriendLobby() override {}
  bool ShowShareSheet(const std::string& /*text*/) override { return false; }
};

}  // namespace

IPlatformServices& HeadlessPlatformServices() {
  static HeadlessPlatform platform;
  return platform;
}

}  // namespace Vesko::Host

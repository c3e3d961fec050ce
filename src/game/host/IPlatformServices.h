#pragma once
// What a match asks of the device's platform (its signed-in user, the
// "recently met" list, native friend lobbies, the share sheet). The calls
// are made on the device that holds the platform, never inside an action's
// Do: replays and peers run Do without it.

#include <optional>
#include <string>

namespace Vesko::Host {

class IPlatformServices {
public:
  virtual ~IPlatformServices() = default;

  // The platform's user id; none without a platform, empty when the
  // platform has no signed-in user.
  virtual std::optional<std::string> UserId() const = 0;
  virtual void MetPlayer(const std::string& devicePlatform, const std::string& accountId) = 0;
  virtual void CreateFriendLobby(const std::string& roomCode, int maxPlayers) = 0;
  virtual void JoinFriendLobby(const std::string& platformSessionId, int playerCount, int maxPlayers) = 0;
  // Locked while every seat is taken, so the platform stops offering it.
  virtual void SetFriendLobbyLocked(bool locked, int members, int seats) = 0;
  // Leaves the native friend lobby of the current room (the master role
  // moved: the lobby belongs to the old master's session).
  virtual void ExitFriendLobby() = 0;
  // The device's share sheet offering the text; false without a platform
  // (the caller logs it).
  virtual bool ShowShareSheet(const std::string& text) = 0;
};

// No platform: no user, nothing met, no native lobbies, nothing to share with.
IPlatformServices& HeadlessPlatformServices();

}  // namespace Vesko::Host

#pragma once
// The platform as a match asks it (Host::IPlatformServices), answered by
// the process's platform binding. The binding is looked up at each call: it
// is created at start-up and may be missing (headless runs, tools), and
// without it every answer is that of a device without a platform.

#include <optional>
#include <string>

#include "game/host/IPlatformServices.h"

namespace Vesko {

class AppPlatformServices final : public Host::IPlatformServices {
public:
  std::optional<std::string> UserId() const override;
  void MetPlayer(const std::string& devicePlatform, const std::string& accountId) override;
  void CreateFriendLobby(const std::string& roomCode, int maxPlayers) override;
  void JoinFriendLobby(const std::string& platformSessionId, int playerCount, int maxPlayers) override;
  void SetFriendLobbyLocked(bool locked, int members, int seats) override;
  void ExitFriendLobby() override;
  // True when a binding took the text (the desktop's clipboard counts).
  bool ShowShareSheet(const std::string& text) override;
};

}  // namespace Vesko

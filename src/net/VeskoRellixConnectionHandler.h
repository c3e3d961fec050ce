#pragma once
// The game's connection handler inside the room-service controller: it
// carries the multiplayer version the game connects with (devices on
// different versions never meet), takes a fixed region from persistent
// storage, and counts the client ready only once it can run room operations
// (on the master server, in a lobby or in a room).

#include <memory>
#include <optional>
#include <string>

#include "net/rellix/RellixConnectionHandler.h"

namespace Vesko::Network {

class VeskoRellixConnectionHandler : public Qzt::Network::Rellix::RellixConnectionHandler {
public:
  static constexpr const char* kLogChannel = "VeskoRellixConnectionHandler";
  // Persistent key of a region to fix; empty or absent: the best region.
  static constexpr const char* kRegionKey = "rellix_region";
  static constexpr float kKeepAliveInBackgroundSeconds = 5.0f;

  explicit VeskoRellixConnectionHandler(std::shared_ptr<Qzt::Network::Rellix::IRellixClient> client,
                                        std::optional<std::string> multiplayerVersion = std::nullopt);

  const std::optional<std::string>& MultiplayerVersion() const { return m_MultiplayerVersion; }
  void SetMultiplayerVersion(std::optional<std::string> multiplayerVersion);

  // Refuses (with an error line) without a version.
  bool Connect() override;
  // The service's reconnect repeats the last session's settings: after a
  // version switch that would be the old version, so it connects afresh.
  bool Reconnect() override;
  // Empty without one; a wildcard suffix "/*" is not part of the code.
  std::optional<std::string> GetRegion() const override;
  bool IsConnectedAndReady() const override;

private:
  std::optional<std::string> m_MultiplayerVersion;
  // The version of the last session this handler opened.
  std::optional<std::string> m_SessionVersion;
};

}  // namespace Vesko::Network

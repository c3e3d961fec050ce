#pragma once
// The room-based multiplayer interface as the match code sees it: the
// current room, its players and their properties. This is the seam the
// multiplayer library fills with its room-service implementation; the mock
// controller here stands in when the facade runs locally.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Qzt::Network {

using PropertyValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;
using PropertyMap = std::map<std::string, PropertyValue>;

class NetworkPlayer {
public:
  int ActorNumber = 0;
  bool IsInactive = false;
  // "FeedbackActionId" (int) in local play; the local-play role under
  // "Vesko.Data.EPlayerNetworkType" ("Player" or "Spectator"); "spectatorName".
  PropertyMap CustomProperties;
  std::string UserId;
  std::string NickName;
};

class NetworkRoomOptions {
public:
  bool PublishUserId = false;
  bool IsOpen = true;
  bool IsVisible = true;
  std::uint8_t MaxPlayers = 0;
  int PlayerTtl = 0;
  int EmptyRoomTtl = 0;
  PropertyMap CustomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

class IMultiplayerController {
public:
  virtual ~IMultiplayerController() = default;

  virtual bool IsInRoom() const = 0;
  // Room order.
  virtual std::vector<std::shared_ptr<NetworkPlayer>> GetRoomPlayers() const = 0;
  virtual std::shared_ptr<NetworkPlayer> GetLocalPlayer() const = 0;
  virtual std::shared_ptr<NetworkPlayer> GetPlayer(const std::string& playerId) const = 0;
  virtual std::shared_ptr<NetworkRoomOptions> GetRoomOptions() const = 0;
  virtual void SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) = 0;
};

// No room: the facade's stand-in when it runs locally. It keeps the local
// player's properties so that code that sets and reads them behaves.
class MockMultiplayerController : public IMultiplayerController {
public:
  MockMultiplayerController();

  bool IsInRoom() const override { return false; }
  std::vector<std::shared_ptr<NetworkPlayer>> GetRoomPlayers() const override { return {}; }
  std::shared_ptr<NetworkPlayer> GetLocalPlayer() const override { return m_LocalPlayer; }
  std::shared_ptr<NetworkPlayer> GetPlayer(const std::string& playerId) const override;
  std::shared_ptr<NetworkRoomOptions> GetRoomOptions() const override { return nullptr; }
  void SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) override;

private:
  std::shared_ptr<NetworkPlayer> m_LocalPlayer;
};

}  // namespace Qzt::Network

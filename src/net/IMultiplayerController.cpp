/*
 * Keeps one player object for a controller that has no room, so a property set here is read back
 * through GetLocalPlayer, which hands out the same shared object.
 */
#include "net/IMultiplayerController.h"

namespace Qzt::Network {

MockMultiplayerController::MockMultiplayerController() : m_LocalPlayer(std::make_shared<NetworkPlayer>()) {}

std::shared_ptr<NetworkPlayer> MockMultiplayerController::GetPlayer(const std::string& playerId) const {
  return m_LocalPlayer && m_LocalPlayer->UserId == playerId ? m_LocalPlayer : nullptr;
}

void MockMultiplayerController::SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) {
  m_LocalPlayer->CustomProperties[key] = value;
}

}  // namespace Qzt::Network

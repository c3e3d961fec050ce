#include "game/host/room/IMultiplayerController.h"

namespace Qzt::Network {

void MockMultiplayerController::SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) {
  m_LocalPlayerProperties[key] = value;
}

bool MockMultiplayerController::SendMessage(const NetworkMessage& message) {
  m_SentMessages.push_back(message);
  return false;
}

bool MockMultiplayerController::SendMessage(const NetworkMessage& message, const std::vector<int>& /*receivers*/) {
  m_SentMessages.push_back(message);
  return false;
}

}  // namespace Qzt::Network

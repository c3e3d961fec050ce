/*
 * Gives a match a mock room that records its messages instead of transmitting them.
 */
#include "game/host/OfflineMatchNetwork.h"

#include "engine/codec/Bytes.h"
#include "game/host/RefusingMessageValidator.h"

namespace Vesko::Host {

OfflineMatchNetwork::OfflineMatchNetwork()
    : m_OfflineRoom(std::make_shared<Qzt::Network::MockMultiplayerController>()),
      m_Refusing(std::make_unique<RefusingMessageValidator>(kLogChannel)) {}

OfflineMatchNetwork::~OfflineMatchNetwork() = default;

bool OfflineMatchNetwork::SendNetworkMessage(EMatchMessage type, const std::string& payload) {
  // The type becomes the one-byte message code, so its values must stay within 0 to 255: 260 would
  // turn into 4.
  return m_OfflineRoom->SendMessage(
      Qzt::Network::NetworkMessage(static_cast<std::uint8_t>(type), Engine::ToBytes(payload)));
}

}  // namespace Vesko::Host

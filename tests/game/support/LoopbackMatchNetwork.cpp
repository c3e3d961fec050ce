/*
 * Gives a test device a match network whose behaviour hinges on one pointer, the current room.
 * Without a room, sending and the controller come from the offline base class and incoming
 * messages are dropped; with one, both go through the room. Arriving messages are split by code
 * into two queues, and the match drains only its own, oldest first. A test therefore sets the room
 * before it delivers anything.
 */
#include "game/support/LoopbackMatchNetwork.h"

#include "engine/codec/Bytes.h"
#include "game/host/RefusingMessageValidator.h"

namespace GameTesting {

using Qzt::Network::NetworkMessage;
using Vesko::Host::EMatchMessage;

// Goes through the setter so that a null argument is replaced there. MessageValidator()
// dereferences the pointer unchecked and relies on it never being null.
LoopbackMatchNetwork::LoopbackMatchNetwork(std::shared_ptr<Vesko::IGameMessageValidator> messageValidator) {
  SetMessageValidator(std::move(messageValidator));
}

LoopbackMatchNetwork::~LoopbackMatchNetwork() = default;

// Both queues are kept when the room changes, so messages already received can still be dequeued
// afterwards.
void LoopbackMatchNetwork::SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> room) {
  m_Room = std::move(room);
}

void LoopbackMatchNetwork::SetMessageValidator(std::shared_ptr<Vesko::IGameMessageValidator> messageValidator) {
  if (!messageValidator) messageValidator = std::make_shared<Vesko::Host::RefusingMessageValidator>("LoopbackMatchNetwork");
  m_MessageValidator = std::move(messageValidator);
}

void LoopbackMatchNetwork::OnMessageReceived(const NetworkMessage& message) {
  if (!m_Room) return;
  const auto code = static_cast<EMatchMessage>(message.Code);
  if (code == EMatchMessage::WaitingOnRemoteFeedback || code == EMatchMessage::LocalGameData) {
    m_LocalPlayLink.push_back(message);
  } else {
    m_ForTheMatch.push_back(message);
  }
}

std::shared_ptr<Qzt::Network::IMultiplayerController> LoopbackMatchNetwork::ControllerPtr() const {
  return m_Room ? m_Room : OfflineMatchNetwork::ControllerPtr();
}

bool LoopbackMatchNetwork::IsMaster() const {
  if (!m_Room) return true;
  const auto local = m_Room->GetLocalPlayer();
  // A room that reports no local player yet counts as not being master.
  return local && local->IsMasterClient;
}

bool LoopbackMatchNetwork::SendNetworkMessage(EMatchMessage type, const std::string& payload) {
  if (!m_Room) return OfflineMatchNetwork::SendNetworkMessage(type, payload);
  // The type travels as a single byte, which OnMessageReceived casts back to the enum.
  return m_Room->SendMessage(NetworkMessage(static_cast<std::uint8_t>(type), Engine::ToBytes(payload)));
}

std::optional<NetworkMessage> LoopbackMatchNetwork::DequeueNetworkMessage() {
  // Calling front() on an empty deque is undefined, so an empty queue is answered first.
  if (m_ForTheMatch.empty()) return std::nullopt;
  NetworkMessage message = std::move(m_ForTheMatch.front());
  m_ForTheMatch.pop_front();
  return message;
}

void LoopbackMatchNetwork::MakeRoomPrivate(int maxPlayers) {
  const auto options = Controller().GetRoomOptions();
  if (!options) return;
  // Changes a copy, so options not named here keep the room's current values.
  Qzt::Network::NetworkRoomOptions changed = *options;
  changed.IsOpen = false;
  changed.IsVisible = false;
  // Narrowed to one byte, so maxPlayers has to lie between 0 and 255.
  changed.MaxPlayers = static_cast<std::uint8_t>(maxPlayers);
  changed.PlayerTtl = -1;
  changed.EmptyRoomTtl = 60000;
  Controller().SetRoomOptions(changed);
}

void LoopbackMatchNetwork::MakeRoomPublic(bool wasVisible, int maxPlayers) {
  const auto options = Controller().GetRoomOptions();
  if (!options) return;
  Qzt::Network::NetworkRoomOptions changed = *options;
  changed.IsOpen = true;
  // Opening the room does not by itself list it: the caller passes in the visibility it should get
  // back.
  changed.IsVisible = wasVisible;
  changed.MaxPlayers = static_cast<std::uint8_t>(maxPlayers);
  changed.PlayerTtl = 5000;
  changed.EmptyRoomTtl = 60000;
  Controller().SetRoomOptions(changed);
}

}  // namespace GameTesting

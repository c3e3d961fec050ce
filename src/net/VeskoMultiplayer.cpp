#include "net/VeskoMultiplayer.h"

#include "core/logging/M.h"
#include "game/host/RefusingMessageValidator.h"

namespace Vesko {

using Qzt::Network::NetworkMessage;

namespace {

std::optional<NetworkMessage> PopFront(std::deque<NetworkMessage>& queue) {
  if (queue.empty()) return std::nullopt;
  NetworkMessage message = std::move(queue.front());
  queue.pop_front();
  return message;
}

}  // namespace

VeskoMultiplayer::VeskoMultiplayer(std::shared_ptr<IGameMessageValidator> messageValidator) {
  SetMessageValidator(std::move(messageValidator));
}

VeskoMultiplayer::~VeskoMultiplayer() {
  if (m_MultiplayerController) m_MultiplayerController->OnMessageReceivedEvent.Remove(this, &VeskoMultiplayer::OnMessageReceived);
}

std::shared_ptr<Qzt::Network::IMultiplayerController> VeskoMultiplayer::ControllerPtr() const {
  if (!m_Local && m_MultiplayerController) return m_MultiplayerController;
  return OfflineMatchNetwork::ControllerPtr();
}

void VeskoMultiplayer::SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> controller) {
  if (m_MultiplayerController) m_MultiplayerController->OnMessageReceivedEvent.Remove(this, &VeskoMultiplayer::OnMessageReceived);
  m_MultiplayerController = std::move(controller);
  m_Local = !m_MultiplayerController;
  if (m_MultiplayerController) m_MultiplayerController->OnMessageReceivedEvent.Add(this, &VeskoMultiplayer::OnMessageReceived);
}

void VeskoMultiplayer::ConnectIfNeeded(const std::string& multiplayerGameVersion) {
  if (!m_MultiplayerController) {
    QztLogger::M::LogError(kLogChannel, "ConnectIfNeeded: no room-service controller to connect");
    return;
  }
  const bool ready = m_MultiplayerController->IsConnectedAndReady();
  if (m_MultiplayerVersion != multiplayerGameVersion) {
    if (ready) {
      QztLogger::M::Log(kLogChannel, "Disconnecting: version we want is " + multiplayerGameVersion + ", have " +
                                         m_MultiplayerVersion.value_or(""));
      m_MultiplayerController->Disconnect();
    }
    m_MultiplayerVersion = multiplayerGameVersion;
  } else if (ready) {
    return;
  }
  m_MultiplayerController->Connect();
}

bool VeskoMultiplayer::IsMaster() const {
  if (m_Local) return true;
  const auto local = Controller().GetLocalPlayer();
  return local && local->IsMasterClient;
}

std::optional<NetworkMessage> VeskoMultiplayer::DequeueNetworkMessage() {
  if (m_Local) return std::nullopt;
  return PopFront(m_QueuedEvents);
}

std::optional<NetworkMessage> VeskoMultiplayer::DequeueRemoteFeedbackEvent() {
  return PopFront(m_QueuedRemoteFeedbackEvents);
}

std::optional<NetworkMessage> VeskoMultiplayer::DequeueRemoteLocalGameDataEvent() {
  return PopFront(m_QueuedRemoteLocalGameData);
}

void VeskoMultiplayer::ClearNetworkMessageQueues() {
  m_QueuedEvents.clear();
  m_QueuedRemoteFeedbackEvents.clear();
  m_QueuedRemoteLocalGameData.clear();
}

void VeskoMultiplayer::OnMessageReceived(const NetworkMessage& message) {
  switch (static_cast<ENetworkMessageType>(message.Code)) {
    case ENetworkMessageType::LocalGameData:
      m_QueuedRemoteLocalGameData.push_back(message);
      break;
    case ENetworkMessageType::WaitingOnRemoteFeedback:
      m_QueuedRemoteFeedbackEvents.push_back(message);
      break;
    default:
      m_QueuedEvents.push_back(message);
      break;
  }
}

bool VeskoMultiplayer::SendNetworkMessage(ENetworkMessageType type, const std::string& payload) {
  return Controller().SendMessage(NetworkMessage(static_cast<std::uint8_t>(type), Engine::ToBytes(payload)));
}

void VeskoMultiplayer::SetMessageValidator(std::shared_ptr<IGameMessageValidator> messageValidator) {
  m_MessageValidator =
      messageValidator ? std::move(messageValidator) : std::make_shared<Host::RefusingMessageValidator>(kLogChannel);
}

}  // namespace Vesko

#include "net/NetworkHelper.h"

#include "core/logging/M.h"

namespace Vesko::Network {

NetworkHelper::NetworkHelper(std::shared_ptr<Qzt::Network::IMultiplayerController> controller)
    : m_Controller(std::move(controller)) {}

void NetworkHelper::ConfigureForRoomCreation(const RoomParameters& parameters, int maxPlayers,
                                             std::optional<std::string> roomCode, bool isVisible) {
  m_ConnectStep = EConnectStep::CreateRoom;
  m_Parameters = parameters;
  m_MaxPlayers = maxPlayers;
  m_RoomCode = std::move(roomCode);
  m_IsVisible = isVisible;
}

void NetworkHelper::ConfigureForRoomJoining(std::string roomId) {
  m_ConnectStep = EConnectStep::JoinRoom;
  m_RoomCode = std::move(roomId);
}

void NetworkHelper::ConfigureForRandomRoomJoining(const RoomParameters& parameters, int maxPlayers) {
  m_ConnectStep = EConnectStep::JoinRandomRoom;
  m_Parameters = parameters;
  m_MaxPlayers = maxPlayers;
  m_RoomCode.reset();
  m_IsVisible = true;
}

void NetworkHelper::Exit() {
  if (m_Exited) return;
  m_Exited = true;
  m_ConnectStep = EConnectStep::None;
  QztLogger::M::Log(kLogChannel, "Exit");
}

}  // namespace Vesko::Network

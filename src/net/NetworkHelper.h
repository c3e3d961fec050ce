#pragma once
// The room connection of one online match: which room to create, join or
// search for. The game controller configures it when a match is made; the
// lobby starts the connection from what is stored here. Exit forgets the
// room: the match that used it is over.

#include <memory>
#include <optional>
#include <string>

#include "game/host/room/RoomParameters.h"

namespace Qzt::Network {
class IMultiplayerController;
}

namespace Vesko::Network {

class NetworkHelper {
public:
  static constexpr const char* kLogChannel = "NetworkHelper";

  enum class EConnectStep { None, CreateRoom, JoinRoom, JoinRandomRoom };

  explicit NetworkHelper(std::shared_ptr<Qzt::Network::IMultiplayerController> controller);

  // A new room with these parameters (copied), this many members, a code
  // for a private room (none for a listed one) and whether it is listed.
  void ConfigureForRoomCreation(const RoomParameters& parameters, int maxPlayers, std::optional<std::string> roomCode,
                                bool isVisible);
  // The room of that code.
  void ConfigureForRoomJoining(std::string roomId);
  // Any open room; when none is found, a new listed room with these
  // parameters and this many members.
  void ConfigureForRandomRoomJoining(const RoomParameters& parameters, int maxPlayers);
  void Exit();

  EConnectStep ConnectStep() const { return m_ConnectStep; }
  const RoomParameters& Parameters() const { return m_Parameters; }
  int MaxPlayers() const { return m_MaxPlayers; }
  // The private room's code, or the code of the room to join.
  const std::optional<std::string>& RoomCode() const { return m_RoomCode; }
  bool IsVisible() const { return m_IsVisible; }
  bool HasExited() const { return m_Exited; }
  const std::shared_ptr<Qzt::Network::IMultiplayerController>& Controller() const { return m_Controller; }

private:
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_Controller;
  EConnectStep m_ConnectStep = EConnectStep::None;
  RoomParameters m_Parameters;
  int m_MaxPlayers = 0;
  std::optional<std::string> m_RoomCode;
  bool m_IsVisible = false;
  bool m_Exited = false;
};

}  // namespace Vesko::Network

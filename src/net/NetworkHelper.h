#pragma once
// One attempt to get this device into a room: create a room, join one by
// its code, or join a random matching room and create one when none is
// found. The game controller configures it when a networked match is made;
// the lobby subscribes to OnFinishedEvent and starts it. Every started
// attempt reports exactly one outcome (success, message, error code), and a
// room of another protocol version is refused (the device stays in it: the
// match's end leaves the room).
//
// Calling order: construct, configure, subscribe, Start, wait, Exit. After
// Exit the helper no longer listens, so later room events report nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "game/host/room/GameRoomLobby.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/host/room/RoomParameters.h"

namespace Vesko::Network {

class NetworkHelper {
public:
  static constexpr const char* kLogChannel = "NetworkHelper";
  // Both time-to-live values of a room this helper creates, in milliseconds.
  static constexpr int MULTIPLAYER_EMPTY_ROOM_TTL = 5000;
  static constexpr int MULTIPLAYER_PLAYER_TTL = 5000;
  // A private room whose drawn code is taken is tried again under a fresh
  // code this many times before the failure is reported.
  static constexpr int kTakenRoomCodeRetries = 3;

  // The one lobby every room of the game is created in and every random join
  // and room list queries (the rules' re-creation of a vanished room uses it too).
  static inline const Qzt::Network::NetworkLobby NetworkLobby = Host::GameRoomLobby();

  enum class EConnectStep { None, CreateRoom, JoinRoom, JoinRandomRoom, RejoinRoom };

  using FinishedEvent = Engine::Event<bool, const std::string&, Qzt::Network::EErrorCode>;

  // Subscribes to the controller's room created, room joined, join failed,
  // random join failed and create failed events (and, while an attempt waits
  // for the connection, to the connection events). A null controller makes
  // every Start fail at once.
  explicit NetworkHelper(std::shared_ptr<Qzt::Network::IMultiplayerController> controller);
  ~NetworkHelper();
  NetworkHelper(const NetworkHelper&) = delete;
  NetworkHelper& operator=(const NetworkHelper&) = delete;

  // A new room with these parameters (copied), this many members, a code
  // naming a private room (none: the service names it) and whether it is
  // listed.
  void ConfigureForRoomCreation(const RoomParameters& roomParameters, std::uint8_t maxPlayers,
                                std::optional<std::string> roomCode, bool isVisible);
  // Any open room of this version on any theme; when none is found and the
  // helper is still matchmaking, a new listed room with these parameters.
  void ConfigureForRandomRoomJoining(const RoomParameters& roomParametersIfNoGameFound,
                                     std::uint8_t maxPlayersIfNoGameFound);
  // The room of that code.
  void ConfigureForRoomJoining(std::string roomId);
  // Back into this device's own seat of that room (a restarted program):
  // the controller presents the room's latest reconnection token, which the
  // caller has given the client. A refusal (room gone, seat expired, stale
  // token) is the outcome's failure with the service's text.
  void ConfigureForRoomRejoining(std::string roomName);

  // Runs the configured attempt; may run again (keep searching). While the
  // controller is not connected and ready, the attempt waits for the
  // connection (asking the connector, when one is set, to connect); a
  // disconnection while it waits or while the service has not answered ends
  // it with a failure.
  void Start();
  // Stops matchmaking and listening; no outcome is reported afterwards.
  void Exit();

  // (success, message, error code), raised at most once per started attempt.
  FinishedEvent OnFinishedEvent;

  // Asked to connect when an attempt starts without a connection (the game
  // controller passes the facade's connect-if-needed with the match's
  // connection version).
  void SetConnector(std::function<void()> connectIfNeeded) { m_ConnectIfNeeded = std::move(connectIfNeeded); }
  // Draws a fresh room code when a private room's code is taken; without
  // one a taken code is reported as the service's failure.
  void SetRoomCodeSource(std::function<int()> drawRoomCode) { m_DrawRoomCode = std::move(drawRoomCode); }
  // Whether a room code is a number outside this device's room-code range
  // (U::IsRoomCodeOutsideCurrentRange): a join of such a code that finds no
  // room is a cross-play conflict. Without one no conflict is ever seen.
  void SetRoomCodeRangeCheck(std::function<bool(const std::string&)> isOutsideCurrentRange) {
    m_IsRoomCodeOutsideCurrentRange = std::move(isOutsideCurrentRange);
  }
  // What was configured, for the callers that inspect it.
  EConnectStep ConnectStep() const { return m_ConnectStep; }
  const RoomParameters& Parameters() const { return m_Parameters; }
  int MaxPlayers() const { return m_MaxPlayers; }
  // The private room's code, or the code of the room to join.
  const std::optional<std::string>& RoomCode() const { return m_RoomCode; }
  bool IsVisible() const { return m_IsVisible; }
  bool IsMatchmaking() const { return m_Matchmaking; }
  bool HasExited() const { return m_Exited; }
  // An attempt was started and has not reported its outcome yet.
  bool IsAttemptPending() const { return m_Pending; }
  const std::shared_ptr<Qzt::Network::IMultiplayerController>& Controller() const { return m_Controller; }

private:
  void _Subscribe();
  void _Unsubscribe();
  void _RunConnectAction();
  void _CreateRoom(const std::optional<std::string>& roomCode, const RoomParameters& parameters,
                   std::uint8_t maxPlayers, bool isVisible);
  void _JoinRandomRoom();
  void _JoinRoom();
  void _RejoinRoom();
  void _Finish(bool success, const std::string& message, Qzt::Network::EErrorCode errorCode);

  void _OnMultiplayerCreatedRoomEvent();
  void _OnMultiplayerJoinedRoomEvent();
  void _OnMultiplayerCreateRoomFailedEvent(Qzt::Network::EErrorCode errorCode, std::string message);
  void _OnMultiplayerJoinRoomFailedEvent(Qzt::Network::EErrorCode errorCode, std::string message);
  void _OnMultiplayerJoinRandomFailedEvent(Qzt::Network::EErrorCode errorCode, std::string message);
  void _OnMultiplayerConnectedToMasterEvent();
  void _OnMultiplayerDisconnectedEvent(Qzt::Network::EDisconnectCause cause, std::string reason);

  std::shared_ptr<Qzt::Network::IMultiplayerController> m_Controller;
  EConnectStep m_ConnectStep = EConnectStep::None;
  RoomParameters m_Parameters;
  int m_MaxPlayers = 0;
  std::optional<std::string> m_RoomCode;
  // The code of the room being joined, kept until the join ends.
  std::optional<std::string> m_RoomId;
  bool m_IsVisible = false;
  bool m_Matchmaking = false;
  // The random join's create fallback is armed.
  bool m_HasRandomJoinFallback = false;
  bool m_Subscribed = false;
  bool m_Exited = false;
  bool m_Pending = false;
  bool m_WaitingForConnection = false;
  int m_TakenCodeRetries = 0;
  std::function<void()> m_ConnectIfNeeded;
  std::function<int()> m_DrawRoomCode;
  std::function<bool(const std::string&)> m_IsRoomCodeOutsideCurrentRange;
};

}  // namespace Vesko::Network

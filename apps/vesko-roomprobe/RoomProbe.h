#pragma once
// One room-service client driven by text commands, reporting everything the
// service tells it as one line each. Tests run two of these as separate
// processes against one server; a developer can point one at any server and
// type commands.
//
// Commands (one per line, words separated by spaces, '#' starts a comment):
//   connect | reconnect | disconnect
//   create NAME|- [open=0|1] [visible=0|1] [max=N] [playerTtl=MS] [emptyTtl=MS]
//          [lobby=NAME] [lobbyType=N] [listed=K1,K2] [p.KEY=VALUE]...
//   join NAME | rejoin NAME | leave (for good) | drop (stays inactive)
//   random LOBBY|- TYPE [FILTER...]     join at random ("-": no lobby given)
//   list LOBBY|- TYPE [FILTER...]       the lobby's rooms ("-": the unnamed lobby)
//   lobby NAME|- TYPE | leave-lobby
//   send CODE *|A1,A2 [TEXT...]         an event to everyone else or the listed actors
//   master ACTOR | kick ACTOR
//   room-prop KEY=VALUE | player-prop KEY=VALUE | open 0|1 | visible 0|1
//   wait PREFIX...                      until a report line starting so arrives
//   room | state | echo TEXT... | quit
// A VALUE that reads as a 32-bit integer is sent as one, anything else as text.
//
// Reports (stdout): "connected-to-master user=U", "disconnected CAUSE",
// "created NAME", "joined NAME actor=N master=M", "create-failed CODE MSG",
// "join-failed CODE MSG", "random-failed CODE MSG", "left-room",
// "lobby-joined", "lobby-left", "rooms COUNT NAME...", "entered ACTOR NICK",
// "left ACTOR inactive=0|1", "master ACTOR", "room-props K=V...",
// "player-props ACTOR K=V...", "event code=C sender=S data=TEXT",
// "refused COMMAND" (the client would not start it), "error TEXT".

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "net/rellix/IRellixClient.h"

namespace Vesko::RoomProbe {

enum class EStep {
  Continue,
  Quit,
  // A wait ran out or the command was malformed: the script cannot go on.
  Failed,
};

class RoomProbe final : public Qzt::Network::Rellix::IConnectionCallbacks,
                        public Qzt::Network::Rellix::IMatchmakingCallbacks,
                        public Qzt::Network::Rellix::IInRoomCallbacks,
                        public Qzt::Network::Rellix::ILobbyCallbacks,
                        public Qzt::Network::Rellix::IOnEventCallback {
public:
  RoomProbe(Qzt::Network::Rellix::IRellixClient& client, std::ostream& out, std::chrono::milliseconds waitLimit);
  ~RoomProbe() override;
  RoomProbe(const RoomProbe&) = delete;
  RoomProbe& operator=(const RoomProbe&) = delete;

  // Runs one command line; a wait pumps the client until it is met.
  EStep Execute(const std::string& line);
  // Delivers what the client has; call it whenever no command is running.
  void Pump();
  // Ends the session and pumps until the client is disconnected (or the limit).
  void Close(std::chrono::milliseconds limit);

  const std::vector<std::string>& Reports() const { return m_Reports; }

  // IConnectionCallbacks
  void OnConnectedToMaster() override;
  void OnDisconnected(Qzt::Network::Rellix::EServiceDisconnectCause cause) override;
  // IMatchmakingCallbacks
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnLeftRoom() override;
  // IInRoomCallbacks
  void OnPlayerEnteredRoom(const Qzt::Network::Rellix::ServicePlayer& player) override;
  void OnPlayerLeftRoom(const Qzt::Network::Rellix::ServicePlayer& player) override;
  void OnRoomPropertiesUpdate(const Qzt::Network::PropertyMap& changed) override;
  void OnPlayerPropertiesUpdate(const Qzt::Network::Rellix::ServicePlayer& player,
                                const Qzt::Network::PropertyMap& changed) override;
  void OnMasterClientSwitched(const Qzt::Network::Rellix::ServicePlayer& newMaster) override;
  // ILobbyCallbacks
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate(const std::vector<Qzt::Network::Rellix::RoomInfo>& rooms) override;
  // IOnEventCallback
  void OnEvent(const Qzt::Network::Rellix::EventData& event) override;

private:
  void _Report(const std::string& line);
  EStep _Wait(const std::string& prefix);
  EStep _Create(const std::vector<std::string>& words);
  bool _Send(const std::vector<std::string>& words, const std::string& line);

  Qzt::Network::Rellix::IRellixClient& m_Client;
  std::ostream& m_Out;
  std::chrono::milliseconds m_WaitLimit;
  std::vector<std::string> m_Reports;
  // Reports before this one were already matched by a wait.
  std::size_t m_WaitCursor = 0;
};

// The words of a command line, with the text after the first `skip` words
// kept whole (a filter or an event's text may contain spaces).
std::vector<std::string> SplitWords(const std::string& line);
std::string RestAfterWords(const std::string& line, std::size_t skip);
// "42" -> int32 42, "-1" -> int32 -1, anything else -> the text.
Qzt::Network::PropertyValue ParsePropertyValue(const std::string& text);
std::string FormatPropertyValue(const Qzt::Network::PropertyValue& value);

}  // namespace Vesko::RoomProbe

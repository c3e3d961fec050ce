#pragma once
// One device's room-service library (the multiplayer controller over the
// real client) driven by text commands, reporting every event the library
// raises as one line. Tests run two of these as separate processes against
// one server; a developer can point one at any server and type commands.
//
// Commands (one per line, words separated by spaces, '#' starts a comment):
//   connect | reconnect | disconnect
//   create NAME|- [open=0|1] [visible=0|1] [max=N] [playerTtl=MS] [emptyTtl=MS]
//          [publish=0|1] [lobby=NAME] [lobbyType=N] [listed=K1,K2] [p.KEY=VALUE]...
//   join NAME | rejoin NAME | leave (for good)
//   drop                                the room connection only (the seat stays
//                                       inactive): the service client's, the
//                                       library has no such operation
//   random LOBBY|- TYPE [FILTER...]     join at random in that lobby
//   list LOBBY|- TYPE [FILTER...]       the lobby's rooms ("-": the unnamed lobby)
//   send CODE *|A1,A2 [TEXT...]         a message to everyone else or the listed actors
//   master ACTOR | kick ACTOR           (a kick needs the members' user ids published)
//   room-prop KEY=VALUE | player-prop KEY=VALUE | open 0|1 | visible 0|1
//   wait PREFIX...                      until a report line starting so arrives
//   room | echo TEXT... | quit
// A VALUE that reads as a 32-bit integer is sent as one, anything else as text.
//
// Reports (stdout): "connected-to-master user=U", "disconnected CAUSE",
// "created NAME", "joined NAME actor=N master=M", "create-failed ERROR MSG",
// "join-failed ERROR MSG", "random-failed ERROR MSG", "left-room",
// "lobby-joined", "lobby-left", "rooms COUNT NAME...", "entered ACTOR NICK",
// "left ACTOR inactive=0|1", "master ACTOR",
// "room-props open=0|1 visible=0|1 max=N K=V..." (the whole room after a change),
// "message code=C sender=S data=TEXT", "refused COMMAND" (the library would
// not start it), "error TEXT". CAUSE and ERROR are the library's names.

#include <chrono>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/host/room/IMultiplayerController.h"
#include "net/rellix/IRellixClient.h"

namespace Vesko::RoomProbe {

enum class EStep {
  Continue,
  Quit,
  // A wait ran out or the command was malformed: the script cannot go on.
  Failed,
};

class RoomProbe final {
public:
  // Builds the library over the client, which the probe services.
  RoomProbe(std::shared_ptr<Qzt::Network::Rellix::IRellixClient> client, std::ostream& out,
            std::chrono::milliseconds waitLimit);
  ~RoomProbe();
  RoomProbe(const RoomProbe&) = delete;
  RoomProbe& operator=(const RoomProbe&) = delete;

  // Runs one command line; a wait pumps the client until it is met.
  EStep Execute(const std::string& line);
  // Delivers what the client has; call it whenever no command is running.
  void Pump();
  // Ends the session and pumps until the client is disconnected (or the limit).
  void Close(std::chrono::milliseconds limit);

  const std::vector<std::string>& Reports() const { return m_Reports; }

private:
  void _Follow();
  void _Report(const std::string& line);
  EStep _Wait(const std::string& prefix);
  EStep _Create(const std::vector<std::string>& words);
  bool _Send(const std::vector<std::string>& words, const std::string& line);
  Qzt::Network::IMultiplayerController::PlayerPtr _Member(int actorNumber) const;
  bool _ChangeOptions(bool open, bool value);

  std::shared_ptr<Qzt::Network::Rellix::IRellixClient> m_Client;
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_Controller;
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

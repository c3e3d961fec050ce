/*
 * Turns text commands into calls on a multiplayer controller, and the controller's events into
 * report lines. Execute splits a line, picks the branch for its first word, then flushes and pumps
 * the client. The handlers hooked up in _Follow write through _Report, which both prints a line
 * and stores it in m_Reports. _Wait searches that stored list from m_WaitCursor on, pumping
 * between searches, so the wording and order of the reports are what scripts depend on. A call the
 * library turns down is only reported as refused, while a malformed command or a wait that runs
 * out ends in EStep::Failed.
 */
#include "RoomProbe.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <thread>

#include "net/rellix/RellixConnectionHandler.h"
#include "net/rellix/RellixEventHandler.h"
#include "net/rellix/RellixLobbyHandler.h"
#include "net/rellix/RellixMatchMakingHandler.h"
#include "net/rellix/RellixMultiplayerController.h"
#include "net/rellix/RellixRoomHandler.h"

namespace Vesko::RoomProbe {

namespace R = Qzt::Network::Rellix;
using Qzt::Network::PropertyMap;
using Qzt::Network::PropertyValue;

namespace {

// The whole text must be one decimal number: "42x" stops at the x, before the end, and is
// rejected, as are "+5", " 5" and a value too large for long long. Use out only after true, since
// "42x" still leaves 42 in it.
bool ParseInt(const std::string& text, long long& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// An empty map gives empty text, which the room-props report uses to leave out its separating
// space.
std::string FormatProperties(const PropertyMap& properties) {
  std::string text;
  for (const auto& [key, value] : properties) {
    if (!text.empty()) text += ' ';
    text += key + "=" + FormatPropertyValue(value);
  }
  return text;
}

// Event data as text: printable ASCII as it is, everything else escaped, so a
// report stays one line whatever a peer sends.
std::string PrintableData(const Engine::Bytes& data) {
  std::string text;
  text.reserve(data.size());
  for (std::uint8_t byte : data) {
    // The backslash is escaped too, so a peer that sends the four characters \x0a shows as \x5cx0a
    // and can't be mistaken for a real newline, which shows as \x0a.
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      text += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    }
  }
  return text;
}

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". The value may be empty but
// the key may not, and on false both outputs keep what they had.
bool SplitKeyValue(const std::string& word, std::string& key, std::string& value) {
  const auto eq = word.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = word.substr(0, eq);
  value = word.substr(eq + 1);
  return true;
}

// True with an empty list means everyone ("*"), so callers must check the result before they read
// the list. "1,3" gives {1, 3}; "1,,3" fails on its empty item.
bool ParseActorList(const std::string& text, std::vector<int>& actors) {
  actors.clear();
  if (text == "*") return true;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    long long actor = 0;
    if (!ParseInt(item, actor)) return false;
    actors.push_back(static_cast<int>(actor));
  }
  // Text without a single item has to fail here, or its empty list would read as "*".
  return !actors.empty();
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Skips words by position instead of joining them again, so the spacing inside the rest survives:
// "send 5 * hi  there" with skip 3 gives "hi  there". With skip 0 it returns the line trimmed,
// which is how the refusal reports quote a command. Fewer words than asked for gives empty text.
std::string RestAfterWords(const std::string& line, std::size_t skip) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(pos, last - pos + 1);
}

PropertyValue ParsePropertyValue(const std::string& text) {
  long long number = 0;
  // The range check keeps the cast from changing the number: 2147483647 becomes an integer,
  // 2147483648 stays text. A number loses its spelling, so "007" is stored as 7.
  if (ParseInt(text, number) && number >= INT32_MIN && number <= INT32_MAX)
    return static_cast<std::int32_t>(number);
  return text;
}

// The type doesn't show in the result: the integer 1 and the text "1" both print as 1. Doubles get
// six decimals, so 0.5 prints as 0.500000.
std::string FormatPropertyValue(const PropertyValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "nil"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return std::to_string(d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

RoomProbe::RoomProbe(std::shared_ptr<R::IRellixClient> client, std::ostream& out, std::chrono::milliseconds waitLimit)
    : m_Client(std::move(client)), m_Out(out), m_WaitLimit(waitLimit) {
  // All five handlers wrap the same client that Pump, Close and the drop command use directly, so
  // both routes act on one connection.
  m_Controller = std::make_shared<R::RellixMultiplayerController>(
      std::make_shared<R::RellixConnectionHandler>(m_Client), std::make_shared<R::RellixMatchMakingHandler>(m_Client),
      std::make_shared<R::RellixRoomHandler>(m_Client), std::make_shared<R::RellixEventHandler>(m_Client),
      std::make_shared<R::RellixLobbyHandler>(m_Client));
  // Hooked up before the constructor returns, so the first command already has its events
  // reported.
  _Follow();
}

RoomProbe::~RoomProbe() = default;

// Gives each event its report line. The first words of these lines are what wait matches, so
// rewording one breaks the scripts that wait for it.
void RoomProbe::_Follow() {
  using Qzt::Network::EDisconnectCause;
  using Qzt::Network::EErrorCode;
  using Qzt::Network::NetworkMessage;
  using Qzt::Network::NetworkRoom;
  using PlayerPtr = Qzt::Network::IMultiplayerController::PlayerPtr;
  Qzt::Network::IMultiplayerController& c = *m_Controller;
  // Makes the handler for one kind of failure. The returned lambda holds its own copy of the
  // pointer, so what must outlive it, as the string literals passed below do.
  const auto failure = [this](const char* what) {
    return [this, what](EErrorCode code, std::string message) {
      _Report(std::string(what) + " " + Qzt::Network::ToString(code) + " " + message);
    };
  };
  c.OnConnectedToMasterEvent.Add([this] { _Report("connected-to-master user=" + m_Client->UserId()); });
  c.OnDisconnectedEvent.Add(
      [this](EDisconnectCause cause, std::string) { _Report("disconnected " + Qzt::Network::ToString(cause)); });
  c.OnCreatedRoomEvent.Add([this] { _Report("created " + m_Controller->GetRoomName().value_or("?")); });
  c.OnCreateRoomFailedEvent.Add(failure("create-failed"));
  c.OnJoinedRoomEvent.Add([this] {
    const auto local = m_Controller->GetLocalPlayer();
    // Stays 0 when no player in the list is marked as master; the actor below likewise prints 0
    // without a local player.
    int master = 0;
    for (const auto& player : m_Controller->GetRoomPlayers())
      if (player->IsMasterClient) master = player->ActorNumber;
    _Report("joined " + m_Controller->GetRoomName().value_or("?") +
            " actor=" + std::to_string(local ? local->ActorNumber : 0) + " master=" + std::to_string(master));
  });
  c.OnJoinRoomFailedEvent.Add(failure("join-failed"));
  c.OnJoinRandomFailedEvent.Add(failure("random-failed"));
  c.OnLeftRoomEvent.Add([this] { _Report("left-room"); });
  c.OnJoinedLobbyEvent.Add([this] { _Report("lobby-joined"); });
  c.OnLeftLobbyEvent.Add([this] { _Report("lobby-left"); });
  c.OnRoomListUpdateEvent.Add([this](const std::vector<NetworkRoom>& rooms) {
    std::string line = "rooms " + std::to_string(rooms.size());
    for (const auto& room : rooms) line += " " + room.Name;
    _Report(line);
  });
  c.OnPlayerEnteredRoomEvent.Add([this](PlayerPtr player) {
    _Report("entered " + std::to_string(player->ActorNumber) + " " + player->DisplayName);
  });
  c.OnPlayerLeftRoomEvent.Add([this](PlayerPtr player) {
    _Report("left " + std::to_string(player->ActorNumber) + " inactive=" + (player->IsInactive ? "1" : "0"));
  });
  c.OnMasterClientSwitchedEvent.Add(
      [this](PlayerPtr player) { _Report("master " + std::to_string(player->ActorNumber)); });
  c.OnRoomPropertiesUpdateEvent.Add([this](const NetworkRoom& room) {
    const std::string properties = FormatProperties(room.CustomProperties);
    _Report("room-props open=" + std::to_string(room.IsOpen ? 1 : 0) + " visible=" +
            std::to_string(room.IsVisible ? 1 : 0) + " max=" + std::to_string(room.MaxPlayers) +
            (properties.empty() ? "" : " " + properties));
  });
  c.OnMessageReceivedEvent.Add([this](const NetworkMessage& message) {
    _Report("message code=" + std::to_string(message.Code) + " sender=" + std::to_string(message.SenderActorNumber) +
            " data=" + PrintableData(message.Message));
  });
}

void RoomProbe::Pump() { m_Client->Service(); }

// Disconnecting takes further servicing to finish, so this keeps pumping until the state changes.
// At the limit it returns without an error, and the client may then still be connected.
void RoomProbe::Close(std::chrono::milliseconds limit) {
  if (m_Client->State() == R::EClientState::Disconnected) return;
  m_Client->Disconnect();
  const auto until = std::chrono::steady_clock::now() + limit;
  while (m_Client->State() != R::EClientState::Disconnected && std::chrono::steady_clock::now() < until) {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Stored lines are not removed, so m_WaitCursor stays a valid index. The flush lets a process
// reading through a pipe see each line at once.
void RoomProbe::_Report(const std::string& line) {
  m_Reports.push_back(line);
  m_Out << line << '\n';
  m_Out.flush();
}

// Looks first at reports that came in before the wait, so an event that beat the command still
// counts. A match uses up everything before it: with "joined A" and then "entered 2" stored,
// waiting for "entered" moves the cursor past both, and a later wait for "joined" needs a new
// report. Only the start is compared, so "left" also matches "left-room".
EStep RoomProbe::_Wait(const std::string& prefix) {
  const auto until = std::chrono::steady_clock::now() + m_WaitLimit;
  for (;;) {
    for (std::size_t i = m_WaitCursor; i < m_Reports.size(); ++i) {
      if (m_Reports[i].compare(0, prefix.size(), prefix) == 0) {
        m_WaitCursor = i + 1;
        return EStep::Continue;
      }
    }
    // The deadline is checked after the search, so reports from the last pump are still looked at
    // before giving up.
    if (std::chrono::steady_clock::now() >= until) break;
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  _Report("error timed out waiting for \"" + prefix + "\"");
  return EStep::Failed;
}

// Expects at least two words, which Execute checks. Options are all read before the room is
// requested, so a bad one fails the command with nothing created.
EStep RoomProbe::_Create(const std::vector<std::string>& words) {
  const std::string name = words[1] == "-" ? std::string() : words[1];
  Qzt::Network::NetworkRoomOptions options;
  Qzt::Network::NetworkLobby lobby;
  for (std::size_t i = 2; i < words.size(); ++i) {
    std::string key;
    std::string value;
    long long number = 0;
    if (!SplitKeyValue(words[i], key, value)) {
      _Report("error not an option: " + words[i]);
      return EStep::Failed;
    }
    // Tried once for all options; the numeric ones below require it, so "max=abc" falls through to
    // the bad option error.
    const bool isNumber = ParseInt(value, number);
    // Needs a character after the prefix: "p.map=3" sets the property "map" to the integer 3,
    // while "p.=3" is a bad option.
    if (key.rfind("p.", 0) == 0 && key.size() > 2) {
      options.CustomProperties[key.substr(2)] = ParsePropertyValue(value);
    } else if (key == "lobby") {
      lobby.Name = value == "-" ? std::string() : value;
    } else if (key == "listed") {
      std::stringstream in(value);
      std::string item;
      while (std::getline(in, item, ',')) options.CustomRoomPropertiesForLobby.push_back(item);
    } else if (isNumber && key == "open") {
      options.IsOpen = number != 0;
    } else if (isNumber && key == "visible") {
      options.IsVisible = number != 0;
    } else if (isNumber && key == "publish") {
      options.PublishUserId = number != 0;
    } else if (isNumber && key == "max" && number >= 0 && number <= 255) {
      // The range test comes before the narrowing cast, which would turn 256 into 0.
      options.MaxPlayers = static_cast<std::uint8_t>(number);
    } else if (isNumber && key == "playerTtl") {
      options.PlayerTtl = static_cast<int>(number);
    } else if (isNumber && key == "emptyTtl") {
      options.EmptyRoomTtl = static_cast<int>(number);
    } else if (isNumber && key == "lobbyType" && number >= 0 && number <= 255) {
      lobby.Type = static_cast<Qzt::Network::NetworkLobby::EType>(number);
    } else {
      _Report("error bad option: " + words[i]);
      return EStep::Failed;
    }
  }
  // A refusal still continues, so a script can go on to wait for the "refused" line.
  if (!m_Controller->CreateRoom(name, options, lobby)) _Report("refused create " + words[1]);
  return EStep::Continue;
}

// False means only that the command was malformed. A send the controller turns down is reported
// here and returns true, so the script carries on.
bool RoomProbe::_Send(const std::vector<std::string>& words, const std::string& line) {
  long long code = 0;
  std::vector<int> targets;
  if (words.size() < 3 || !ParseInt(words[1], code) || code < 0 || code > 255 || !ParseActorList(words[2], targets))
    return false;
  const Qzt::Network::NetworkMessage message(static_cast<std::uint8_t>(code), Engine::ToBytes(RestAfterWords(line, 3)));
  const bool sent = targets.empty() ? m_Controller->SendMessage(message) : m_Controller->SendMessage(message, targets);
  if (!sent) _Report("refused " + RestAfterWords(line, 0));
  return true;
}

Qzt::Network::IMultiplayerController::PlayerPtr RoomProbe::_Member(int actorNumber) const {
  for (const auto& player : m_Controller->GetRoomPlayers())
    if (player->ActorNumber == actorNumber) return player;
  return nullptr;
}

// Reads the current options, changes one flag and writes the whole set back, so the other settings
// keep their values. Without options to read it returns false, which Execute reports as refused.
bool RoomProbe::_ChangeOptions(bool open, bool value) {
  auto options = m_Controller->GetRoomOptions();
  if (!options) return false;
  (open ? options->IsOpen : options->IsVisible) = value;
  return m_Controller->SetRoomOptions(*options);
}

// A '#' cuts the line wherever it stands, even inside text: "send 1 * a#b" sends "a". The number
// of words is part of most conditions below, so "join" without a name matches no branch and ends
// in the last else.
EStep RoomProbe::Execute(const std::string& rawLine) {
  const std::string line = rawLine.substr(0, rawLine.find('#'));
  const auto words = SplitWords(line);
  // Blank and comment lines return here, without the flush and pump at the end.
  if (words.empty()) return EStep::Continue;
  const std::string& command = words[0];
  const auto arity = [&](std::size_t count) { return words.size() == count + 1; };
  // Leaves step at Continue: a refused call is a result to report, not a reason to stop the
  // script.
  const auto refusedUnless = [&](bool started) {
    if (!started) _Report("refused " + RestAfterWords(line, 0));
  };
  long long number = 0;
  std::string key;
  std::string value;
  EStep step = EStep::Continue;
  Qzt::Network::IMultiplayerController& c = *m_Controller;

  if (command == "quit") {
    step = EStep::Quit;
  } else if (command == "wait" && words.size() > 1) {
    step = _Wait(RestAfterWords(line, 1));
  } else if (command == "echo") {
    _Report("echo " + RestAfterWords(line, 1));
  } else if (command == "connect" && arity(0)) {
    refusedUnless(c.Connect());
  } else if (command == "reconnect" && arity(0)) {
    refusedUnless(c.Reconnect());
  } else if (command == "disconnect" && arity(0)) {
    c.Disconnect();
  } else if (command == "create" && words.size() >= 2) {
    step = _Create(words);
  } else if (command == "join" && arity(1)) {
    refusedUnless(c.JoinRoom(words[1]));
  } else if (command == "rejoin" && arity(1)) {
    refusedUnless(c.RejoinRoom(words[1]));
  } else if (command == "leave" && arity(0)) {
    refusedUnless(c.LeaveRoom());
  } else if (command == "drop" && arity(0)) {
    refusedUnless(m_Client->OpLeaveRoom(true));
  } else if ((command == "random" || command == "list") && words.size() >= 3 && ParseInt(words[2], number) &&
             number >= 0 && number <= 255) {
    const Qzt::Network::NetworkLobby lobby(words[1] == "-" ? std::string() : words[1],
                                           static_cast<Qzt::Network::NetworkLobby::EType>(number));
    const std::string filter = RestAfterWords(line, 3);
    if (command == "random") {
      refusedUnless(c.JoinRandomRoom(lobby, filter));
    } else {
      c.GetRoomList(lobby, filter);
    }
  } else if (command == "send") {
    if (!_Send(words, line)) step = EStep::Failed;
  } else if ((command == "master" || command == "kick") && arity(1) && ParseInt(words[1], number)) {
    const auto member = _Member(static_cast<int>(number));
    if (!member) {
      _Report("refused " + RestAfterWords(line, 0) + ": no such member");
    } else if (command == "master") {
      refusedUnless(c.SetMasterClient(*member));
    } else if (member->UserId.empty()) {
      // KickPlayer takes a user id, not an actor number, so a member without one can't be kicked.
      _Report("refused " + RestAfterWords(line, 0) + ": the room does not publish user ids");
    } else {
      c.KickPlayer(member->UserId);
    }
  } else if ((command == "room-prop" || command == "player-prop") && arity(1) &&
             SplitKeyValue(words[1], key, value)) {
    if (command == "room-prop") {
      c.SetRoomProperty(key, ParsePropertyValue(value));
    } else {
      c.SetLocalPlayerProperty(key, ParsePropertyValue(value));
    }
  } else if ((command == "open" || command == "visible") && arity(1) && ParseInt(words[1], number)) {
    refusedUnless(_ChangeOptions(command == "open", number != 0));
  } else if (command == "room" && arity(0)) {
    const auto name = c.GetRoomName();
    const auto options = c.GetRoomOptions();
    if (!name || !options) {
      _Report("room none");
    } else {
      std::string players;
      int master = 0;
      for (const auto& player : c.GetRoomPlayers()) {
        // An "i" marks an inactive member: "1,2i,3" means that actor 2 is inactive.
        players += (players.empty() ? "" : ",") + std::to_string(player->ActorNumber) + (player->IsInactive ? "i" : "");
        if (player->IsMasterClient) master = player->ActorNumber;
      }
      _Report("room " + *name + " master=" + std::to_string(master) + " players=" + players +
              " open=" + std::to_string(options->IsOpen ? 1 : 0) + " visible=" + std::to_string(options->IsVisible ? 1 : 0));
    }
  } else {
    step = EStep::Failed;
  }
  // _Wait and _Create report their own error before failing, while _Send and the last else don't;
  // checking the last report avoids a second error line for the same failure.
  if (step == EStep::Failed && (m_Reports.empty() || m_Reports.back().rfind("error ", 0) != 0))
    _Report("error cannot run: " + RestAfterWords(line, 0));
  // Reached after quit and failed commands too, so what a command queued is sent before the caller
  // acts on the step.
  m_Client->SendOutgoingCommands();
  Pump();
  return step;
}

}  // namespace Vesko::RoomProbe

#include "RoomProbe.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <thread>

namespace Vesko::RoomProbe {

namespace R = Qzt::Network::Rellix;
using Qzt::Network::PropertyMap;
using Qzt::Network::PropertyValue;

namespace {

bool ParseInt(const std::string& text, long long& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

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

const char* StateName(R::EClientState state) {
  switch (state) {
    case R::EClientState::Disconnected: return "Disconnected";
    case R::EClientState::ConnectingToMaster: return "ConnectingToMaster";
    case R::EClientState::ConnectedToMaster: return "ConnectedToMaster";
    case R::EClientState::JoiningLobby: return "JoiningLobby";
    case R::EClientState::JoinedLobby: return "JoinedLobby";
    case R::EClientState::Joining: return "Joining";
    case R::EClientState::Joined: return "Joined";
    case R::EClientState::Leaving: return "Leaving";
    case R::EClientState::Disconnecting: return "Disconnecting";
  }
  return "?";
}

bool SplitKeyValue(const std::string& word, std::string& key, std::string& value) {
  const auto eq = word.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = word.substr(0, eq);
  value = word.substr(eq + 1);
  return true;
}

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
  if (ParseInt(text, number) && number >= INT32_MIN && number <= INT32_MAX)
    return static_cast<std::int32_t>(number);
  return text;
}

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

RoomProbe::RoomProbe(R::IRellixClient& client, std::ostream& out, std::chrono::milliseconds waitLimit)
    : m_Client(client), m_Out(out), m_WaitLimit(waitLimit) {
  m_Client.AddCallbackTarget(static_cast<R::IConnectionCallbacks*>(this));
  m_Client.AddCallbackTarget(static_cast<R::IMatchmakingCallbacks*>(this));
  m_Client.AddCallbackTarget(static_cast<R::IInRoomCallbacks*>(this));
  m_Client.AddCallbackTarget(static_cast<R::ILobbyCallbacks*>(this));
  m_Client.AddCallbackTarget(static_cast<R::IOnEventCallback*>(this));
}

RoomProbe::~RoomProbe() {
  m_Client.RemoveCallbackTarget(static_cast<R::IConnectionCallbacks*>(this));
  m_Client.RemoveCallbackTarget(static_cast<R::IMatchmakingCallbacks*>(this));
  m_Client.RemoveCallbackTarget(static_cast<R::IInRoomCallbacks*>(this));
  m_Client.RemoveCallbackTarget(static_cast<R::ILobbyCallbacks*>(this));
  m_Client.RemoveCallbackTarget(static_cast<R::IOnEventCallback*>(this));
}

void RoomProbe::Pump() { m_Client.Service(); }

void RoomProbe::Close(std::chrono::milliseconds limit) {
  if (m_Client.State() == R::EClientState::Disconnected) return;
  m_Client.Disconnect();
  const auto until = std::chrono::steady_clock::now() + limit;
  while (m_Client.State() != R::EClientState::Disconnected && std::chrono::steady_clock::now() < until) {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void RoomProbe::_Report(const std::string& line) {
  m_Reports.push_back(line);
  m_Out << line << '\n';
  m_Out.flush();
}

EStep RoomProbe::_Wait(const std::string& prefix) {
  const auto until = std::chrono::steady_clock::now() + m_WaitLimit;
  for (;;) {
    for (std::size_t i = m_WaitCursor; i < m_Reports.size(); ++i) {
      if (m_Reports[i].compare(0, prefix.size(), prefix) == 0) {
        m_WaitCursor = i + 1;
        return EStep::Continue;
      }
    }
    if (std::chrono::steady_clock::now() >= until) break;
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  _Report("error timed out waiting for \"" + prefix + "\"");
  return EStep::Failed;
}

EStep RoomProbe::_Create(const std::vector<std::string>& words) {
  const std::string name = words[1] == "-" ? std::string() : words[1];
  R::RoomOptions options;
  R::TypedLobby lobby;
  for (std::size_t i = 2; i < words.size(); ++i) {
    std::string key;
    std::string value;
    long long number = 0;
    if (!SplitKeyValue(words[i], key, value)) {
      _Report("error not an option: " + words[i]);
      return EStep::Failed;
    }
    const bool isNumber = ParseInt(value, number);
    if (key.rfind("p.", 0) == 0 && key.size() > 2) {
      options.CustomRoomProperties[key.substr(2)] = ParsePropertyValue(value);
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
    } else if (isNumber && key == "max" && number >= 0 && number <= 255) {
      options.MaxPlayers = static_cast<std::uint8_t>(number);
    } else if (isNumber && key == "playerTtl") {
      options.PlayerTtl = static_cast<int>(number);
    } else if (isNumber && key == "emptyTtl") {
      options.EmptyRoomTtl = static_cast<int>(number);
    } else if (isNumber && key == "lobbyType" && number >= 0 && number <= 255) {
      lobby.Type = static_cast<std::uint8_t>(number);
    } else {
      _Report("error bad option: " + words[i]);
      return EStep::Failed;
    }
  }
  if (!m_Client.OpCreateRoom(name, options, lobby)) _Report("refused create " + words[1]);
  return EStep::Continue;
}

bool RoomProbe::_Send(const std::vector<std::string>& words, const std::string& line) {
  long long code = 0;
  std::vector<int> targets;
  if (words.size() < 3 || !ParseInt(words[1], code) || code < 0 || code > 255 || !ParseActorList(words[2], targets))
    return false;
  const std::string text = RestAfterWords(line, 3);
  if (!m_Client.OpRaiseEvent(static_cast<std::uint8_t>(code), Engine::ToBytes(text), targets, true))
    _Report("refused " + RestAfterWords(line, 0));
  return true;
}

EStep RoomProbe::Execute(const std::string& rawLine) {
  const std::string line = rawLine.substr(0, rawLine.find('#'));
  const auto words = SplitWords(line);
  if (words.empty()) return EStep::Continue;
  const std::string& command = words[0];
  const auto arity = [&](std::size_t count) { return words.size() == count + 1; };
  const auto refusedUnless = [&](bool started) {
    if (!started) _Report("refused " + RestAfterWords(line, 0));
  };
  long long number = 0;
  std::string key;
  std::string value;
  EStep step = EStep::Continue;

  if (command == "quit") {
    step = EStep::Quit;
  } else if (command == "wait" && words.size() > 1) {
    step = _Wait(RestAfterWords(line, 1));
  } else if (command == "echo") {
    _Report("echo " + RestAfterWords(line, 1));
  } else if (command == "connect" && arity(0)) {
    refusedUnless(m_Client.ConnectUsingSettings());
  } else if (command == "reconnect" && arity(0)) {
    refusedUnless(m_Client.ReconnectToMaster());
  } else if (command == "disconnect" && arity(0)) {
    m_Client.Disconnect();
  } else if (command == "create" && words.size() >= 2) {
    step = _Create(words);
  } else if (command == "join" && arity(1)) {
    refusedUnless(m_Client.OpJoinRoom(words[1]));
  } else if (command == "rejoin" && arity(1)) {
    refusedUnless(m_Client.OpRejoinRoom(words[1]));
  } else if (command == "leave" && arity(0)) {
    refusedUnless(m_Client.OpLeaveRoom(false));
  } else if (command == "drop" && arity(0)) {
    refusedUnless(m_Client.OpLeaveRoom(true));
  } else if ((command == "random" || command == "list" || command == "lobby") && words.size() >= 3 &&
             ParseInt(words[2], number) && number >= 0 && number <= 255) {
    R::TypedLobby lobby{words[1] == "-" ? std::string() : words[1], static_cast<std::uint8_t>(number)};
    const std::string filter = RestAfterWords(line, 3);
    if (command == "random") {
      std::optional<R::TypedLobby> given;
      if (words[1] != "-") given = lobby;
      refusedUnless(m_Client.OpJoinRandomRoom({}, 0, given, filter));
    } else if (command == "list") {
      refusedUnless(m_Client.OpGetCustomRoomList(lobby, filter));
    } else if (filter.empty()) {
      refusedUnless(m_Client.OpJoinLobby(lobby));
    } else {
      step = EStep::Failed;
    }
  } else if (command == "leave-lobby" && arity(0)) {
    refusedUnless(m_Client.OpLeaveLobby());
  } else if (command == "send") {
    if (!_Send(words, line)) step = EStep::Failed;
  } else if ((command == "master" || command == "kick") && arity(1) && ParseInt(words[1], number)) {
    const int actor = static_cast<int>(number);
    refusedUnless(command == "master" ? m_Client.SetMasterClient(actor) : m_Client.CloseConnection(actor));
  } else if ((command == "room-prop" || command == "player-prop") && arity(1) &&
             SplitKeyValue(words[1], key, value)) {
    const PropertyMap properties{{key, ParsePropertyValue(value)}};
    refusedUnless(command == "room-prop" ? m_Client.SetRoomProperties(properties)
                                         : m_Client.SetLocalPlayerProperties(properties));
  } else if ((command == "open" || command == "visible") && arity(1) && ParseInt(words[1], number)) {
    refusedUnless(command == "open" ? m_Client.SetRoomIsOpen(number != 0) : m_Client.SetRoomIsVisible(number != 0));
  } else if (command == "state" && arity(0)) {
    _Report(std::string("state ") + StateName(m_Client.State()));
  } else if (command == "room" && arity(0)) {
    const R::ServiceRoom* room = m_Client.CurrentRoom();
    if (room == nullptr) {
      _Report("room none");
    } else {
      std::string players;
      for (const auto& [actor, player] : room->Players)
        players += (players.empty() ? "" : ",") + std::to_string(actor) + (player.IsInactive ? "i" : "");
      _Report("room " + room->Name + " master=" + std::to_string(room->MasterClientId) + " players=" + players +
              " open=" + std::to_string(room->IsOpen ? 1 : 0) + " visible=" + std::to_string(room->IsVisible ? 1 : 0));
    }
  } else {
    step = EStep::Failed;
  }
  if (step == EStep::Failed && (m_Reports.empty() || m_Reports.back().rfind("error ", 0) != 0))
    _Report("error cannot run: " + RestAfterWords(line, 0));
  m_Client.SendOutgoingCommands();
  Pump();
  return step;
}

void RoomProbe::OnConnectedToMaster() { _Report("connected-to-master user=" + m_Client.UserId()); }

void RoomProbe::OnDisconnected(R::EServiceDisconnectCause cause) { _Report("disconnected " + R::ToString(cause)); }

void RoomProbe::OnCreatedRoom() {
  const R::ServiceRoom* room = m_Client.CurrentRoom();
  _Report("created " + (room != nullptr ? room->Name : std::string("?")));
}

void RoomProbe::OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) {
  _Report("create-failed " + std::to_string(returnCode) + " " + message);
}

void RoomProbe::OnJoinedRoom() {
  const R::ServiceRoom* room = m_Client.CurrentRoom();
  _Report("joined " + (room != nullptr ? room->Name : std::string("?")) +
          " actor=" + std::to_string(m_Client.LocalPlayer().ActorNumber) +
          " master=" + std::to_string(room != nullptr ? room->MasterClientId : 0));
}

void RoomProbe::OnJoinRoomFailed(std::int16_t returnCode, const std::string& message) {
  _Report("join-failed " + std::to_string(returnCode) + " " + message);
}

void RoomProbe::OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) {
  _Report("random-failed " + std::to_string(returnCode) + " " + message);
}

void RoomProbe::OnLeftRoom() { _Report("left-room"); }

void RoomProbe::OnPlayerEnteredRoom(const R::ServicePlayer& player) {
  _Report("entered " + std::to_string(player.ActorNumber) + " " + player.NickName);
}

void RoomProbe::OnPlayerLeftRoom(const R::ServicePlayer& player) {
  _Report("left " + std::to_string(player.ActorNumber) + " inactive=" + (player.IsInactive ? "1" : "0"));
}

void RoomProbe::OnRoomPropertiesUpdate(const PropertyMap& changed) {
  _Report("room-props " + FormatProperties(changed));
}

void RoomProbe::OnPlayerPropertiesUpdate(const R::ServicePlayer& player, const PropertyMap& changed) {
  _Report("player-props " + std::to_string(player.ActorNumber) + " " + FormatProperties(changed));
}

void RoomProbe::OnMasterClientSwitched(const R::ServicePlayer& newMaster) {
  _Report("master " + std::to_string(newMaster.ActorNumber));
}

void RoomProbe::OnJoinedLobby() { _Report("lobby-joined"); }

void RoomProbe::OnLeftLobby() { _Report("lobby-left"); }

void RoomProbe::OnRoomListUpdate(const std::vector<R::RoomInfo>& rooms) {
  std::string line = "rooms " + std::to_string(rooms.size());
  for (const auto& room : rooms) line += " " + room.Name;
  _Report(line);
}

void RoomProbe::OnEvent(const R::EventData& event) {
  _Report("event code=" + std::to_string(event.Code) + " sender=" + std::to_string(event.Sender) +
          " data=" + PrintableData(event.CustomData));
}

}  // namespace Vesko::RoomProbe

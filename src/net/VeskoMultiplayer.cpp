/*
 * Connects the match code to the room service and falls back to the offline controller while no
 * service controller is in place. InitNetworking builds the client, its handlers and the
 * controller; Tick then drives the client, whose callbacks fill the message queues, store
 * reconnection tokens and record connects and drops. Tick also carries out the reconnection that
 * _OnDisconnected or ConnectIfNeeded scheduled. The match code takes messages from the queues in
 * its own time through the Dequeue methods. Cleanup undoes the wiring and must come before a
 * second InitNetworking.
 */
#include "net/VeskoMultiplayer.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "engine/runtime/Time.h"
#include "game/host/IPlatformServices.h"
#include "game/host/RefusingMessageValidator.h"
#include "net/RoomServerAddress.h"
#include "net/VeskoRellixConnectionHandler.h"
#include "net/rellix/IRellixClient.h"
#include "net/rellix/RellixClientFactory.h"
#include "net/rellix/RellixEventHandler.h"
#include "net/rellix/RellixLobbyHandler.h"
#include "net/rellix/RellixMatchMakingHandler.h"
#include "net/rellix/RellixMultiplayerController.h"
#include "net/rellix/RellixRoomHandler.h"

namespace Vesko {

using Qzt::Network::EDisconnectCause;
using Qzt::Network::IMultiplayerController;
using Qzt::Network::NetworkMessage;
namespace Rellix = Qzt::Network::Rellix;

namespace {

// The message is moved out before pop_front, which destroys the element that front() refers to.
std::optional<NetworkMessage> PopFront(std::deque<NetworkMessage>& queue) {
  if (queue.empty()) return std::nullopt;
  NetworkMessage message = std::move(queue.front());
  queue.pop_front();
  return message;
}

// Lines may quote members' ids and versions: each stays one bounded line.
void Log(std::string_view message) { QztLogger::M::Log(VeskoMultiplayer::kLogChannel, Engine::Text::Excerpt(message)); }
void LogWarning(std::string_view message) {
  QztLogger::M::LogWarning(VeskoMultiplayer::kLogChannel, Engine::Text::Excerpt(message));
}
void LogError(std::string_view message) {
  QztLogger::M::LogError(VeskoMultiplayer::kLogChannel, Engine::Text::Excerpt(message));
}

// The one clock behind the reconnection schedule and the wait for the game history, so their
// timestamps can be compared. A value of -1 in either means that nothing is scheduled or awaited.
double Now() { return Engine::Time::realtimeSinceStartup(); }


}  // namespace

VeskoMultiplayer::VeskoMultiplayer(std::shared_ptr<IGameMessageValidator> messageValidator) {
  SetMessageValidator(std::move(messageValidator));
}

// The controller and the client may be shared with others and hold callbacks into this object, so
// these must be removed before it goes.
VeskoMultiplayer::~VeskoMultiplayer() { Cleanup(); }

std::shared_ptr<IMultiplayerController> VeskoMultiplayer::ControllerPtr() const {
  // Both conditions are needed: local play uses the offline controller even when a service
  // controller exists.
  if (!m_Local && m_MultiplayerController) return m_MultiplayerController;
  return OfflineMatchNetwork::ControllerPtr();
}

// [SECTION] Building the networking

void VeskoMultiplayer::InitNetworking() {
  if (m_MultiplayerController) {
    LogError("InitNetworking: Already initialized - call Cleanup first");
    return;
  }
  Rellix::ClientSettings settings;
  settings.ServerAddress = Network::RoomServerAddress();
  // One user id for every session of this process: a server-made one would
  // change with each new session (a reconnection after a drop, a version
  // switch), and the seats of a match belong to user ids. With a return
  // record, one for every run of this device too.
  settings.UserId = m_ReturnRecord ? m_ReturnRecord->UserId() : Network::RoomReturnRecord::NewUserId();
  InitNetworking(Rellix::MakeRellixClient(settings));
}

void VeskoMultiplayer::InitNetworking(std::shared_ptr<Rellix::IRellixClient> client) {
  if (m_MultiplayerController) {
    LogError("InitNetworking: Already initialized - call Cleanup first");
    return;
  }
  if (!client) {
    LogError("InitNetworking: no room service client; the game stays offline");
    return;
  }
  // Reached only with a usable client, so a failed initialization leaves the facade in the mode it
  // was in.
  m_Local = false;
  m_Client = std::move(client);
  // With a return record every session presents the device's own user id.
  if (m_ReturnRecord && m_Client->Settings().UserId.empty()) m_Client->Settings().UserId = m_ReturnRecord->UserId();
  // The listener holds a plain pointer to this object; Cleanup takes it off again while the client
  // is still at hand.
  m_Client->SetTokenListener(
      [this](const std::string& roomName, const std::string& token) { _OnReconnectionToken(roomName, token); });
  m_VeskoRellixConnectionHandler = std::make_shared<Network::VeskoRellixConnectionHandler>(m_Client);
  auto matchMaking = std::make_shared<Rellix::RellixMatchMakingHandler>(m_Client);
  auto room = std::make_shared<Rellix::RellixRoomHandler>(m_Client);
  auto events = std::make_shared<Rellix::RellixEventHandler>(m_Client);
  auto lobby = std::make_shared<Rellix::RellixLobbyHandler>(m_Client);
  // The connection handler is shared between the controller and this class, which reads and sets
  // the multiplayer version through it.
  m_MultiplayerController = std::make_shared<Rellix::RellixMultiplayerController>(
      m_VeskoRellixConnectionHandler, std::move(matchMaking), std::move(room), std::move(events), std::move(lobby));
  _Follow(*m_MultiplayerController);
}

// The callbacks are removed first, while the pointers to their sources are still held. A repeated
// call finds null pointers and changes nothing. Messages already queued are left alone;
// ClearNetworkMessageQueues drops those.
void VeskoMultiplayer::Cleanup() {
  if (m_MultiplayerController) _Unfollow(*m_MultiplayerController);
  if (m_Client) m_Client->SetTokenListener(nullptr);
  m_MultiplayerController.reset();
  m_VeskoRellixConnectionHandler.reset();
  m_Client.reset();
  m_Local = true;
}

void VeskoMultiplayer::SetController(std::shared_ptr<IMultiplayerController> controller) {
  // Detaches from the old controller and drops the client, so with a controller set here Tick has
  // no client to service and the version is kept in m_MultiplayerVersion. A null controller means
  // local play.
  Cleanup();
  m_MultiplayerController = std::move(controller);
  m_Local = !m_MultiplayerController;
  if (m_MultiplayerController) _Follow(*m_MultiplayerController);
}

// The three registrations must match the removals in _Unfollow one for one.
void VeskoMultiplayer::_Follow(IMultiplayerController& controller) {
  controller.OnMessageReceivedEvent.Add(this, &VeskoMultiplayer::OnMessageReceived);
  controller.OnDisconnectedEvent.Add(this, &VeskoMultiplayer::_OnDisconnected);
  controller.OnConnectedEvent.Add(this, &VeskoMultiplayer::_OnConnected);
}

void VeskoMultiplayer::_Unfollow(IMultiplayerController& controller) {
  controller.OnMessageReceivedEvent.Remove(this, &VeskoMultiplayer::OnMessageReceived);
  controller.OnDisconnectedEvent.Remove(this, &VeskoMultiplayer::_OnDisconnected);
  controller.OnConnectedEvent.Remove(this, &VeskoMultiplayer::_OnConnected);
}

// [SECTION] Connection and the reconnection schedule

void VeskoMultiplayer::ConnectIfNeeded(const std::string& multiplayerGameVersion) {
  if (!m_MultiplayerController) {
    LogError("ConnectIfNeeded: no room-service controller to connect - InitNetworking has not run");
    return;
  }
  IMultiplayerController& controller = *m_MultiplayerController;
  const bool connectedAndReady = controller.IsConnectedAndReady();
  const std::optional<std::string> current = MultiplayerVersion();
  // An unset version differs from every requested one, so the first call always goes on to set it
  // and connect.
  if (current != multiplayerGameVersion) {
    if (connectedAndReady) {
      Log("Disconnecting: version we want is " + multiplayerGameVersion + ", have " + current.value_or(""));
      controller.Disconnect();
    }
    // Set after the old session is closed and before Connect, so that the new session is opened
    // with the requested version.
    _SetMultiplayerVersion(multiplayerGameVersion);
  } else if (connectedAndReady) {
    return;
  }
  // The retry is scheduled first and withdrawn only if Connect returns true. If the last attempt
  // ran at 100 seconds, a refused Connect leaves the next one due at 100 + RECONNECT_RETRY_WAIT.
  // Tick carries it out only once a connection has existed.
  m_NextReconnectScheduleTimestamp = m_LastReconnectExecuteTimestamp + RECONNECT_RETRY_WAIT;
  if (controller.Connect()) m_NextReconnectScheduleTimestamp = -1;
}

std::optional<std::string> VeskoMultiplayer::MultiplayerVersion() const {
  // The version has two homes: the connection handler when there is one, else the member.
  // _SetMultiplayerVersion makes the same choice, and the two must stay in step.
  return m_VeskoRellixConnectionHandler ? m_VeskoRellixConnectionHandler->MultiplayerVersion() : m_MultiplayerVersion;
}

void VeskoMultiplayer::_SetMultiplayerVersion(const std::string& multiplayerVersion) {
  if (m_VeskoRellixConnectionHandler) {
    m_VeskoRellixConnectionHandler->SetMultiplayerVersion(multiplayerVersion);
  } else {
    m_MultiplayerVersion = multiplayerVersion;
  }
}

void VeskoMultiplayer::Tick() {
  // Callbacks (and with them every event of the controller) arrive only here.
  if (m_Client) m_Client->Service();
  // Tested after Service, because its callbacks may just have reported the first connection or a
  // drop. Before the first connection nothing is retried from here.
  if (!m_HasConnected || !m_MultiplayerController) return;
  const double now = Now();
  if (m_NextReconnectScheduleTimestamp < 0 || m_NextReconnectScheduleTimestamp > now) return;
  // The time is stamped and the schedule cleared before the calls below. _OnDisconnected schedules
  // only when nothing is scheduled, so a drop they raise is timed from this attempt and not from
  // the previous one.
  m_LastReconnectExecuteTimestamp = now;
  m_NextReconnectScheduleTimestamp = -1;
  IMultiplayerController& controller = *m_MultiplayerController;
  // Connected again meanwhile (another caller connected): an attempt now
  // would only tear the working connection down.
  if (controller.IsConnectedAndReady()) {
    m_LastDisconnectCause = EDisconnectCause::None;
    return;
  }
  // With an expired ticket Reconnect is skipped, and a full disconnect and connect takes its
  // place.
  if (m_LastDisconnectCause == EDisconnectCause::AuthenticationTicketExpired) {
    LogWarning("Auth ticket was expired: disconnect and connect again");
    controller.Disconnect();
    if (!controller.Connect()) m_NextReconnectScheduleTimestamp = now + RECONNECT_RETRY_WAIT;
  } else {
    LogWarning("Attempting to reconnect");
    if (!controller.Reconnect()) {
      // Set before the fallback, so the retry stands unless Connect returns true. After that, a
      // connection that still fails is retried only when _OnDisconnected reports it.
      m_NextReconnectScheduleTimestamp = now + RECONNECT_RETRY_WAIT;
      controller.Disconnect();
      if (controller.Connect()) m_NextReconnectScheduleTimestamp = -1;
    }
  }
  m_LastDisconnectCause = EDisconnectCause::None;
}

void VeskoMultiplayer::_OnConnected() {
  LogWarning("_OnConnected");
  // Opens the reconnection part of Tick; the flag stays set through later drops.
  m_HasConnected = true;
}

void VeskoMultiplayer::_OnDisconnected(EDisconnectCause cause, std::string /*reason*/) {
  LogWarning("_OnDisconnected: " + Qzt::Network::ToString(cause));
  // A disconnect this side asked for must not schedule a reconnection, or Tick would undo it. For
  // other causes, with the last attempt at 40 seconds and a drop at 500, the retry is due at 40 +
  // RECONNECT_RETRY_WAIT, which has already passed if the wait is under 460 seconds.
  const bool asked = cause == EDisconnectCause::None || cause == EDisconnectCause::DisconnectByClientLogic;
  // Counted from the last attempt: after a long quiet time it falls due at once.
  if (!asked && m_NextReconnectScheduleTimestamp < 0)
    m_NextReconnectScheduleTimestamp = m_LastReconnectExecuteTimestamp + RECONNECT_RETRY_WAIT;
  m_LastDisconnectCause = cause;
}

// [SECTION] The room

bool VeskoMultiplayer::IsMaster() const {
  // In local play there is no other device to lead the match, so this one does. In a room, a
  // missing local player counts as not being the master.
  if (m_Local) return true;
  const auto local = Controller().GetLocalPlayer();
  return local && local->IsMasterClient;
}

// Without room options both this and IsRoomOpen answer false, so a false here does not prove that
// the room is public.
bool VeskoMultiplayer::IsRoomPrivate() const {
  const auto options = Controller().GetRoomOptions();
  return options && !options->IsVisible;
}

bool VeskoMultiplayer::IsRoomOpen() const {
  const auto options = Controller().GetRoomOptions();
  return options && options->IsOpen;
}

bool VeskoMultiplayer::_ApplyRoomPrivacy(bool isOpen, bool isVisible, int playerTtl, int maxPlayers) {
  IMultiplayerController& controller = Controller();
  const auto options = controller.GetRoomOptions();
  // Outside a room nothing is changed, the platform's lobby included, and the callers log no
  // success.
  if (!options) return false;
  options->IsOpen = isOpen;
  options->IsVisible = isVisible;
  options->PlayerTtl = playerTtl;
  options->EmptyRoomTtl = kEmptyRoomTtl;
  controller.SetRoomOptions(*options);
  if (m_PlatformServices) {
    const int members = static_cast<int>(controller.GetRoomPlayers().size());
    // The platform takes the opposite sense: a closed room is a locked lobby. The member count is
    // the number of entries GetRoomPlayers returns.
    m_PlatformServices->SetFriendLobbyLocked(!isOpen, members, maxPlayers);
  }
  return true;
}

void VeskoMultiplayer::MakeRoomPrivate(int maxPlayers) {
  // Private means closed as well as unlisted, so both flags are false.
  if (_ApplyRoomPrivacy(false, false, kPrivatePlayerTtl, maxPlayers)) Log("Room has been made private");
}

void VeskoMultiplayer::MakeRoomPublic(bool wasVisible, int maxPlayers) {
  // Opening does not list a room that was unlisted before: wasVisible decides that.
  if (_ApplyRoomPrivacy(true, wasVisible, kPublicPlayerTtl, maxPlayers)) Log("Room has been made public");
}

void VeskoMultiplayer::RequestMasterClientSwap() {
  IMultiplayerController& controller = Controller();
  for (const auto& player : controller.GetRoomPlayers()) {
    // The first remaining entry in the controller's order is chosen. Without another active player
    // the loop ends and no request is made.
    if (!player || player->IsMasterClient || player->IsInactive || player->IsLocal) continue;
    controller.SetMasterClient(*player);
    LogWarning("Master client swap requested, new master will be " + player->UserId);
    return;
  }
}

// [SECTION] The return record

void VeskoMultiplayer::SetReturnMatch(std::optional<Network::RoomReturnRecord::Room> match) {
  m_ReturnMatch = std::move(match);
  // The match and its token can arrive in either order; each arrival tries to write, and the
  // record is saved once both are there.
  _WriteReturnRecord();
}

void VeskoMultiplayer::ForgetReturn() {
  // With the match gone too, a token that still arrives is remembered but writes no record.
  m_ReturnMatch.reset();
  m_LatestToken.reset();
  if (m_ReturnRecord) m_ReturnRecord->Forget();
}

void VeskoMultiplayer::PrepareRejoin(const std::string& roomName, const std::string& token) {
  if (!m_Client) {
    LogError("PrepareRejoin: no room service client - InitNetworking has not run");
    return;
  }
  m_Client->SetReconnectionToken(roomName, token);
  // Kept here as well, so that a following SetReturnMatch can save a record before the service
  // issues a new token.
  m_LatestToken.emplace(roomName, token);
}

void VeskoMultiplayer::_OnReconnectionToken(const std::string& roomName, const std::string& token) {
  // A token of another room than the current one (an older room's, late)
  // opens no seat of this match.
  const auto current = m_MultiplayerController ? m_MultiplayerController->GetRoomName() : std::nullopt;
  // With no current room name the token is accepted, since there is nothing to compare it with.
  if (current && *current != roomName) {
    LogWarning("A reconnection token of room " + roomName + " came while in room " + *current + ": not kept");
    return;
  }
  m_LatestToken.emplace(roomName, token);
  _WriteReturnRecord();
}

void VeskoMultiplayer::_WriteReturnRecord() {
  if (!m_ReturnRecord || !m_ReturnMatch || !m_LatestToken) return;
  // Works on a copy: the name and token saved are those of the latest token, whatever the stored
  // match held in these fields.
  Network::RoomReturnRecord::Room room = *m_ReturnMatch;
  room.RoomName = m_LatestToken->first;
  room.Token = m_LatestToken->second;
  m_ReturnRecord->Save(room);
}

// [SECTION] Messages

std::optional<NetworkMessage> VeskoMultiplayer::DequeueNetworkMessage() {
  if (m_Local) return std::nullopt;
  if (IsAwaitingGameHistory()) {
    const IMultiplayerController& controller = Controller();
    // A device that has left the room, or has become the master itself, has no one to receive the
    // game from. Clearing the timestamp lets the queued messages through in this same call.
    if (!controller.IsInRoom() || IsMaster()) {
      Log("No game to wait for any more (out of the room, or the master now): the queued messages run");
      m_AwaitingGameHistorySince = -1;
    } else if (Now() - m_AwaitingGameHistorySince > GAME_HISTORY_WAIT) {
      LogWarning("The master's game did not arrive in time: the queued messages run on this device's game");
      m_AwaitingGameHistorySince = -1;
    } else {
      // The history is taken out of turn and the others keep their order. From a queue of A, B,
      // ActionHistory, C this call returns ActionHistory, and later calls return A, B and C.
      const auto history = std::find_if(m_QueuedEvents.begin(), m_QueuedEvents.end(), [](const NetworkMessage& message) {
        return message.Code == static_cast<std::uint8_t>(ENetworkMessageType::ActionHistory);
      });
      // Messages already queued are held back, so the caller sees none until the history comes or
      // the wait ends.
      if (history == m_QueuedEvents.end()) return std::nullopt;
      NetworkMessage message = std::move(*history);
      m_QueuedEvents.erase(history);
      m_AwaitingGameHistorySince = -1;
      return message;
    }
  }
  return PopFront(m_QueuedEvents);
}

void VeskoMultiplayer::AwaitGameHistory() {
  if (m_Local) return;
  Log("Waiting for the master's game before running what the others sent");
  // A repeated call starts the waiting time again from now.
  m_AwaitingGameHistorySince = Now();
}

std::optional<NetworkMessage> VeskoMultiplayer::DequeueRemoteFeedbackEvent() {
  // This queue and the one for local game data are not held back by the wait for the history.
  return PopFront(m_QueuedRemoteFeedbackEvents);
}

std::optional<NetworkMessage> VeskoMultiplayer::DequeueRemoteLocalGameDataEvent() {
  return PopFront(m_QueuedRemoteLocalGameData);
}

void VeskoMultiplayer::ClearNetworkMessageQueues() {
  // The wait for the history is not ended here; an ActionHistory that arrives later still ends it.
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
    // Codes without a queue of their own land here, ActionHistory among them, which is where
    // DequeueNetworkMessage looks for it.
    default:
      m_QueuedEvents.push_back(message);
      break;
  }
}

bool VeskoMultiplayer::SendNetworkMessage(ENetworkMessageType type, const std::string& payload) {
  // The type travels as a single byte, so the values of ENetworkMessageType must stay within 0 to
  // 255 to be told apart on arrival.
  return Controller().SendMessage(NetworkMessage(static_cast<std::uint8_t>(type), Engine::ToBytes(payload)));
}

// A null validator is replaced by the refusing one, so m_MessageValidator is set from construction
// on.
void VeskoMultiplayer::SetMessageValidator(std::shared_ptr<IGameMessageValidator> messageValidator) {
  m_MessageValidator =
      messageValidator ? std::move(messageValidator) : std::make_shared<Host::RefusingMessageValidator>(kLogChannel);
}

}  // namespace Vesko

#include "game/logic/GamePhaseLogic.h"

#include <string_view>
#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/logging/M.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Text.h"
#include "engine/json/Archive.h"
#include "engine/json/EnumInfo.h"
#include "game/actions/ActionCheck.h"
#include "game/actions/ActionConsequenceRules.h"
#include "game/actions/ActionInvariantError.h"
#include "game/actions/LobbySettingActions.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/GameFlowEventDispatchers.h"
#include "game/feedback/FeedbackAction.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/DiceRemoteEvent.h"
#include "game/host/EMatchMessage.h"
#include "game/host/IConnectionPopups.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameMessageValidator.h"
#include "game/host/IGameView.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/IMatchShell.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/host/room/GameRoomLobby.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/ITimeProvider.h"
#include "game/logic/InactivityLogic.h"
#include "game/logic/LoadGameLogic.h"
#include "game/logic/MasterClientPhaseLogic.h"
#include "game/state/GameData.h"
#include "game/state/GameDataCheckpoint.h"
#include "game/state/LoadGameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"
#include "game/utils/ActionHistoryUtils.h"
#include "game/utils/UPlayersLocalPlay.h"

namespace Vesko::Logic {

using Action::BaseAction;
using Host::EMatchMessage;
using Qzt::Network::IMultiplayerController;
using Qzt::Network::NetworkMessage;
using Engine::Text::Excerpt;
using QztLogger::M;

namespace {

constexpr const char* kRoomChannel = "GameLogic";

using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>;

// A received tree one of whose actions failed its own check on the state
// the actions before it left: the tree is undone whole.
class ReceivedTreeRefused : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A received action's own text holds ids a peer chose: shown as an excerpt.
std::string Described(const BaseAction& action) {
  return Excerpt(action.ToString()) + " (" + Excerpt(action.JsonTypeName()) + ")";
}

}  // namespace

GamePhaseLogic::GamePhaseLogic() = default;
GamePhaseLogic::~GamePhaseLogic() { _UnsubscribeRoomEvents(); }

// [SECTION] Enter and exit

void GamePhaseLogic::Enter(GameContext& context) {
  m_GameContext = &context;
  _HandlePhaseEnterInputStateChange(context);
  _SubscribeRoomEvents(context);
  _CreateMasterClientLogicIfNeeded(context);
  const Data::GameData* gameData = context.GetGameData();
  if (gameData && gameData->GameType() == Data::EGameType::Online && !m_InactivityLogic)
    m_InactivityLogic = _CreateInactivityLogic();
}

void GamePhaseLogic::Exit(GameContext& context) {
  _HandlePhaseExitInputStateChange(context);
  _UnsubscribeRoomEvents();
  // The next phase follows the connection on its own.
  _CloseActiveConnectionPopup();
  if (auto master = std::move(m_MasterClientPhaseLogic)) master->Exit(context);
  if (auto inactivity = std::move(m_InactivityLogic)) inactivity->Exit(context);
}

void GamePhaseLogic::_CreateMasterClientLogicIfNeeded(GameContext& context) {
  if (auto old = std::move(m_MasterClientPhaseLogic)) old->Exit(context);
  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (!multiplayer || !multiplayer->IsMaster()) return;
  m_MasterClientPhaseLogic = _CreateMasterClientLogic();
  if (m_MasterClientPhaseLogic) m_MasterClientPhaseLogic->Enter(context);
}

void GamePhaseLogic::_SubscribeRoomEvents(GameContext& context) {
  _UnsubscribeRoomEvents();
  Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (!multiplayer) return;
  m_SubscribedController = multiplayer->ControllerPtr();
  IMultiplayerController& c = *m_SubscribedController;
  c.OnJoinedRoomEvent.Add(this, &GamePhaseLogic::_OnMultiplayerJoinedRoomEvent);
  c.OnMasterClientSwitchedEvent.Add(this, &GamePhaseLogic::_OnMultiplayerMasterClientSwitchedEvent);
  c.OnDisconnectedEvent.Add(this, &GamePhaseLogic::_OnMultiplayerDisconnectedEvent);
  c.OnLeftRoomEvent.Add(this, &GamePhaseLogic::_OnMultiplayerLeftRoomEvent);
  c.OnConnectedToMasterEvent.Add(this, &GamePhaseLogic::_OnMultiplayerConnectedToMasterEvent);
  c.OnJoinRoomFailedEvent.Add(this, &GamePhaseLogic::_OnMultiplayerJoinRoomFailedEvent);
  c.OnPlayerEnteredRoomEvent.Add(this, &GamePhaseLogic::_OnMultiplayerPlayerEnteredRoomEvent);
  c.OnPlayerLeftRoomEvent.Add(this, &GamePhaseLogic::_OnMultiplayerPlayerLeftRoomEvent);
}

void GamePhaseLogic::_UnsubscribeRoomEvents() {
  _UnsubscribeRoomCreation();
  if (!m_SubscribedController) return;
  IMultiplayerController& c = *m_SubscribedController;
  c.OnJoinedRoomEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerJoinedRoomEvent);
  c.OnMasterClientSwitchedEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerMasterClientSwitchedEvent);
  c.OnDisconnectedEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerDisconnectedEvent);
  c.OnLeftRoomEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerLeftRoomEvent);
  c.OnConnectedToMasterEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerConnectedToMasterEvent);
  c.OnJoinRoomFailedEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerJoinRoomFailedEvent);
  c.OnPlayerEnteredRoomEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerPlayerEnteredRoomEvent);
  c.OnPlayerLeftRoomEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerPlayerLeftRoomEvent);
  m_SubscribedController.reset();
}

void GamePhaseLogic::_UnsubscribeRoomCreation() {
  if (!m_RecreatingIn) return;
  m_RecreatingIn->OnCreatedRoomEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerRoomCreatedEvent);
  m_RecreatingIn->OnCreateRoomFailedEvent.Remove(this, &GamePhaseLogic::_OnMultiplayerRoomCreateFailedEvent);
  m_RecreatingIn.reset();
}

// [SECTION] Queries

int GamePhaseLogic::GetClientNumber() const {
  const Host::IMatchNetwork* multiplayer = m_GameContext ? m_GameContext->GetMultiplayer() : nullptr;
  if (!multiplayer) return -1;
  const auto local = multiplayer->Controller().GetLocalPlayer();
  return local ? local->ActorNumber : -1;
}

std::vector<std::optional<std::string>> GamePhaseLogic::GetPlayerIds(const GameContext& context) const {
  std::vector<std::optional<std::string>> ids;
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return ids;
  for (const auto& player : gameData->Players()) {
    if (player) {
      ids.emplace_back(player->PlayerId());
    } else {
      ids.emplace_back(std::nullopt);
    }
  }
  return ids;
}

bool GamePhaseLogic::ShouldSave(const Data::GameData& data, const LocalGameData* /*localGameData*/) {
  return !data.Ended() && !data.IsOnlineGame();
}

std::string GamePhaseLogic::AutoSaveName(Data::EGameType gameType) {
  return std::string(Data::LoadGameData::kAutoSavePrefix) + Engine::Json::EnumToString(gameType);
}

// [SECTION] The action pipeline

void GamePhaseLogic::RegisterAction(GameContext& context, BaseAction::Ptr action, bool replicate) {
  Data::GameData* gameData = context.GetGameData();
  if (!action || !gameData) {
    M::LogError(kLogChannel, action ? "No game data to register an action with" : "Refused to register a null action");
    return;
  }
  // Before anything records or runs it: a local action that fails is a
  // fault of the seat or view that made it and must not reach the peers; a
  // received one whose shape no device's rules make is a forgery.
  if (const std::string problem = _CheckRoot(context, *action, replicate); !problem.empty()) {
    M::LogError(kLogChannel, std::string(replicate ? "Refused local action " : "Refused incoming action ") +
                                 Described(*action) + ": " + Excerpt(problem) + "; it is neither run nor " +
                                 (replicate ? "sent" : "kept"));
    return;
  }
  if (replicate) {
    const ITimeProvider* clock = context.GetTimeProvider();
    action->SetTimestamp(clock ? clock->GetTime() : 0.0);
  }
  _History(*gameData).RegisterAction(action);
  _DoAction(context, action, replicate);
  // Before anything reads the seats' roles: the lobby's creation tells the room what this device is.
  _NotifyExecuted(context, action, replicate ? Action::EActionRun::Originated : Action::EActionRun::Received);
  if (GameLogic* gameLogic = context.GetGameLogic()) gameLogic->ReaffirmAllPlayerLogicTypes(context);
  if (context.GetFeedbackController()) _CreateFeedback(context, action);
  if (_AutosavesActions()) {
    // The action may have replaced the game data; save what is current.
    const auto& current = context.GetGameDataPtr();
    if (current) _SaveGame(current, context.GetLocalGameDataPtr(), AutoSaveName(current->GameType()));
  }
  _ReplicateAction(context, action, replicate);
  if (_RaisesActionExecuted()) {
    if (Events::EventDispatcherRegistry* registry = context.GetEventDispatcher())
      registry->GameFlowEventDispatchers.OnActionExecuted.Dispatch(&context, action.get(), replicate);
  }
}

void GamePhaseLogic::_DoAction(GameContext& context, const BaseAction::Ptr& action, bool replicate) {
  if (action->Executed())
    throw Action::ActionInvariantError("Action #" + std::to_string(action->ActionId()) +
                                       ": action was already executed. Executing an action multiple times can lead "
                                       "to serious consequences, you shouldn't be doing that.");
  Data::GameData& gameData = *context.GetGameData();
  if (replicate) {
    action->SetActionId(gameData.GameHistory().GenerateUniqueId(GetClientNumber()));
    const ITimeProvider* clock = context.GetTimeProvider();
    action->SetTimestamp(clock ? clock->GetTime() : 0.0);
  }
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  if (!dataStore) {
    // Without content no action can run; a partial context is a set-up fault.
    throw std::logic_error("GamePhaseLogic: the match context has no content database");
  }
  // After the id (which draws random numbers) and right before Do, so the draws keep their order.
  if (replicate) action->Prepare(context);
  action->Do(gameData, *dataStore, replicate);
  action->SetExecuted(true);
  if (!gameData.IsSimulation()) action->RegisterAnalyticsEvent(context);
  // Read afresh at each index: consequences added while running run too.
  for (std::size_t i = 0; i < action->Consequences().size(); ++i) {
    const BaseAction::Ptr consequence = action->Consequences()[i];
    if (!consequence) {
      M::LogError(kLogChannel, "Action #" + std::to_string(action->ActionId()) + " holds an empty consequence");
      continue;
    }
    // Checked against the state its predecessors in the tree left.
    if (const std::string problem = _CheckConsequence(context, *action, *consequence, replicate); !problem.empty()) {
      const std::string what = Described(*consequence) + " under " + Described(*action) + ": " + problem;
      if (replicate) throw Action::ActionInvariantError("The rules made a consequence that fails its check: " + what);
      throw ReceivedTreeRefused(what);
    }
    _DoAction(context, consequence, replicate);
  }
}

Action::CheckScope GamePhaseLogic::_Scope(const GameContext& context, const BaseAction* parent, bool replicate) const {
  return Action::CheckScope{*context.GetGameData(), *context.GetDataStore(), parent,
                            replicate ? Action::EActionRun::Originated : Action::EActionRun::Received,
                            replicate ? std::nullopt : m_ReceivedFrom};
}

std::string GamePhaseLogic::_CheckRoot(const GameContext& context, const BaseAction& action, bool replicate) const {
  if (!context.GetDataStore()) return {};  // refused when it runs
  if (!replicate) {
    if (std::string problem = Action::CheckConsequenceTree(action); !problem.empty()) return problem;
  }
  return action.CheckSelf(_Scope(context, nullptr, replicate));
}

std::string GamePhaseLogic::_CheckConsequence(const GameContext& context, const BaseAction& parent,
                                              const BaseAction& consequence, bool replicate) const {
  if (!Action::FindConsequenceRule(parent.JsonTypeName(), consequence.JsonTypeName()))
    return "no action of that class makes it";
  return consequence.CheckSelf(_Scope(context, &parent, replicate));
}

void GamePhaseLogic::_NotifyExecuted(GameContext& context, const BaseAction::Ptr& action, Action::EActionRun run) {
  if (!action) return;
  action->OnExecuted(context, run);
  for (std::size_t i = 0; i < action->Consequences().size(); ++i) _NotifyExecuted(context, action->Consequences()[i], run);
}

void GamePhaseLogic::_CreateFeedback(GameContext& context, const BaseAction::Ptr& action) {
  Feedback::FeedbackController* controller = context.GetFeedbackController();
  if (!controller || !action) return;
  // The queue may outlive this phase logic (a phase switch leaves the
  // steps of its last actions queued): the hooks hold it weakly.
  std::weak_ptr<GamePhaseLogic> self = weak_from_this();
  auto started = [self](const BaseAction::Ptr& a) {
    if (auto phase = self.lock()) phase->_OnFeedbackForActionStarted(a);
  };
  auto ended = [self](const BaseAction::Ptr& a) {
    if (auto phase = self.lock()) phase->_OnFeedbackForActionEnded(a);
  };
  controller->Add(std::make_shared<Feedback::FeedbackAction>(context, action, false, started, ended));
  for (std::size_t i = 0; i < action->Consequences().size(); ++i) {
    const BaseAction::Ptr consequence = action->Consequences()[i];
    if (consequence) _CreateFeedback(context, consequence);
  }
}

void GamePhaseLogic::SaveGame(const std::shared_ptr<Data::GameData>& gameData,
                              const std::shared_ptr<LocalGameData>& localGameData, Data::EGameType gameType) {
  _SaveGame(gameData, localGameData, AutoSaveName(gameType));
}

void GamePhaseLogic::_SaveGame(const std::shared_ptr<Data::GameData>& gameData,
                               const std::shared_ptr<LocalGameData>& localGameData, const std::string& name) {
  if (!gameData || gameData->IsSimulation()) return;
  // A save that cannot be written is reported; the match goes on.
  try {
    if (!ShouldSave(*gameData, localGameData.get())) {
      LoadGameSaves::DeleteGame(name);
    } else {
      LoadGameSaves::SaveGame(Data::LoadGameData(gameData, localGameData), name);
    }
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, "Could not update the autosave " + name + ": " + Excerpt(e.what()));
  }
}

void GamePhaseLogic::_ReplicateAction(GameContext& context, const BaseAction::Ptr& action, bool replicate) {
  const Data::GameData* gameData = context.GetGameData();
  if (!replicate || !gameData || gameData->IsSimulation()) return;
  Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (!multiplayer) {
    M::LogError(kLogChannel, "No multiplayer facade to send action #" + std::to_string(action->ActionId()));
    return;
  }
  multiplayer->SendNetworkMessage(EMatchMessage::Action, Data::WriteState(action));
}

bool GamePhaseLogic::_UpdateFeedback(GameContext& context) {
  Feedback::FeedbackController* controller = context.GetFeedbackController();
  if (!controller) return false;
  controller->OnUpdate();
  return !controller->IsFinished();
}

// [SECTION] Incoming messages

BaseAction::Ptr GamePhaseLogic::_DecodeAction(GameContext& context, const NetworkMessage& message) const {
  QztLogger::HeldLines held;
  BaseAction::Ptr action = _ReadAction(context, message);
  if (!action) m_Refusals.Refused(held.Take());
  return action;
}

std::shared_ptr<Data::GameData> GamePhaseLogic::_DecodeGameData(GameContext& context,
                                                                const NetworkMessage& message) const {
  QztLogger::HeldLines held;
  std::shared_ptr<Data::GameData> gameData = _ReadGameData(context, message);
  if (!gameData) m_Refusals.Refused(held.Take());
  return gameData;
}

BaseAction::Ptr GamePhaseLogic::_ReadAction(GameContext& context, const NetworkMessage& message) const {
  const std::string text = Engine::ToString(message.Message);
  BaseAction::Ptr action;
  std::string error;
  if (!Data::TryReadState(text, action, &error, kLogChannel) || !action) {
    M::LogError(kLogChannel, "Got exception while deserializing incoming action: " + Excerpt(text) + " (" + Excerpt(error) + ")");
    return nullptr;
  }
  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (multiplayer && !multiplayer->MessageValidator().AcceptAction(context, message, *action)) {
    M::LogWarning(kLogChannel, "Refused incoming action: " + Excerpt(text));
    return nullptr;
  }
  return action;
}

std::shared_ptr<Data::GameData> GamePhaseLogic::_ReadGameData(GameContext& context,
                                                              const NetworkMessage& message) const {
  const std::string text = Engine::ToString(message.Message);
  auto gameData = std::make_shared<Data::GameData>();
  std::string error;
  if (!Data::TryReadState(text, *gameData, &error, kLogChannel)) {
    M::LogError(kLogChannel, "Got exception while deserializing game history: " + Excerpt(text) + " (" + Excerpt(error) + ")");
    return nullptr;
  }
  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (multiplayer && !multiplayer->MessageValidator().AcceptGameData(context, message, *gameData)) {
    M::LogWarning(kLogChannel, "Refused incoming game history");
    return nullptr;
  }
  return gameData;
}

std::optional<std::string> GamePhaseLogic::_SenderOf(const GameContext& context, const NetworkMessage& message) {
  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (!multiplayer) return std::nullopt;
  for (const auto& member : multiplayer->Controller().GetRoomPlayers())
    if (member && member->ActorNumber == message.SenderActorNumber) return member->UserId;
  // A member that has left since it sent this.
  if (!message.SenderUserId.empty()) return message.SenderUserId;
  return std::nullopt;
}

bool GamePhaseLogic::_HasRunAlready(const GameContext& context, const BaseAction& action) {
  // The master's game can already hold an action that was also on its way
  // to this device on its own, or that waited here for that game: running
  // it twice would play it twice. (Ids are drawn at random per origin, so
  // the type and the origin's clock tell a repeat from another action that
  // drew the same id.) Each phase keeps its own history.
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return false;
  for (const ActionHistory* history : {&gameData->LobbyHistory(), &gameData->GameHistory(), &gameData->PostGameHistory()}) {
    const BaseAction::Ptr known = history->FindAction(action.ActionId());
    if (known && std::string_view(known->JsonTypeName()) == action.JsonTypeName() && known->Timestamp() == action.Timestamp())
      return true;
  }
  return false;
}

void GamePhaseLogic::_RegisterReceivedAction(GameContext& context, const BaseAction::Ptr& action,
                                             const std::optional<std::string>& sender) {
  if (_HasRunAlready(context, *action)) {
    M::LogWarning(kLogChannel, "Dropped incoming action " + Described(*action) + ": the match has run it already");
    return;
  }
  // The checks of the tree see who sent it until it is done with.
  struct SenderScope {
    std::optional<std::string>& slot;
    std::optional<std::string> saved;
    SenderScope(std::optional<std::string>& s, const std::optional<std::string>& sender) : slot(s), saved(s) {
      slot = sender;
    }
    ~SenderScope() { slot = saved; }
  } senderScope(m_ReceivedFrom, sender);
  const std::shared_ptr<Data::GameData> gameData = context.GetGameDataPtr();
  if (!gameData) {
    RegisterAction(context, action, false);  // refused and logged there
    return;
  }
  // A peer's action that its rules cannot run on this state must leave no
  // trace: kept in the history it would be autosaved and replayed on load,
  // and the part of its tree that ran would stay in the state, while the
  // sender's device never saw it fail.
  const Data::GameDataCheckpoint before(*gameData);
  const Data::ScoreControllerInstance scoresBefore = Data::ScoreController::Current();
  auto undo = [&] {
    before.Restore(*gameData);
    Data::ScoreController::Current() = scoresBefore;
    if (context.GetGameDataPtr() != gameData) context.SetGameData(gameData);
    if (GameLogic* gameLogic = context.GetGameLogic()) gameLogic->ReaffirmAllPlayerLogicTypes(context);
    // The autosave may already hold it when a step after the rules failed.
    if (_AutosavesActions()) _SaveGame(gameData, context.GetLocalGameDataPtr(), AutoSaveName(gameData->GameType()));
  };
  try {
    RegisterAction(context, action, false);
  } catch (const ReceivedTreeRefused& e) {
    undo();
    M::LogError(kLogChannel, "Refused incoming action " + Described(*action) + ", whose tree holds " + Excerpt(e.what()) +
                                 "; the match is as it was before it");
  } catch (const Action::ActionInvariantError& e) {
    // Broken by what a peer sent, not by this device's own code: the tree is
    // undone like any other that fails, so a message cannot end the program.
    undo();
    M::LogError(kLogChannel, "Refused incoming action " + Excerpt(action->ToString()) + ", which breaks an invariant: " +
                                 Excerpt(e.what()) + "; the match is as it was before it");
  } catch (const std::exception& e) {
    undo();
    // The frame goes on.
    M::LogError(kLogChannel, "Could not run incoming action " + Excerpt(action->ToString()) + ": " + Excerpt(e.what()) +
                                 "; the match is as it was before it");
  }
}

void GamePhaseLogic::_RegisterReceivedGameData(GameContext& context, std::shared_ptr<Data::GameData> received) {
  const std::shared_ptr<Data::GameData> current = context.GetGameDataPtr();
  if (!current || LoadGameLogic::LoadingRequired(*current, *received)) {
    context.SetGameData(received);
    if (GameLogic* gameLogic = context.GetGameLogic()) gameLogic->ReaffirmAllPlayerLogicTypes(context);
    if (context.Services().Shell->ReloadReceivedGame(context, received))
      m_ReloadingReceived = received;
    else
      M::LogError(kLogChannel, "No application task runner to reload the received game");
  } else {
    M::Log(kLogChannel, "ActionHistory received, but loading was not required, game was up to date");
  }
  if (received->GameType() == Data::EGameType::LocalPlay) {
    if (Host::IMatchNetwork* multiplayer = context.GetMultiplayer())
      multiplayer->Controller().SetLocalPlayerProperty(Host::kFeedbackActionIdProperty,
                                                       static_cast<std::int32_t>(Utils::ActionHistoryUtils::GetLastActionId(received->GameHistory())));
  }
}

bool GamePhaseLogic::_AwaitsReceivedGameLoad(const GameContext& context) {
  if (!m_ReloadingReceived) return false;
  // Another game in place (a later history, a match ended and another
  // begun) is no longer this one's to wait for.
  if (context.GetGameDataPtr() != m_ReloadingReceived) m_ReloadingReceived.reset();
  return m_ReloadingReceived != nullptr;
}

bool GamePhaseLogic::_ReceiveIncomingActions(GameContext& context) {
  Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (!multiplayer) return false;
  // Each message is consumed before it is handled, so one that cannot be
  // read is dropped and the rest of the frame (and queue) goes on. The
  // phase is checked before each message as well as after it: a message
  // belongs to the phase logic of the phase it arrives in.
  for (;;) {
    GameLogic* gameLogic = context.GetGameLogic();
    if (gameLogic && gameLogic->CheckPhaseLogicState(context)) return true;
    if (_AwaitsReceivedGameLoad(context)) return false;
    auto message = multiplayer->DequeueNetworkMessage();
    if (!message) {
      m_Refusals.FlushIfDue();
      return false;
    }
    _HandleIncomingMessage(context, *message);
  }
}

void GamePhaseLogic::_HandleIncomingMessage(GameContext& context, const NetworkMessage& message) {
  switch (static_cast<EMatchMessage>(message.Code)) {
    case EMatchMessage::Action: {
      auto action = _DecodeAction(context, message);
      if (!action) break;
      _RegisterReceivedAction(context, action, _SenderOf(context, message));
      break;
    }
    case EMatchMessage::ActionHistory: {
      M::Log(kLogChannel, "Received full game history - loading!");
      if (auto received = _DecodeGameData(context, message)) _RegisterReceivedGameData(context, received);
      break;
    }
    case EMatchMessage::DiceRemoteEvent: {
      // The companion app shows no dice.
      if (context.Services().Shell->AppType() != Host::EAppType::CompanionApp) _HandleDiceRemoteEvent(context, message);
      break;
    }
    default:
      _DropOtherMessage(message);
      break;
  }
}

void GamePhaseLogic::_DropOtherMessage(const NetworkMessage& message) const {
  // The known codes not taken in this phase have their own queues or come
  // late from another phase; a code no version sends is worth a line.
  if (message.Code <= static_cast<std::uint8_t>(EMatchMessage::LocalGameData)) return;
  QztLogger::HeldLines held;
  M::LogWarning(kLogChannel, "Dropped a message of unknown code " + std::to_string(message.Code) + " (" +
                                 std::to_string(message.Message.size()) + " bytes) from actor " +
                                 std::to_string(message.SenderActorNumber) + ": " +
                                 Excerpt(Engine::ToString(message.Message)));
  m_Refusals.Refused(held.Take());
}

void GamePhaseLogic::_UpdateSeatsAndMessages(GameContext& context) {
  GameLogic* gameLogic = context.GetGameLogic();
  if (!gameLogic) return;
  // A device back in its room waits for the master's game before its seats
  // act again (IMatchNetwork::IsAwaitingGameHistory); receiving goes on.
  if (_AwaitsReceivedGameLoad(context)) return;
  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  if (!multiplayer || !multiplayer->IsAwaitingGameHistory()) gameLogic->UpdatePlayerStates(context);
  if (_ReceiveIncomingActions(context)) return;
  // The receiving may have replaced the game logic (a replay takes over).
  if (GameLogic* current = context.GetGameLogic()) current->CheckPhaseLogicState(context);
}

void GamePhaseLogic::_HandleDiceRemoteEvent(GameContext& context, const NetworkMessage& message) {
  // The board scene's dice show the mirrored gesture; without them (no game
  // view, or the dice scene not loaded yet) the event is consumed without
  // effect. One that does not read as a mirror event is dropped.
  const std::string text = Engine::ToString(message.Message);
  View::DiceRemoteEvent remoteEvent;
  std::string why;
  try {
    if (!Engine::Json::Parse(text).is_object())
      why = "not a JSON object";
    else
      Engine::Json::Read(text, remoteEvent, Data::StateJsonOptions());
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (!why.empty()) {
    QztLogger::HeldLines held;
    M::LogWarning(kLogChannel, "Dropped a dice event from actor " + std::to_string(message.SenderActorNumber) + " (" +
                                   Excerpt(why) + "): " + Excerpt(text));
    m_Refusals.Refused(held.Take());
    return;
  }
  View::IGameView* view = context.GetGameView();
  if (View::IDiceController* dice = view ? view->GetDiceController() : nullptr) dice->HandleRemoteEvent(remoteEvent);
}

// [SECTION] Room events

namespace {

// The text terms of the reasons a match cannot be resumed.
constexpr const char* kGameDoesNotExistTerm = "Popups/Popup/GameDoesNotExist";
constexpr const char* kGameFullTerm = "Popups/Popup/GameFull";

// A vanished room comes back closed and invisible (the match in it is
// private), with room for every seat, keeping absent members' seats for
// good and itself for a minute once empty.
constexpr std::uint8_t kRecreatedRoomMaxPlayers = 6;
constexpr int kRecreatedRoomPlayerTtl = -1;
constexpr int kRecreatedRoomEmptyTtl = 60000;

// The connection was ended on purpose, by this device or by the service (for
// flooding it): no popup tells the player about it.
bool IsDeliberateDisconnect(Qzt::Network::EDisconnectCause cause) {
  using Qzt::Network::EDisconnectCause;
  return cause == EDisconnectCause::DisconnectByClientLogic || cause == EDisconnectCause::DisconnectByOperationLimit ||
         cause == EDisconnectCause::DisconnectByDisconnectMessage;
}

}  // namespace

void GamePhaseLogic::_OnMultiplayerJoinedRoomEvent() {
  if (!m_GameContext) return;
  const Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer();
  const auto roomName = multiplayer ? multiplayer->Controller().GetRoomName() : std::nullopt;
  M::Log(kRoomChannel, " _OnMultiplayerJoinedRoomEvent: RoomName=" + Excerpt(roomName.value_or("")));
  if (std::exchange(m_JoinHandledByCreation, false)) return;
  // Whatever brought this device here, a rejoin is no longer under way: a
  // later failure to join belongs to another request.
  const bool rejoined = std::exchange(m_Rejoining, false);
  // Back in the room: the master sends its whole game, and what the others
  // sent meanwhile may follow from turns this device missed.
  if (rejoined && multiplayer && !multiplayer->IsMaster())
    m_GameContext->GetMultiplayer()->AwaitGameHistory();
  _CreateMasterClientLogicIfNeeded(*m_GameContext);
  _SetRoomNameIfNeeded();
  if (multiplayer && multiplayer->IsMaster()) {
    if (GameLogic* gameLogic = m_GameContext->GetGameLogic()) gameLogic->ReaffirmAllPlayerLogicTypes(*m_GameContext);
    if (m_MasterClientPhaseLogic) m_MasterClientPhaseLogic->CheckIfValidRoom(*m_GameContext);
  }
  _CloseActiveConnectionPopup();
}

// A room event is handled as it arrives, while the messages that came
// before it wait in the queue for the next frame. A member gone or a new
// master hands seats to this device's computer at once; the actions their
// players sent before going must run first, or this device would play a
// turn that the other devices already saw played (and the match would part).
bool GamePhaseLogic::_ReceiveBeforeRoomChange() {
  if (!m_GameContext) return false;
  Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (!multiplayer || !gameData) return true;
  // The phase itself is switched by the next frame, as always; a message
  // that moves the match on leaves the rest of the queue to that phase.
  const Data::EPhase phase = gameData->CurrentPhase();
  auto samePhase = [&] {
    const Data::GameData* current = m_GameContext->GetGameData();
    return current && current->CurrentPhase() == phase;
  };
  while (samePhase()) {
    auto message = multiplayer->DequeueNetworkMessage();
    if (!message) break;
    _HandleIncomingMessage(*m_GameContext, *message);
  }
  return samePhase();
}

void GamePhaseLogic::_OnMultiplayerMasterClientSwitchedEvent(IMultiplayerController::PlayerPtr newMaster) {
  if (!m_GameContext) return;
  M::Log(kRoomChannel, " _OnMultiplayerMasterClientSwitchedEvent: NewMaster=" + Excerpt(newMaster ? newMaster->UserId : ""));
  // The native friend lobby is the old master's session.
  m_GameContext->Services().Platform->ExitFriendLobby();
  if (!_ReceiveBeforeRoomChange()) return;
  _CreateMasterClientLogicIfNeeded(*m_GameContext);
  _SetRoomNameIfNeeded();
  if (GameLogic* gameLogic = m_GameContext->GetGameLogic()) gameLogic->ReaffirmAllPlayerLogicTypes(*m_GameContext);
  const Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer();
  if (!multiplayer || !multiplayer->IsMaster()) {
    if (auto master = std::move(m_MasterClientPhaseLogic)) master->Exit(*m_GameContext);
  }
}

void GamePhaseLogic::_OnMultiplayerDisconnectedEvent(Qzt::Network::EDisconnectCause cause,
                                                     std::string /*message*/) {
  M::Log(kRoomChannel, "_OnMultiplayerDisconnectedEvent");
  if (auto master = std::move(m_MasterClientPhaseLogic)) {
    if (m_GameContext) master->Exit(*m_GameContext);
  }
  // A creation under way is lost with the connection; the next connection
  // starts over with a rejoin.
  _UnsubscribeRoomCreation();
  m_JoinHandledByCreation = false;
  if (IsDeliberateDisconnect(cause)) {
    _CloseActiveConnectionPopup();
  } else if (cause != Qzt::Network::EDisconnectCause::ExceptionOnConnect && !_IsConnectionPopupShowing()) {
    // The facade schedules the reconnection itself.
    _ShowReconnectingPopup();
  }
}

void GamePhaseLogic::_OnMultiplayerLeftRoomEvent() {
  M::Log(kRoomChannel, "_OnMultiplayerLeftRoomEvent");
  m_JoinHandledByCreation = false;
}

void GamePhaseLogic::_OnMultiplayerConnectedToMasterEvent() {
  M::Log(kRoomChannel, "_OnMultiplayerConnectedToMasterEvent");
  if (!m_GameContext) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const std::string roomName = gameData ? gameData->RoomName().value_or("") : "";
  if (roomName.empty()) {
    _CloseActiveConnectionPopup();
    return;
  }
  Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer();
  if (!multiplayer) return;
  M::Log(kRoomChannel, "_OnMultiplayerConnectedToMasterEvent: Attempting to rejoin room " + Excerpt(roomName));
  m_Rejoining = true;
  if (!multiplayer->Controller().RejoinRoom(roomName)) {
    // Nothing will answer; the next connection tries again.
    M::LogWarning(kRoomChannel, "_OnMultiplayerConnectedToMasterEvent: the rejoin of " + Excerpt(roomName) + " was not sent");
    m_Rejoining = false;
  }
}

void GamePhaseLogic::_OnMultiplayerJoinRoomFailedEvent(Qzt::Network::EErrorCode code, std::string message) {
  using Qzt::Network::EErrorCode;
  M::LogWarning(kRoomChannel, " _OnJoinRoomFailedEvent: " + Qzt::Network::ToString(code) + " - " + Excerpt(message));
  if (!m_Rejoining || !m_GameContext) return;
  m_Rejoining = false;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const std::string roomName = gameData ? gameData->RoomName().value_or("") : "";
  Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer();
  switch (code) {
    case EErrorCode::JoinFailedWithRejoinerNotFound:
      _CloseActiveConnectionPopup();
      if (GetPhaseType() != Data::EPhase::Lobby) {
        _ShowConnectionErrorPopup(kGameDoesNotExistTerm);
      } else if (!roomName.empty() && multiplayer) {
        multiplayer->Controller().JoinRoom(roomName);
      }
      break;
    case EErrorCode::GameFull:
      _CloseActiveConnectionPopup();
      _ShowConnectionErrorPopup(kGameFullTerm);
      break;
    case EErrorCode::GameDoesNotExist: {
      if (roomName.empty() || !multiplayer) break;
      _UnsubscribeRoomCreation();
      m_RecreatingIn = multiplayer->ControllerPtr();
      m_RecreatingIn->OnCreatedRoomEvent.Add(this, &GamePhaseLogic::_OnMultiplayerRoomCreatedEvent);
      m_RecreatingIn->OnCreateRoomFailedEvent.Add(this, &GamePhaseLogic::_OnMultiplayerRoomCreateFailedEvent);
      const Qzt::Network::NetworkRoomOptions options(true, false, false, kRecreatedRoomMaxPlayers,
                                                     kRecreatedRoomPlayerTtl, kRecreatedRoomEmptyTtl);
      if (!m_RecreatingIn->CreateRoom(roomName, options, Host::GameRoomLobby())) {
        M::LogError(kRoomChannel, "_OnJoinRoomFailedEvent: the room " + Excerpt(roomName) + " could not be asked for again");
        _UnsubscribeRoomCreation();
        _CloseActiveConnectionPopup();
        _ShowConnectionErrorPopup(kGameDoesNotExistTerm);
      }
      break;
    }
    default:
      break;
  }
}

void GamePhaseLogic::_OnMultiplayerRoomCreatedEvent() {
  M::LogWarning(kRoomChannel, " _OnMultiplayerRoomCreatedEvent");
  _UnsubscribeRoomCreation();
  _OnMultiplayerJoinedRoomEvent();
  m_JoinHandledByCreation = true;
}

void GamePhaseLogic::_OnMultiplayerRoomCreateFailedEvent(Qzt::Network::EErrorCode code, std::string message) {
  // Another member of the match may have been faster; the room it made is
  // closed to this device, so the match cannot resume here.
  M::LogWarning(kRoomChannel, " _OnMultiplayerRoomCreateFailedEvent: " + Qzt::Network::ToString(code) + " - " + Excerpt(message));
  _UnsubscribeRoomCreation();
  _CloseActiveConnectionPopup();
  _ShowConnectionErrorPopup(kGameDoesNotExistTerm);
}

void GamePhaseLogic::_OnMultiplayerPlayerEnteredRoomEvent(IMultiplayerController::PlayerPtr player) {
  M::Log(kRoomChannel, "_OnMultiplayerPlayerEnteredRoomEvent: " + Excerpt(player ? player->UserId : ""));
  // The master sends the newcomer its whole game next: what the others sent
  // before the newcomer came must be in it, since they sent it to the room
  // as it was and the newcomer will never hear it. It is checked against the
  // room as it was too: a rejoiner's seat was the master's meanwhile.
  Host::IMatchNetwork* multiplayer = m_GameContext ? m_GameContext->GetMultiplayer() : nullptr;
  if (multiplayer && player) multiplayer->MessageValidator().SetArrivingMember(player->UserId);
  const bool samePhase = _ReceiveBeforeRoomChange();
  if (multiplayer) multiplayer->MessageValidator().SetArrivingMember("");
  if (!samePhase) return;
  if (m_GameContext && m_GameContext->GetGameLogic())
    m_GameContext->GetGameLogic()->ReaffirmAllPlayerLogicTypes(*m_GameContext);
}

void GamePhaseLogic::_OnMultiplayerPlayerLeftRoomEvent(IMultiplayerController::PlayerPtr player) {
  M::Log(kRoomChannel, "_OnMultiplayerPlayerLeftRoomEvent: " + Excerpt(player ? player->UserId : ""));
  if (!_ReceiveBeforeRoomChange()) return;
  if (m_GameContext && m_GameContext->GetGameLogic())
    m_GameContext->GetGameLogic()->ReaffirmAllPlayerLogicTypes(*m_GameContext);
}

void GamePhaseLogic::_SetRoomNameIfNeeded() {
  if (!m_GameContext) return;
  const Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (!multiplayer || !gameData || !multiplayer->IsMaster() || !gameData->RoomName().value_or("").empty()) return;
  const std::string roomName = multiplayer->Controller().GetRoomName().value_or("");
  GameLogic* gameLogic = m_GameContext->GetGameLogic();
  if (roomName.empty() || !gameLogic) return;
  gameLogic->RegisterAction(*m_GameContext, std::make_shared<Action::ActionSetRoomName>(roomName), true);
}

// [SECTION] Connection popups

void GamePhaseLogic::_ShowReconnectingPopup() {
  // The main screen of local play keeps its own screen up.
  if (!m_GameContext || U::IsLocalPlaySpectator(*m_GameContext)) return;
  m_ActiveConnectionPopup = m_GameContext->Services().ConnectionPopups->ShowReconnectingPopup(*m_GameContext);
}

void GamePhaseLogic::_ShowConnectionErrorPopup(const std::string& textTerm) {
  if (!m_GameContext) return;
  m_ActiveConnectionPopup =
      m_GameContext->Services().ConnectionPopups->ShowConnectionErrorPopup(*m_GameContext, textTerm);
}

void GamePhaseLogic::_CloseActiveConnectionPopup() {
  if (auto popup = std::move(m_ActiveConnectionPopup); popup && popup->IsOpen()) popup->Close();
}

bool GamePhaseLogic::_IsConnectionPopupShowing() const {
  return m_ActiveConnectionPopup && m_ActiveConnectionPopup->IsOpen();
}

}  // namespace Vesko::Logic

#pragma once
// The logic of one match phase and the one pipeline every action of the
// match goes through outside a replay. It also orders the frame (master
// client duties, inactivity, presentation, seat states, network input,
// phase switch), follows the room's events, writes the autosave and sends
// this device's actions to the room.
//
// Pipeline of RegisterAction: stamp (originated only), append to the
// phase's history, run the tree depth first, re-derive the seat
// controllers, queue one presentation step per action, autosave, send,
// raise the executed event. The phases differ in the history, the autosave
// (board and post-game), the executed event (board) and the frame order.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/RefusalLog.h"
#include "game/actions/BaseAction.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/InactivityLogic.h"
#include "game/logic/MasterClientPhaseLogic.h"
#include "game/state/EGameType.h"
#include "game/state/EPhase.h"

namespace Vesko {
class ActionHistory;
class LocalGameData;
}  // namespace Vesko
namespace Vesko::Data {
class GameData;
}
namespace Vesko::Host {
class IConnectionPopup;
}

namespace Vesko::Logic {

class GameContext;

class GamePhaseLogic : public std::enable_shared_from_this<GamePhaseLogic> {
public:
  static constexpr const char* kLogChannel = "GamePhaseLogic";

  GamePhaseLogic();
  virtual ~GamePhaseLogic();
  GamePhaseLogic(const GamePhaseLogic&) = delete;
  GamePhaseLogic& operator=(const GamePhaseLogic&) = delete;

  virtual Data::EPhase GetPhaseType() const = 0;

  void Enter(GameContext& context);
  void Exit(GameContext& context);
  virtual void Update(GameContext& context) = 0;
  virtual void RegisterAction(GameContext& context, Action::BaseAction::Ptr action, bool replicate);
  // Writes (or, when ShouldSave is false, deletes) "auto_" + the game
  // type's name; also called by the save task and when the application quits.
  virtual void SaveGame(const std::shared_ptr<Data::GameData>& gameData,
                        const std::shared_ptr<LocalGameData>& localGameData, Data::EGameType gameType);
  // A game that has not ended and is not played through the room service.
  static bool ShouldSave(const Data::GameData& data, const LocalGameData* localGameData);
  // The autosave name of a game type.
  static std::string AutoSaveName(Data::EGameType gameType);

  // The local network player's actor number; -1 without one (offline).
  int GetClientNumber() const;
  MasterClientPhaseLogic* GetMasterClientPhaseLogic() const { return m_MasterClientPhaseLogic.get(); }
  InactivityLogic* GetInactivityLogic() const { return m_InactivityLogic.get(); }
  GameContext* GetGameContext() const { return m_GameContext; }

  // Every seat's player id in seat order, an empty seat as none.
  std::vector<std::optional<std::string>> GetPlayerIds(const GameContext& context) const;

protected:
  // The history this phase appends its root actions to.
  virtual ActionHistory& _History(Data::GameData& gameData) const = 0;
  virtual bool _AutosavesActions() const { return true; }
  virtual bool _RaisesActionExecuted() const { return false; }

  virtual void _HandlePhaseEnterInputStateChange(GameContext& /*context*/) {}
  virtual void _HandlePhaseExitInputStateChange(GameContext& /*context*/) {}
  // The phase's master-client logic; the match flow fills these in.
  virtual std::unique_ptr<MasterClientPhaseLogic> _CreateMasterClientLogic() { return nullptr; }
  // Online games' inactivity handling.
  virtual std::unique_ptr<InactivityLogic> _CreateInactivityLogic() { return std::make_unique<InactivityLogic>(); }
  void _CreateMasterClientLogicIfNeeded(GameContext& context);

  // Room events (logged on "GameLogic"). They also carry the player through
  // a lost connection: the reconnecting popup, the rejoin of the room by its
  // name once the connection is back, the room created again when it
  // vanished meanwhile, and an error popup when the match cannot resume.
  virtual void _OnMultiplayerJoinedRoomEvent();
  void _OnMultiplayerMasterClientSwitchedEvent(Qzt::Network::IMultiplayerController::PlayerPtr newMaster);
  void _OnMultiplayerDisconnectedEvent(Qzt::Network::EDisconnectCause cause, std::string message);
  void _OnMultiplayerLeftRoomEvent();
  void _OnMultiplayerConnectedToMasterEvent();
  void _OnMultiplayerJoinRoomFailedEvent(Qzt::Network::EErrorCode code, std::string message);
  void _OnMultiplayerPlayerEnteredRoomEvent(Qzt::Network::IMultiplayerController::PlayerPtr player);
  void _OnMultiplayerPlayerLeftRoomEvent(Qzt::Network::IMultiplayerController::PlayerPtr player);
  // Subscribed only while a vanished room is being created again.
  void _OnMultiplayerRoomCreatedEvent();
  void _OnMultiplayerRoomCreateFailedEvent(Qzt::Network::EErrorCode code, std::string message);
  // On the master, a match without a room name takes the room's.
  void _SetRoomNameIfNeeded();
  void _ShowReconnectingPopup();
  void _ShowConnectionErrorPopup(const std::string& textTerm);
  void _CloseActiveConnectionPopup();
  bool _IsConnectionPopupShowing() const;

  // Runs an action and then its consequences, depth first, each consequence
  // checked right before it runs: one that fails is a fault of this
  // device's rules when made here (ActionInvariantError), else the received
  // tree is refused and undone.
  void _DoAction(GameContext& context, const Action::BaseAction::Ptr& action, bool replicate);
  // What the checks of a node see: the match as the tree left it so far,
  // how the tree came (made here or received) and who sent it.
  Action::CheckScope _Scope(const GameContext& context, const Action::BaseAction* parent, bool replicate) const;
  // Empty when a root may run: its own check; for a received tree also the
  // consequence table over the whole tree, before anything runs.
  std::string _CheckRoot(const GameContext& context, const Action::BaseAction& action, bool replicate) const;
  // Empty when its parent's class makes it and its own check holds.
  std::string _CheckConsequence(const GameContext& context, const Action::BaseAction& parent,
                                const Action::BaseAction& consequence, bool replicate) const;
  // Once the whole tree ran: each action's side effects on this device, root first.
  static void _NotifyExecuted(GameContext& context, const Action::BaseAction::Ptr& action, Action::EActionRun run);
  void _SaveGame(const std::shared_ptr<Data::GameData>& gameData, const std::shared_ptr<LocalGameData>& localGameData,
                 const std::string& name);
  virtual void _ReplicateAction(GameContext& context, const Action::BaseAction::Ptr& action, bool replicate);
  // Empties the game-message queue; true when it stopped because the phase
  // changed (the rest is left to the new phase logic).
  bool _ReceiveIncomingActions(GameContext& context);
  // While a received game handed to the shell loads in place of this one.
  bool _AwaitsReceivedGameLoad(const GameContext& context);
  // Runs what peers sent before a room event that hands seats to other
  // controllers; false when that moved the match to another phase (whose
  // logic, made by the next frame, then takes the room as it is).
  bool _ReceiveBeforeRoomChange();
  // One received game message (codes 0 to 3) of this phase.
  virtual void _HandleIncomingMessage(GameContext& context, const Qzt::Network::NetworkMessage& message);
  // The frame after presentation: seat states, network input, phase switch.
  void _UpdateSeatsAndMessages(GameContext& context);
  // Hands one code-2 message to the board scene's dice (main screen only).
  virtual void _HandleDiceRemoteEvent(GameContext& context, const Qzt::Network::NetworkMessage& message);
  // One step per action of the tree, depth first.
  virtual void _CreateFeedback(GameContext& context, const Action::BaseAction::Ptr& action);
  virtual void _OnFeedbackForActionStarted(const Action::BaseAction::Ptr& /*action*/) {}
  virtual void _OnFeedbackForActionEnded(const Action::BaseAction::Ptr& /*action*/) {}
  // Ticks the presentation queue; true while it still has steps to play.
  bool _UpdateFeedback(GameContext& context);

  // Decoding and checking of received payloads; null (logged) when the
  // text is no action or game data, or the validator refuses it.
  // A message of a code this phase does not take: one of a code no version
  // sends is logged (bounded), the others go quietly.
  void _DropOtherMessage(const Qzt::Network::NetworkMessage& message) const;
  Action::BaseAction::Ptr _DecodeAction(GameContext& context, const Qzt::Network::NetworkMessage& message) const;
  std::shared_ptr<Data::GameData> _DecodeGameData(GameContext& context,
                                                  const Qzt::Network::NetworkMessage& message) const;
  // What the two above read and check; their refusals are logged through m_Refusals.
  Action::BaseAction::Ptr _ReadAction(GameContext& context, const Qzt::Network::NetworkMessage& message) const;
  std::shared_ptr<Data::GameData> _ReadGameData(GameContext& context,
                                                const Qzt::Network::NetworkMessage& message) const;
  // The user id of the room member that sent the message; none when it is
  // no member (the validator refuses such messages).
  static std::optional<std::string> _SenderOf(const GameContext& context, const Qzt::Network::NetworkMessage& message);
  // The match holds that action already, in any phase's history (same id,
  // type and origin time).
  static bool _HasRunAlready(const GameContext& context, const Action::BaseAction& action);
  // Registers a decoded peer action (replicate false), its checks told the
  // sender, unless the match has run it already (dropped with a warning). A
  // tree that fails a check or raises an error on this state is undone whole
  // and logged; the match goes on as it was.
  void _RegisterReceivedAction(GameContext& context, const Action::BaseAction::Ptr& action,
                               const std::optional<std::string>& sender);
  void _RegisterReceivedGameData(GameContext& context, std::shared_ptr<Data::GameData> received);

  GameContext* m_GameContext = nullptr;
  std::unique_ptr<MasterClientPhaseLogic> m_MasterClientPhaseLogic;
  std::unique_ptr<InactivityLogic> m_InactivityLogic;
  bool m_Rejoining = false;
  // The received game this logic handed to the shell to load in its place.
  // Its state is a snapshot that only the load completes (what the replay
  // rebuilds, such as each seat's next state, is not sent), so until the
  // loaded game runs under its own logic this one neither runs seats nor
  // takes messages: they wait in the queue for the loaded game.
  std::shared_ptr<Data::GameData> m_ReloadingReceived;
  // The reconnecting or connection-error popup being shown, if any.
  std::shared_ptr<Host::IConnectionPopup> m_ActiveConnectionPopup;
  // The sender of the received tree being registered; none otherwise.
  std::optional<std::string> m_ReceivedFrom;
  // Received messages refused or dropped: the first few logged in full,
  // then counted (a peer may send any number of them).
  mutable QztLogger::RefusalLog m_Refusals{kLogChannel, "refused incoming messages"};

private:
  void _SubscribeRoomEvents(GameContext& context);
  void _UnsubscribeRoomEvents();
  void _UnsubscribeRoomCreation();

  std::shared_ptr<Qzt::Network::IMultiplayerController> m_SubscribedController;
  // The controller whose room creation this logic waits for; null otherwise.
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_RecreatingIn;
  // The service announces a room this device created twice, as created and
  // then as joined; the first already did the joined room's work.
  bool m_JoinHandledByCreation = false;
};

}  // namespace Vesko::Logic

/*
 * Drives a match through its phases and keeps one controller per seat. The current phase logic
 * receives the frames and actions; CheckPhaseLogicState swaps it once the game data reports a new
 * phase. Controllers sit in an array indexed by seat, and UpdatePlayerStates moves them all in
 * three passes. The static seat rule deduces from the game type, the seat's owner and the player
 * who controls a seat and how it is presented. ReaffirmAllPlayerLogicTypes first brings the array
 * into the seat order of the game data, then applies that rule. Enter must come before the first
 * RegisterAction.
 */
#include "game/logic/GameLogic.h"

#include <utility>

#include "core/logging/M.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/logic/PostGameAnalysisPhaseLogic.h"
#include "game/players/SeatControllers.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

// All seats start without a controller, and a negative count is taken as zero.
GameLogic::GameLogic(int seatCount) : m_PlayerLogic(static_cast<std::size_t>(seatCount > 0 ? seatCount : 0)) {}

GameLogic::~GameLogic() = default;

// [SECTION] Phases and frames

void GameLogic::StartGame(GameContext& context, Action::BaseAction::Ptr startAction) {
  // Creates the phase logic; without it RegisterAction would log an error and drop the start
  // action.
  Enter(context);
  RegisterAction(context, std::move(startAction), true);
}

// A phase without its own logic gives null, so every user of m_PhaseLogic tests it first.
std::shared_ptr<GamePhaseLogic> GameLogic::_CreatePhaseLogic(Data::EPhase phase) {
  switch (phase) {
    case Data::EPhase::Lobby: return std::make_shared<LobbyPhaseLogic>();
    case Data::EPhase::Board: return std::make_shared<BoardPhaseLogic>();
    case Data::EPhase::PostGameAnalysis: return std::make_shared<PostGameAnalysisPhaseLogic>();
    default: return nullptr;
  }
}

// Picks the phase from the game data and does not call Exit on a logic already present. Without
// game data the current logic stays as it is.
void GameLogic::Enter(GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return;
  m_PhaseLogic = _CreatePhaseLogic(gameData->CurrentPhase());
  if (m_PhaseLogic) m_PhaseLogic->Enter(context);
}

void GameLogic::Exit(GameContext& context) {
  // The local copy keeps the logic alive through its own Exit. The member stays set afterwards.
  if (auto phase = m_PhaseLogic) phase->Exit(context);
}

void GameLogic::Update(GameContext& context) {
  // Pausing stops the frame updates only; actions can still be registered and phases still
  // switched.
  if (m_Paused) return;
  // Held for the call: the update may switch the phase and drop this one.
  if (auto phase = m_PhaseLogic) phase->Update(context);
}

void GameLogic::Pause(GameContext& /*context*/, bool pause) { m_Paused = pause; }

void GameLogic::RegisterAction(GameContext& context, Action::BaseAction::Ptr action, bool replicate) {
  // Held for the call for the same reason as in Update: handling the action may replace the phase
  // logic.
  auto phase = m_PhaseLogic;
  if (!phase) {
    QztLogger::M::LogError("GameLogic", "No phase logic to register an action with; the match has not been entered");
    return;
  }
  phase->RegisterAction(context, std::move(action), replicate);
}

bool GameLogic::CheckPhaseLogicState(GameContext& context) {
  Data::GameData* gameData = context.GetGameData();
  // Testing the flag also clears it, so one phase change causes one switch. The null test has to
  // come first.
  if (!gameData || !gameData->CheckAndClearPhaseChanged()) return false;
  std::shared_ptr<GamePhaseLogic> next = _CreatePhaseLogic(gameData->CurrentPhase());
  // The move empties the member, so during the old logic's Exit the current phase type reads None
  // and RegisterAction refuses actions. The new logic is stored before its Enter, which therefore
  // already sees the new phase.
  std::shared_ptr<GamePhaseLogic> old = std::move(m_PhaseLogic);
  if (old) old->Exit(context);
  m_PhaseLogic = std::move(next);
  if (m_PhaseLogic) m_PhaseLogic->Enter(context);
  return true;
}

Data::EPhase GameLogic::GetCurrentPhaseType() const {
  return m_PhaseLogic ? m_PhaseLogic->GetPhaseType() : Data::EPhase::None;
}

// [SECTION] Seats

void GameLogic::UpdatePlayerStates(GameContext& context) {
  if (!context.GetGameData()) return;
  // The array as it was when the call began; controllers replaced during
  // the passes stay alive until the passes are done.
  const std::vector<std::shared_ptr<PlayerLogic>> logics = m_PlayerLogic;
  std::vector<bool> changed(logics.size(), false);
  // All seats check for a change before any seat enters a state, and all have entered before any
  // updates. In a single loop, the entry of seat 0 could influence the check of seat 1 in the same
  // round.
  for (std::size_t i = 0; i < logics.size(); ++i)
    if (logics[i]) changed[i] = logics[i]->CheckStateChange(context);
  for (std::size_t i = 0; i < logics.size(); ++i)
    if (logics[i]) logics[i]->EnterNewState(context, changed[i]);
  for (std::size_t i = 0; i < logics.size(); ++i)
    if (logics[i]) logics[i]->UpdateCurrentState(context);
}

// The type None yields null, which callers store as an empty seat.
std::shared_ptr<PlayerLogic> GameLogic::_CreatePlayerLogic(EPlayerLogicType logicType,
                                                           EPlayerLogicType feedbackType) {
  switch (logicType) {
    case EPlayerLogicType::Human: return std::make_shared<HumanPlayerLogic>(feedbackType);
    case EPlayerLogicType::AI: return std::make_shared<AIPlayerLogic>(feedbackType);
    case EPlayerLogicType::Remote: return std::make_shared<RemotePlayerLogic>(feedbackType);
    case EPlayerLogicType::Load: return std::make_shared<LoadPlayerLogic>(feedbackType);
    default: return nullptr;
  }
}

// Replaces the controller of one seat. The old one leaves its state while it still sits in the
// array; then the new one is stored, initialised and its seat flagged as changed.
void GameLogic::SetPlayerLogic(GameContext& context, int playerIndex, const std::string& playerId,
                               EPlayerLogicType newPlayerLogicType, EPlayerLogicType newPlayerFeedbackType) {
  if (playerIndex < 0 || playerIndex >= Data::GameData::NUM_MAX_PLAYERS) {
    QztLogger::M::LogError("GameLogic", "No seat " + std::to_string(playerIndex) + " for a controller of " + playerId);
    return;
  }
  // A received game state can hold more seats than the array kept.
  if (playerIndex >= static_cast<int>(m_PlayerLogic.size())) m_PlayerLogic.resize(static_cast<std::size_t>(playerIndex) + 1);
  std::shared_ptr<PlayerLogic> created = _CreatePlayerLogic(newPlayerLogicType, newPlayerFeedbackType);
  // This reference keeps the old controller alive through its exit and until the method returns.
  std::shared_ptr<PlayerLogic> old = m_PlayerLogic[static_cast<std::size_t>(playerIndex)];
  if (old) old->ExitCurrentState(context);
  m_PlayerLogic[static_cast<std::size_t>(playerIndex)] = created;
  // With the type None the seat simply ends up empty, and the player's state is not flagged.
  if (!created) return;
  created->Init(context.GetGameData(), playerId);
  if (Data::GameData* gameData = context.GetGameData()) {
    // Raises the flag that CheckAndClearPlayerLogicStateChanged reads, although the state index
    // itself is the same.
    if (auto player = gameData->GetPlayerByIndex(playerIndex)) player->SetLogicStateChanged();
  }
}

// Drops the controller without letting it leave its state, unlike SetPlayerLogic. An index out of
// range is ignored.
void GameLogic::ClearPlayerLogic(int playerIndex) {
  if (playerIndex >= 0 && playerIndex < static_cast<int>(m_PlayerLogic.size()))
    m_PlayerLogic[static_cast<std::size_t>(playerIndex)].reset();
}

// The array keeps ownership, so the pointer is good only until the seat's controller is replaced
// or cleared.
PlayerLogic* GameLogic::GetPlayerLogic(int index) const {
  if (index < 0 || index >= static_cast<int>(m_PlayerLogic.size())) return nullptr;
  return m_PlayerLogic[static_cast<std::size_t>(index)].get();
}

// Searches by the controller's own player id, so it also works while the array is not yet in seat
// order.
PlayerLogic* GameLogic::GetPlayerLogic(const std::string& playerId) const {
  for (const auto& logic : m_PlayerLogic)
    if (logic && logic->PlayerId() == playerId) return logic.get();
  return nullptr;
}

bool GameLogic::IsHuman(const std::string& playerId) const {
  const PlayerLogic* logic = GetPlayerLogic(playerId);
  return logic && logic->LogicType() == EPlayerLogicType::Human;
}

// Asks for the presentation, not for who plays. A human seat taken over by the computer has logic
// type AI and feedback type Human: it is found here, yet IsHuman says false.
std::optional<std::string> GameLogic::GetFirstHumanFeedbackPlayerId(const GameContext& /*context*/) const {
  for (const auto& logic : m_PlayerLogic)
    if (logic && logic->FeedbackType() == EPlayerLogicType::Human) return logic->PlayerId();
  return std::nullopt;
}

std::optional<std::string> GameLogic::GetFirstRemoteFeedbackPlayerId(const GameContext& /*context*/) const {
  for (const auto& logic : m_PlayerLogic)
    if (logic && logic->FeedbackType() == EPlayerLogicType::Remote) return logic->PlayerId();
  return std::nullopt;
}

std::optional<std::string> GameLogic::GetFirstHumanOrAIPlayerId(const GameContext& /*context*/) const {
  for (const auto& logic : m_PlayerLogic)
    if (logic && (logic->LogicType() == EPlayerLogicType::Human || logic->LogicType() == EPlayerLogicType::AI))
      return logic->PlayerId();
  return std::nullopt;
}

int GameLogic::GetPlayerIndexForId(const GameContext& context, const std::string& playerId) const {
  const Data::GameData* gameData = context.GetGameData();
  return gameData ? gameData->GetPlayerIndexForId(playerId) : -1;
}

// An unknown player or missing game data gives 0, which a caller cannot tell from a real state
// index 0.
int GameLogic::GetPlayerLogicStateIndex(const GameContext& context, const std::string& playerId) const {
  const Data::GameData* gameData = context.GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  return player ? player->LogicStateIndex() : 0;
}

// Reading consumes the flag, so a second call returns false until the state changes again.
bool GameLogic::CheckAndClearPlayerLogicStateChanged(GameContext& context, const std::string& playerId) {
  Data::GameData* gameData = context.GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  return player && player->CheckAndClearLogicStateChanged();
}

// Changes the feedback type only; an existing controller keeps its logic type. An unknown id gets
// a remote controller.
void GameLogic::SetPlayerLogicType(const std::string& playerId, EPlayerLogicType feedbackType) {
  if (PlayerLogic* logic = GetPlayerLogic(playerId)) {
    logic->SetFeedbackType(feedbackType);
    return;
  }
  auto logic = std::make_shared<RemotePlayerLogic>(feedbackType);
  logic->Init(nullptr, playerId);
  // Takes the first empty slot, or a new one at the end, whatever the player's seat is.
  // _ReaffirmPlayerOrder later moves the controller to its proper place.
  for (auto& entry : m_PlayerLogic) {
    if (!entry) {
      entry = std::move(logic);
      return;
    }
  }
  m_PlayerLogic.push_back(std::move(logic));
}

// [SECTION] The seat rule and reaffirmation

bool GameLogic::DeducePlayerLogicTypeForPlayer(const GameContext& context, const std::string& playerId,
                                               EPlayerLogicType& logicType, EPlayerLogicType& feedbackType) {
  // The answer is in the two output types, not in the return value, which is true in every case.
  // An unknown player leaves both at None.
  logicType = feedbackType = EPlayerLogicType::None;
  const Data::GameData* gameData = context.GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  if (player) DeducePlayerLogicTypeForPlayer(context, *player, logicType, feedbackType);
  return true;
}

bool GameLogic::DeducePlayerLogicTypeForPlayer(const GameContext& context, const Data::PlayerData& player,
                                               EPlayerLogicType& logicType, EPlayerLogicType& feedbackType) {
  logicType = feedbackType = EPlayerLogicType::None;
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return true;
  const GameLogic* gameLogic = context.GetGameLogic();
  // An eliminated player counts as out only while the game logic itself is in the board phase;
  // before and after it the human controls the seat again.
  const bool outInBoard =
      player.Out() && gameLogic && gameLogic->GetCurrentPhaseType() == Data::EPhase::Board;

  if (gameData->IsOnlineGame()) {
    const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
    const auto local = multiplayer ? multiplayer->Controller().GetLocalPlayer() : nullptr;
    const auto owner = multiplayer ? multiplayer->Controller().GetPlayer(player.OwnerId()) : nullptr;
    // Ownership is decided by the owner's id, not by the seat's player id. Without a network
    // neither player is known, so the seat counts as not local and becomes Remote.
    const bool isLocal = local && local->UserId == player.OwnerId();
    const bool ownerPresent = owner && !owner->IsInactive;
    if (!isLocal) {
      const bool master = multiplayer && multiplayer->IsMaster();
      // The master's computer plays the seat of a player who left or went
      // inactive, except for humans still in the lobby.
      const bool takeOver = !ownerPresent && master &&
                            !(player.PlayerType() == Data::EPlayerType::Human &&
                              gameData->CurrentPhase() == Data::EPhase::Lobby);
      // If the owner left during the board phase, the master deduces AI and every other device
      // Remote. A seat that belongs to this device does not get here and falls through to the
      // player type below.
      logicType = feedbackType = takeOver ? EPlayerLogicType::AI : EPlayerLogicType::Remote;
      return true;
    }
  } else if (gameData->IsSimulation() && gameData->GetPlayerIndexForId(player.PlayerId()) == 0) {
    // The headless simulation plays every seat but presents seat 0 as the local player.
    logicType = EPlayerLogicType::AI;
    feedbackType = EPlayerLogicType::Human;
    return true;
  }

  switch (player.PlayerType()) {
    case Data::EPlayerType::AI:
      logicType = feedbackType = EPlayerLogicType::AI;
      break;
    case Data::EPlayerType::Human:
      feedbackType = EPlayerLogicType::Human;
      // Only the control passes to the computer; the feedback type stays Human, so the seat is
      // still presented as the local player's.
      logicType = (player.AITakeover() || outInBoard) ? EPlayerLogicType::AI : EPlayerLogicType::Human;
      break;
    default:
      break;
  }
  return true;
}

// Moves each controller to the seat its player has in the game data. With seats A, B, C and
// controllers B, C, A, the first step swaps B into place, giving C, B, A; the second changes
// nothing; the third swaps A and C, giving A, B, C.
void GameLogic::_ReaffirmPlayerOrder(GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return;
  for (std::size_t i = 0; i < m_PlayerLogic.size(); ++i) {
    const std::shared_ptr<PlayerLogic> logic = m_PlayerLogic[i];
    if (!logic) continue;
    const auto player = gameData->GetPlayerByIndex(static_cast<int>(i));
    if (player && player->PlayerId() == logic->PlayerId()) continue;
    const int j = gameData->GetPlayerIndexForId(logic->PlayerId());
    if (j >= 0) {
      // Must precede the swap, because the player's seat can lie beyond the end of the array.
      if (j >= static_cast<int>(m_PlayerLogic.size())) m_PlayerLogic.resize(static_cast<std::size_t>(j) + 1);
      std::swap(m_PlayerLogic[i], m_PlayerLogic[static_cast<std::size_t>(j)]);
    } else {
      // The player no longer has a seat, so the controller leaves its state before it is dropped.
      logic->ExitCurrentState(context);
      m_PlayerLogic[i].reset();
    }
  }
  const auto seatCount = gameData->Players().size();
  // Only shortens the array; a missing slot is added later by SetPlayerLogic.
  if (m_PlayerLogic.size() > seatCount) m_PlayerLogic.resize(seatCount);
}

void GameLogic::ReaffirmAllPlayerLogicTypes(GameContext& context) {
  // Has to run first: SetPlayerLogic below writes by seat index, and in a misplaced array it would
  // end the controller of another player.
  _ReaffirmPlayerOrder(context);
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return;
  // Over a copy of the seats: a new controller's Init must not see the list move.
  const std::vector<Data::GameData::PlayerPtr> players = gameData->Players();
  for (std::size_t i = 0; i < players.size(); ++i) {
    const auto& player = players[i];
    if (!player || player->PlayerId().empty()) continue;
    EPlayerLogicType logicType = EPlayerLogicType::None;
    EPlayerLogicType feedbackType = EPlayerLogicType::None;
    DeducePlayerLogicTypeForPlayer(context, *player, logicType, feedbackType);
    const PlayerLogic* existing = GetPlayerLogic(player->PlayerId());
    // A controller whose logic type already fits stays, together with the state it is in. A seat
    // without one goes through SetPlayerLogic, which leaves it empty when the deduced type is
    // None.
    if (!existing || existing->LogicType() != logicType)
      SetPlayerLogic(context, static_cast<int>(i), player->PlayerId(), logicType, feedbackType);
  }
}

}  // namespace Vesko::Logic

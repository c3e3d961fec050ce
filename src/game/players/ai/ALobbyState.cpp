/*
 * Takes a computer seat through the lobby on one timer, m_ThinkTime, which serves in turn as the
 * wait before a suspect change, a conflict's resolution and the ready. Enter picks the first wait.
 * Update then counts down, lets _RandomiseFlow change the suspect, lets _ResolveConflicts look for
 * a clash and only then considers the ready. The order matters, since each step may rewrite the
 * timer that the next one reads. Changes are queued in m_Intents and handed on by a later Update.
 */
#include "game/players/ai/ALobbyState.h"

#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/LobbySettingActions.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/EPlayerState.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

using AI::AIStrategyManager;
using QztLogger::M;

namespace {

// The colours still free for this seat, each with its suspects.
DataStore::VeskoDataStore::SuspectsByColour FreeColours(const GameContext& gameContext, const std::string& playerId) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  // An empty result can mean missing data as well as no free colour, so a caller that must tell
  // them apart checks the data itself.
  if (!gameData || !dataStore) return {};
  // This seat's own suspect stays out of the list: if it were passed along, its colour would count
  // as taken and the seat would clash with itself.
  std::vector<std::string> others;
  for (const auto& seat : gameData->Players())
    if (seat && seat->PlayerId() != playerId && seat->SuspectId()) others.push_back(*seat->SuspectId());
  return dataStore->GetSuspectsAvailableForAIPlayer(others, std::nullopt, 6);
}

}  // namespace

int ALobbyState::GetStateIndex() const { return static_cast<int>(Players::EPlayerState::Lobby); }

bool ALobbyState::HasColourConflict(const GameContext& gameContext, const std::string& playerId) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  // Missing data has to be ruled out here, because FreeColours would answer it with an empty map
  // and the last line would read that as a conflict.
  if (!gameData || !dataStore || !gameData->HasOnlineBots()) return false;
  const auto seat = gameData->GetPlayerById(playerId);
  const auto suspect = seat && seat->SuspectId() ? dataStore->GetSuspectById(*seat->SuspectId()) : nullptr;
  // A seat without a suspect has no colour to defend.
  if (!suspect) return false;
  return !FreeColours(gameContext, playerId).Contains(suspect->ColourId);
}

void ALobbyState::Enter(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  if (gameData && gameData->HasOnlineBots()) {
    // A draw of 0.25 makes the seat change its suspect first; a draw of 0.7 sends it straight to
    // the wait before the ready.
    m_ShouldChange = Engine::Random::Value() < 0.4f;
    if (m_ShouldChange) {
      m_ThinkTime = AIStrategyManager::GetRandomThinkingTime("lobby_customize", gameContext);
      M::LogF(kLogChannel, "bot will change after: {0} seconds", m_ThinkTime);
    } else {
      m_ThinkTime = AIStrategyManager::GetRandomThinkingTime("lobby_ready", gameContext);
      M::Log(kLogChannel, "bot will not change");
    }
  } else {
    m_ThinkTime = AIStrategyManager::GetRandomThinkingTime("move", gameContext);
  }
}

bool ALobbyState::Update(GameContext& gameContext) {
  // Stands ahead of the game type check, so queued actions are handed on in the types where Update
  // goes no further as well.
  RegisterQueuedIntents(gameContext, m_Intents);
  GameLogic* gameLogic = gameContext.GetGameLogic();
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return false;
  const Data::EGameType type = gameData->GameType();
  if (type != Data::EGameType::Online && type != Data::EGameType::Simulation) return false;
  if (BeingReplaced(*gameData, m_PlayerId)) return false;
  // The result is ignored because the steps below test m_ThinkTime itself, which may hold a new
  // wait by then.
  AIStates::CountDown(m_ThinkTime, gameContext);
  _RandomiseFlow(gameContext);
  if (_ResolveConflicts(gameContext)) {
    // With the flag set and the timer at zero, _RandomiseFlow picks a new suspect in the next
    // Update without a further wait.
    m_ShouldChange = true;
    m_ThinkTime = 0.0f;
    return false;
  }
  // A pending change or an open conflict holds the ready back even when the time is up, so the
  // seat does not commit to a suspect it is about to give up.
  if (!m_ShouldChange && !m_HasConflicts && m_ThinkTime <= 0.0f) {
    // With two players counted the seat draws a new wait and tries again; with three it declares
    // ready.
    if (gameContext.GetGameData()->GetNumPlayers(false) > 2) {
      M::Log(kLogChannel, "bot ready up");
      if (gameLogic)
        gameLogic->RegisterAction(gameContext, std::make_shared<Action::ActionToggleLobbyReady>(m_PlayerId, true),
                                  true);
      return true;
    }
    M::Log(kLogChannel, "bot cannot ready up - not enough players");
    m_ThinkTime = AIStrategyManager::GetRandomThinkingTime("lobby_ready", gameContext);
  }
  return false;
}

bool ALobbyState::BeingReplaced(const Data::GameData& gameData, const std::string& playerId) {
  const int seat = gameData.GetPlayerIndexForId(playerId);
  if (seat < 0) return false;
  // The seat's own reservation of its slot is passed over; only another holder means a takeover.
  for (const auto& [holder, slot] : gameData.ReservedSlots())
    if (slot == seat && holder != playerId) return true;
  return false;
}

void ALobbyState::_RandomiseFlow(GameContext& gameContext) {
  if (!m_ShouldChange || m_ThinkTime > 0.0f) return;
  M::Log(kLogChannel, "bot changing");
  // Cleared before the attempt, so each decision to change leads to one attempt, even if no
  // suspect is free. Enter or a resolved conflict can set it again.
  m_ShouldChange = false;
  _ChangeAICustomisation(gameContext);
  m_ThinkTime = AIStrategyManager::GetRandomThinkingTime("lobby_ready", gameContext);
}

bool ALobbyState::_ResolveConflicts(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData || !gameData->HasOnlineBots()) return false;
  if (HasColourConflict(gameContext, m_PlayerId)) {
    // Suppose the draw gives 2 seconds. The update that finds the conflict stores 2 and returns
    // false, later ones return false while Update counts down, and the first that finds the timer
    // at zero or below returns true.
    if (!m_HasConflicts) {
      m_HasConflicts = true;
      m_ThinkTime = AIStrategyManager::GetRandomThinkingTime("lobby_conflict", gameContext);
      M::Log(kLogChannel, "there's a conflict");
    } else if (m_ThinkTime <= 0.0f) {
      M::Log(kLogChannel, "resolving conflict");
      return true;
    }
  } else if (m_HasConflicts) {
    m_HasConflicts = false;
    // Ends the wait at once: unless a change is pending, Update can go on to the ready in the same
    // call.
    m_ThinkTime = 0.0f;
    M::Log(kLogChannel, "there's no longer a conflict");
  }
  return false;
}

void ALobbyState::_ChangeAICustomisation(GameContext& gameContext) {
  const auto colours = FreeColours(gameContext, m_PlayerId);
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto seat = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  if (colours.empty() || !dataStore || !seat) {
    M::LogWarning(kLogChannel, "No free suspect to change to");
    return;
  }
  // The colour is drawn before the suspect, so how many suspects a colour has does not affect how
  // often it comes up.
  const auto& suspects =
      (colours.begin() + Engine::Random::Range(0, static_cast<std::int32_t>(colours.size())))->second;
  if (suspects.empty()) return;
  const auto& suspect =
      suspects[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(suspects.size())))];
  // An empty token stands for none and goes into the action as nullopt.
  const std::string token = dataStore->GetValidAITokenForSuspect(suspect->UniqueId);
  m_Intents.push_back(std::make_shared<Action::ActionSetLobbyPlayerSuspect>(
      m_PlayerId, suspect->UniqueId, token.empty() ? std::nullopt : std::optional<std::string>(token)));
  m_Intents.push_back(std::make_shared<Action::ActionSetLobbyPlayerCustomisationData>(m_PlayerId, seat->Customisation()));
}

}  // namespace Vesko::Logic

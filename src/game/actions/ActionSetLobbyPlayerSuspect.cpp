/*
 * Gives a lobby seat its suspect and token, then clears up colour clashes in a single-player game.
 * The picked seat is written directly, while each computer seat that must move gets its own
 * ActionSetLobbyPlayerSuspect as a consequence. Those consequences target computer seats, so their
 * Do stops before the clash search and the chain ends after one step.
 */
#include "game/actions/ActionSetLobbyPlayerSuspect.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

namespace {

std::string ColourOf(const DataStore::VeskoDataStore& dataStore, const std::optional<std::string>& suspectId) {
  // A seat without a suspect, or with an id the store does not know, yields an empty colour rather
  // than an error.
  const auto suspect = suspectId ? dataStore.GetSuspectById(*suspectId) : nullptr;
  return suspect ? suspect->ColourId : std::string();
}

}  // namespace

void ActionSetLobbyPlayerSuspect::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                     bool triggerConsequences) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    QztLogger::M::LogError("ActionSetLobbyPlayerSuspect", "No seat with id " + m_PlayerId);
    return;
  }
  // Both lookups come before the first write, so an unknown seat or suspect leaves the game data
  // untouched.
  const auto suspect = dataStore.GetSuspectById(m_SuspectId);
  if (!suspect) {
    QztLogger::M::LogError("ActionSetLobbyPlayerSuspect", "No suspect " + m_SuspectId + " for " + m_PlayerId);
    return;
  }
  seat->ACTION_SetSuspectId(m_SuspectId, m_TokenId);
  // The token travels with the action from here on.
  m_TokenId = seat->TokenId();
  // A computer seat takes its suspect's name, except when the game has online bots.
  if (seat->PlayerType() == Data::EPlayerType::AI && !gameData.HasOnlineBots()) seat->ACTION_SetPlayerName(suspect->Name);

  if (!triggerConsequences || gameData.GameType() != Data::EGameType::SinglePlayer ||
      seat->PlayerType() != Data::EPlayerType::Human)
    return;
  const std::string colour = suspect->ColourId;
  // Sorts the seats into computer seats that share the picked colour, which must move, and
  // suspects that stay in use. A clashing seat's old suspect is left out of the taken list.
  std::vector<std::string> taken;
  std::vector<Data::GameData::PlayerPtr> clashing;
  for (const auto& other : gameData.Players()) {
    if (!other || other == seat) {
      if (other) taken.push_back(m_SuspectId);
      continue;
    }
    if (other->PlayerType() == Data::EPlayerType::AI && ColourOf(dataStore, other->SuspectId()) == colour)
      clashing.push_back(other);
    else if (other->SuspectId())
      taken.push_back(*other->SuspectId());
  }
  if (clashing.empty()) return;
  const auto byColour = dataStore.GetSuspectsAvailableForAIPlayer(taken, gameData.ThemeId(), 6);
  std::vector<std::string> colours;
  for (const auto& [c, suspects] : byColour) colours.push_back(c);
  for (std::size_t j = 0; j < clashing.size(); ++j) {
    if (j >= colours.size()) {
      QztLogger::M::LogError("ActionSetLobbyPlayerSuspect", "No free colour for " + clashing[j]->PlayerId());
      break;
    }
    // Draws without repeats: positions before j are already used, so the pick comes from j onwards
    // and is swapped into place. With colours red, blue, green and i = 2 at j = 0, the first seat
    // gets green and the next draws from blue and red.
    const std::int32_t i = Engine::Random::Range(static_cast<std::int32_t>(j), static_cast<std::int32_t>(colours.size()));
    std::swap(colours[j], colours[static_cast<std::size_t>(i)]);
    const auto* suspects = byColour.Find(colours[j]);
    if (suspects && !suspects->empty() && suspects->front())
      _AddConsequence(std::make_shared<ActionSetLobbyPlayerSuspect>(clashing[j]->PlayerId(),
                                                                    suspects->front()->UniqueId, std::nullopt));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyPlayerSuspect::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(
      this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionLobbySetPlayerSuspect);
}

std::string ActionSetLobbyPlayerSuspect::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  if (auto problem = Checks::SeatExists(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (!scope.Content.GetSuspectById(m_SuspectId)) return "no suspect '" + m_SuspectId + "'";
  // Naming no token is valid, since the suspect's default is then used.
  if (!m_TokenId) return {};
  const auto tokens = scope.Content.GetTokensForSuspectId(m_SuspectId);
  const bool ofTheSuspect = std::any_of(tokens.begin(), tokens.end(), [&](const auto& token) {
    return token && token->UniqueId == *m_TokenId;
  });
  return ofTheSuspect ? std::string() : "token '" + *m_TokenId + "' is not one of suspect '" + m_SuspectId + "'";
}

}  // namespace Vesko::Action

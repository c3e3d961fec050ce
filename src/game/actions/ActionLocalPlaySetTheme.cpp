/*
 * Changes the theme of a local match and gives seats suspects that fit it. Do sets the theme on
 * each run, but only a run that triggers consequences draws suspects, because the draw is random
 * and separate draws would differ. _ReassignSuspects picks the seats by setup step and queues one
 * ActionSetLobbyPlayerSuspect for each seat it can serve.
 */
#include "game/actions/ActionLocalPlaySetTheme.h"

#include <vector>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using QztLogger::M;

void ActionLocalPlaySetTheme::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                 bool triggerConsequences) {
  // A theme the content lacks would leave the match without a board.
  if (!dataStore.GetThemeById(m_NewThemeId)) {
    M::LogError(kLogChannel, "No theme '" + m_NewThemeId + "'; the crime scene stays as it was");
    return;
  }
  // Copied before the theme is overwritten, since the test below needs the old value. An unset
  // theme differs from any id, so the first choice also reassigns suspects.
  const std::optional<std::string> oldTheme = gameData.ThemeId();
  gameData.ACTION_SetThemeId(m_NewThemeId);
  if (!triggerConsequences || oldTheme == m_NewThemeId) return;
  _ReassignSuspects(gameData, dataStore);
}

void ActionLocalPlaySetTheme::_ReassignSuspects(const Data::GameData& gameData,
                                                const DataStore::VeskoDataStore& dataStore) {
  std::vector<Data::GameData::PlayerPtr> seatsToChange;
  std::vector<std::string> suspectsToAvoid;
  // In the lobby the humans keep their suspects, which are kept out of the draw, and only AI seats
  // change. At crime scene selection all seats change and nothing is avoided. Other steps leave
  // the suspects alone.
  switch (gameData.GameSetupStep()) {
    case Data::EGameSetupStep::Lobby:
      for (const auto& seat : gameData.Players()) {
        if (!seat) continue;
        if (seat->PlayerType() == Data::EPlayerType::AI)
          seatsToChange.push_back(seat);
        else if (seat->PlayerType() == Data::EPlayerType::Human && seat->SuspectId())
          suspectsToAvoid.push_back(*seat->SuspectId());
      }
      break;
    case Data::EGameSetupStep::CrimeSceneSelection:
      for (const auto& seat : gameData.Players()) {
        if (seat) seatsToChange.push_back(seat);
      }
      break;
    default: return;
  }
  if (seatsToChange.empty()) return;

  const auto byColour = dataStore.GetSuspectsAvailableForAIPlayer(suspectsToAvoid, m_NewThemeId,
                                                                 kMinimumSuspectsRequired);
  std::vector<std::string> colours;
  for (const auto& [colour, suspects] : byColour) {
    // Only colours with a first suspect that is not null get in, which lets the draw below use
    // front() without testing again.
    if (!suspects.empty() && suspects.front()) colours.push_back(colour);
  }
  for (const auto& seat : seatsToChange) {
    // Content with fewer characters than seats would leave a seat without a
    // colour; it keeps its suspect rather than sharing one.
    if (colours.empty()) {
      M::LogError(kLogChannel, "No free suspect colour in theme " + m_NewThemeId + " for " + seat->PlayerId());
      // Colours are only ever removed, so the remaining seats would find none either. With 3
      // colours and 4 seats, the fourth keeps its suspect.
      break;
    }
    const std::int32_t pick = Engine::Random::Range(0, static_cast<std::int32_t>(colours.size()));
    const std::string colour = colours[static_cast<std::size_t>(pick)];
    // Removing the drawn colour keeps two seats from getting the same one.
    colours.erase(colours.begin() + pick);
    const auto& suspect = byColour.Find(colour)->front();
    _AddConsequence(std::make_shared<ActionSetLobbyPlayerSuspect>(
        seat->PlayerId(), suspect->UniqueId, DataStore::Token::GetDefaultTokenForSuspect(suspect->UniqueId)));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionLocalPlaySetTheme::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(this, gameContext,
                                                &Events::Feedback::ActionFeedbackEventDispatchers::LocalPlayThemeChanged);
}

std::string ActionLocalPlaySetTheme::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  return scope.Content.GetThemeById(m_NewThemeId) ? std::string() : "no theme '" + m_NewThemeId + "'";
}

}  // namespace Vesko::Action

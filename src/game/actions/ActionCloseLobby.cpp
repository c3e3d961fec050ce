/*
 * Turns the lobby's seat list, gaps included, into the match's player list and moves the match on
 * to the board phase. Do makes these changes on each run, but adds the enter-board action for each
 * seated player only when consequences are on. CheckSelf asks for the lobby phase, a known theme
 * and enough players, and CreateFeedback puts together what is shown as the lobby closes.
 */
#include "game/actions/ActionCloseLobby.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IGameView.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

ActionCloseLobby::ActionCloseLobby() = default;
ActionCloseLobby::~ActionCloseLobby() = default;

void ActionCloseLobby::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                          bool triggerConsequences) {
  std::vector<Data::GameData::PlayerPtr> seated;
  for (const auto& seat : gameData.Players())
    if (seat) seated.push_back(seat);
  // Dropping the empty entries renumbers the seats: players at 0, 2 and 3 become 0, 1 and 2. An
  // index noted in the lobby may no longer fit afterwards.
  gameData.ACTION_SetPlayers(seated);

  const auto theme = gameData.ThemeId() ? dataStore.GetThemeById(*gameData.ThemeId()) : nullptr;
  if (theme) gameData.ACTION_SetBoardId(theme->BoardId);
  else QztLogger::M::LogError("ActionCloseLobby", "The match has no theme to take a board from");
  gameData.ACTION_SetCurrentPhase(Data::EPhase::Board);

  if (!triggerConsequences) return;
  for (const auto& seat : seated)
    _AddConsequence(std::make_shared<ActionSetPlayerState_EnterBoardFromLobby>(seat->PlayerId()));
}

std::shared_ptr<Feedback::IFeedback> ActionCloseLobby::CreateFeedback(Logic::GameContext& gameContext) {
  Host::IMatchShell& shell = *gameContext.Services().Shell;
  if (shell.AppType() == Host::EAppType::MainBinary) shell.SetSceneLoading(true);
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackDebug>(ToString()));
  if (View::IGameView* view = gameContext.GetGameView()) {
    // The view is optional and may offer no closing step; the debug step is then returned alone.
    if (auto close = view->OnLobbyCloseFeedback(gameContext)) steps->Add(std::move(close));
  }
  return steps;
}

void ActionCloseLobby::Reflect(Engine::Json::Archive& a) {
  BaseAction::Reflect(a);
  a("m_PlayerDeckBuildingConfigs", m_PlayerDeckBuildingConfigs);
  a("m_GeneratedPlayerData", m_GeneratedPlayerData);
}

std::string ActionCloseLobby::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  // Both the id and its content are needed: an id the data store does not know gives no board
  // either.
  if (!scope.Game.ThemeId() || !scope.Content.GetThemeById(*scope.Game.ThemeId()))
    return "the match has no theme to take a board from";
  // Counted one by one because Players() can hold null entries for empty seats, which its size
  // would include.
  int seated = 0;
  for (const auto& seat : scope.Game.Players())
    if (seat) ++seated;
  if (seated < Data::GameData::NUM_MIN_PLAYERS)
    return "only " + std::to_string(seated) + " players are seated";
  return {};
}

}  // namespace Vesko::Action

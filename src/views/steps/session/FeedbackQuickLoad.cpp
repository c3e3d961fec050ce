/*
 * Builds the list of steps that restores the screen of a match in progress, in one form for the
 * main screen and one for the companion phone. The constructors only queue the steps, but they
 * read the match state while doing so: the deck, the seated players, the local player and the
 * token destinations. The game context must therefore hold the restored match before either
 * constructor runs. Both forms set up the dice, cameras and game view first, then queue the view
 * events, and place the tokens last.
 */
#include "views/steps/session/FeedbackQuickLoad.h"

#include <memory>

#include "core/logging/M.h"
#include "game/board/GameBoard.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "views/steps/board/FeedbackQuickLoadMovePlayer.h"
#include "views/steps/localplay/FeedbackLoadCompanionAppPlayerBoardPosition.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "views/steps/scene/FeedbackDiceSceneSteps.h"
#include "views/steps/scene/FeedbackMatchEntrySteps.h"

namespace Vesko {

// Inside the step, "Feedback" names its base class.
namespace Steps = ::Vesko::Feedback;

namespace {

constexpr const char* kLogChannel = "FeedbackQuickLoad";

// Every seated player's id, in seat order.
std::vector<std::string> SeatedPlayerIds(const Logic::GameContext& gameContext) {
  std::vector<std::string> ids;
  const Data::GameData* gameData = gameContext.GetGameData();
  if (gameData == nullptr) return ids;
  // The count serves as the bound for seat indexes, and a seat that yields no player is skipped,
  // so the list can be shorter than the count.
  for (int i = 0; i < gameData->GetNumPlayers(true); ++i) {
    if (const auto player = gameData->GetPlayerByIndex(i)) ids.push_back(player->PlayerId());
  }
  return ids;
}

// True for an empty string as well as for one made only of spaces, tabs or line breaks, as the
// search then finds no other character.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The match's opening has dealt its cards (a match loaded at its very
// start has not: its opening comes next and sets the views up itself).
bool Dealt(const Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // The card deck is the sign of a finished deal: as long as it is null, the main screen's form
  // queues no view events or token moves.
  return gameData != nullptr && gameData->CardDeck() != nullptr;
}

}  // namespace

FeedbackQuickLoad::FeedbackQuickLoad(Logic::GameContext& gameContext, View::IGameView* gameView,
                                     FrontendController* frontendController) {
  // The controller is initialised before the next step puts its camera into the board camera's
  // stack.
  Add(std::make_shared<Steps::FeedbackSetupDiceController>(gameContext));
  Add(std::make_shared<Steps::FeedbackReparentDiceCameraToThemeSceneCamera>(gameContext, gameView));
  Add(std::make_shared<Steps::FeedbackGameViewInit>(gameView));
  Add(std::make_shared<Steps::FeedbackFrontendGoInGame>(frontendController, gameContext, gameView));
  // Before the deal the opening still sets up the sheet and the strip, plays
  // the set-up views and ends them, and the tokens wait off the board.
  if (!Dealt(gameContext)) return;
  _AddViewDispatches(gameContext);
  // The destination is worked out here, at queueing time, so a position changed after construction
  // would not reach the queued move.
  for (const std::string& playerId : SeatedPlayerIds(gameContext)) {
    Add(std::make_shared<Steps::FeedbackQuickLoadMovePlayer>(gameContext, playerId,
                                                                GetQuickLoadDestination(gameContext, playerId), true));
  }
}

FeedbackQuickLoad::FeedbackQuickLoad(Logic::GameContext& gameContext, View::IGameView* gameView,
                                     FrontendController* frontendController, Engine::UI::Canvas* boardViewCanvas) {
  Add(std::make_shared<Steps::FeedbackSetupDiceController>(gameContext));
  Add(std::make_shared<Steps::FeedbackSetupCompanionAppCameras>(frontendController, boardViewCanvas));
  Add(std::make_shared<Steps::FeedbackGameViewInit>(gameView));
  // Queued without the deal check of the main screen's form, so the phone gets its view events and
  // token steps in either case.
  _AddViewDispatches(gameContext);
  // A missing registry was already logged by the call above; only the slide-out is skipped here,
  // and the tokens are still placed. The slide-out has to follow the events that set up and show
  // the player order view.
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    Add(Steps::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.SlideOutPlayerOrderViewDispatcher));
  }
  for (const std::string& playerId : SeatedPlayerIds(gameContext)) {
    Add(std::make_shared<Steps::FeedbackLoadCompanionAppPlayerBoardPosition>(gameContext, playerId));
  }
}

// The order matters: the layout is shown first, the player order view is set up before it is
// shown, and the end of set-up is announced last.
void FeedbackQuickLoad::_AddViewDispatches(Logic::GameContext& gameContext) {
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  if (registry == nullptr) {
    QztLogger::M::LogError(kLogChannel, "The match has no event registry: the views are not set up.");
    return;
  }
  auto& views = registry->ViewFeedbackDispatchers;
  Add(Steps::MakeFeedbackDispatchEvent(views.ShowInGameLayoutDispatcher));
  const LocalGameData* local = gameContext.GetLocalGameData();
  // A device without a local player has no sheet to fill, so an absent or blank id leaves out only
  // this event.
  if (local != nullptr && local->LocalPlayerId() && !IsBlank(*local->LocalPlayerId())) {
    Add(Steps::MakeFeedbackDispatchEvent(views.ViriSheetSetupDispatcher, *local->LocalPlayerId(), true));
  }
  Add(Steps::MakeFeedbackDispatchEvent(views.SetupPlayerOrderViewDispatcher));
  Add(Steps::MakeFeedbackDispatchEvent(views.ShowPlayerOrderViewDispatcher));
  Add(Steps::MakeFeedbackDispatchEvent(views.ShowSettingsView));
  Add(Steps::MakeFeedbackDispatchEvent(views.GameSetupEndDispatcher));
}

Utils::Coord FeedbackQuickLoad::GetQuickLoadDestination(const Logic::GameContext& gameContext,
                                                        const std::string& playerId) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  // Also covers missing game data, which makes the later uses of gameData safe to reach.
  if (!player) return Utils::Coord::UNINITIALISED;
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  // Each lookup depends on the one before it, so a missing store, theme id, theme or board ends in
  // a null board and the token falls back to the player's square.
  const auto theme = store && gameData->ThemeId() ? store->GetThemeById(*gameData->ThemeId()) : nullptr;
  const auto board = theme ? store->GetGameBoardById(theme->BoardId) : nullptr;
  // A non-null location marks the square as a room. For example, a player whose square has a
  // location goes to the room locator, and one on a square without it stays on that square.
  if (board && board->GetBoardLocation(player->BoardPosition()) != nullptr) return player->RoomLocator();
  return player->BoardPosition();
}

}  // namespace Vesko

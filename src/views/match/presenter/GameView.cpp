/*
 * Turns the match's actions into trees of feedback steps that drive the views, the board, the
 * cameras, the dice and the sound. Init subscribes the handlers of one shared table and Cleanup
 * walks the same table to unsubscribe them, so Init needs a match context first and the registry
 * it used is remembered. A handler reads the game state when it is called and returns a sequential
 * or parallel tree, whose steps mostly reach the views through the registry's view dispatchers.
 * Whether a seat is presented as a person here, as a remote one or on the shared local-play screen
 * decides which branch is built. Two further chains lead from the lobby or a saved game into the
 * board scene, and requests for a viri-sheet mode go through one resolver that may replace or drop
 * them.
 */
#include "views/match/presenter/GameView.h"
#include "views/match/presenter/NoteChangeSteps.h"

#include <string_view>
#include <cctype>
#include <algorithm>
#include <set>
#include <utility>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/GameController.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "core/storage/PersistentStorage.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/render/Camera.h"
#include "app/tasks/InGameUnloadSteps.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/board/GameBoard.h"
#include "game/content/Status.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/ECutscene.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/events/payloads/HighlightRowsArgs.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/host/IDiceController.h"
#include "game/host/IFrontEnd.h"
#include "game/local/LocalActionEraseNotesInViriSheet.h"
#include "game/local/LocalActionTakeNoteInViriSheet.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/PlayerLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/steps/board/FeedbackArmSecretPassageAudioPlayer.h"
#include "views/steps/board/FeedbackDelayedByTokenEvent.h"
#include "views/steps/board/FeedbackMovePlayer.h"
#include "views/steps/board/FeedbackToggleSecretPassage.h"
#include "views/steps/board/FeedbackTokenMovementAudio.h"
#include "views/steps/board/FeedbackTokenSecretPassageAnim.h"
#include "views/steps/board/FeedbackBoardPositionSteps.h"
#include "views/steps/board/FeedbackTokenSteps.h"
#include "views/steps/board/FeedbackToggleTokensVisibility.h"
#include "views/steps/camera/FeedbackCameraTargetSteps.h"
#include "views/steps/camera/FeedbackDeactivateActiveCamera.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/dice/FeedbackDiceSteps.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "presentation/steps/platform/FeedbackRichPresenceSteps.h"
#include "presentation/steps/platform/FeedbackSetGameRichPresence.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "presentation/steps/lobby/FeedbackLobbyMenuSteps.h"
#include "views/steps/scene/FeedbackBoardSceneSteps.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "views/steps/scene/FeedbackDiceSceneSteps.h"
#include "views/steps/scene/FeedbackMatchEntrySteps.h"
#include "views/steps/session/FeedbackQuickLoad.h"
#include "ui/menus/MenuFactory.h"
#include "ui/utils/UScene.h"
#include "views/board/BoardView.h"
#include "views/board/CameraOverMind.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/IPlayerView.h"
#include "views/board/NavMeshAgentMover.h"
#include "views/board/PhotographerController.h"
#include "views/board/PlayerView.h"
#include "views/board/SecretPassageAnimationEvents.h"
#include "views/board/reenactment/ReenactmentView.h"
#include "views/match/RoomIntroView.h"
#include "views/match/dice/RollDiceView.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/PassivePlayerFeedbackSettings.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
#include "game/content/Card.h"
#include "views/virisheet/ViriSheetLayout.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionEnterPostGameAnalysisPhase.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/feedback/ServiceSteps.h"
#include "game/host/ILocalProfile.h"
#include "game/host/MatchServices.h"
#include "presentation/steps/ui/FeedbackCloseMenu.h"
#include "presentation/steps/ui/FeedbackShowPostWrongAccusationPopup.h"
#include "ui/menus/LobbyMenus.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PostWrongAccusationPopup.h"
#include "views/match/score/steps/FeedbackPostGameSteps.h"

namespace Vesko::View {

namespace {

using M = QztLogger::M;
using Feedback::FeedbackPtr;

constexpr const char* kFrontEndMusicLoop = "Music_FrontEnd_Loop";
// Handed to the unload step at the end of a turn. A resource that has to outlive the turn must not
// be loaded under this tag.
constexpr const char* kTurnContextTag = "turn";
constexpr const char* kWaitingTerm = "GeneralInGame/Text/Waiting";
// Another seat choosing how its turn ends: whether it accuses is not known
// yet (most end the turn), so the banner names whose turn it still is.
constexpr const char* kTurnEndChoiceTerm = "GeneralInGame/Text/PlayerTurn";
constexpr float kTurnEndChoiceHighlightSeconds = 0.25f;
constexpr const char* kPlayerTurnSound = "SFX_PlayerTurn";
constexpr float kTurnStartFadeInSeconds = 0.5f;
constexpr const char* kTaskReplacementSound = "SFX_TaskReplacement";
constexpr Engine::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Half alpha dims the board behind the shuffle and the deal without covering it. The opaque black
// above is used with a duration of 0 just before the loading screen goes, so the board does not
// show through between the two.
constexpr Engine::Color kHalfBlack{0.0f, 0.0f, 0.0f, 0.5f};
constexpr float kTurnEndFadeSeconds = 0.5f;
// The dice and the move.
constexpr const char* kRollDice2Term = "GeneralInGame/Text/RollDice2";
constexpr const char* kRollDice4Term = "GeneralInGame/Text/RollDice4";
constexpr const char* kMovementWaitingTerm = "GeneralInGame/Text/MovementWaiting";
constexpr const char* kDiceShuffleSound = "SFX_DiceShuffle";
constexpr const char* kTickSound = "SFX_Tick";
constexpr const char* kOverviewCamera = "Overview";
constexpr const char* kFollowTokenTopCamera = "FollowTokenTopView";
// Appended to a room's name to get the camera used while a token walks out of it: a room named
// Hall asks for HallTopView. The suggestion handler asks for the bare room name instead, so a room
// has two cameras whose names both depend on the spelling in the board data.
constexpr const char* kTopViewSuffix = "TopView";
constexpr float kDiceResultSeconds = 1.0f;
constexpr float kMoveRowsHighlightSeconds = 0.55f;
constexpr float kMoveClearHighlightsSeconds = 0.35f;
constexpr float kMoveCameraSettleSeconds = 0.25f;
constexpr float kPassageFadeInSeconds = 0.5f;
constexpr float kPassageEndSeconds = 0.5f;

// Whether an action of class T was made in the current turn (the backward
// search stops at the latest turn start).
template <class T>
bool MadeThisTurn(const Logic::GameContext& gameContext) {
  // Relies on the default search of FindAction. The handlers that must look beyond the current
  // turn, at the end of the match, pass a direction and an empty list of halting filters instead.
  // Without game data the answer is false, so callers then behave as if nothing had been done this
  // turn.
  const Data::GameData* gameData = gameContext.GetGameData();
  return gameData != nullptr && gameData->GameHistory().FindAction(*Logic::ActionTypeFilter::Of<T>()) != nullptr;
}
constexpr const char* kFrontEndMusicIntro = "Music_FrontEnd_Intro";

// Without storage (tools, tests) the default stands.
float MusicLevel(float fallback = 0.0f) {
  // The fallback serves twice: it is returned when there is no storage handler, and it is handed
  // on to the settings lookup as that lookup's own default. Most callers leave it at 0, while the
  // arrest cutscene passes 1 so that the music comes back at full level when nothing is stored.
  if (!Qzt::Storage::PersistentStorage::Handler()) return fallback;
  return SettingsController::GetFloat(GameView::kMusicLevelKey, fallback);
}


// The match's board; null without a match, its board id or its content.
std::shared_ptr<GameBoard> BoardOf(const Logic::GameContext* gameContext) {
  const Data::GameData* gameData = gameContext ? gameContext->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* store = gameContext ? gameContext->GetDataStore() : nullptr;
  // The board id is optional and is dereferenced on the next line, so it is tested here together
  // with the two pointers. Callers keep the returned shared pointer in a local while they work
  // with the raw Location pointers they read from the board.
  if (gameData == nullptr || store == nullptr || !gameData->BoardId()) return nullptr;
  return store->GetGameBoardById(*gameData->BoardId());
}

// The room of a square; null for a corridor square or without a board.
const GameBoard::Location* RoomOf(const GameBoard* board, Utils::Coord square) {
  return board ? board->GetBoardLocation(square) : nullptr;
}

// What a seat may move to: squares with their distances, and the rooms
// among them in the board's order of first appearance.
struct MoveTargets {
  // Keyed by square with the distance as the value, the form in which the token's view takes it
  // when it lights up the possible moves.
  IPlayerView::ReachableSpaces squares;
  // Borrowed pointers into the board that ReachableTargets was given, so the caller has to hold
  // that board for as long as it reads them.
  std::vector<const GameBoard::Location*> rooms;
};

// Builds the targets from one of two sources, by game mode. The Variant mode asks the board for
// whole rooms and expands each into its squares; the other modes take the seat's reachable squares
// and derive the rooms from them. Without a board or a known seat both members stay empty, and the
// caller then lights no square and sends an empty row list.
MoveTargets ReachableTargets(const Data::GameData& gameData, const GameBoard* board, const std::string& playerId) {
  MoveTargets targets;
  const auto player = gameData.GetPlayerById(playerId);
  if (board == nullptr || player == nullptr) return targets;
  if (gameData.GameMode() == Data::EGameMode::Variant) {
    // Whole rooms within the allowance, every square of each at distance 0.
    for (const GameBoard::Location* room :
         board->GetAllowedLocationsToPick(board->GetBoardLocation(player->BoardPosition()), player->AllowedSpacesToMove())) {
      if (room == nullptr) continue;
      targets.rooms.push_back(room);
      std::vector<Utils::Coord> squares(room->Spaces.begin(), room->Spaces.end());
      // Sorted so that the squares are entered in one fixed order, whatever order Spaces iterates
      // in. A room of four squares ends up as four entries with the value 0.
      std::sort(squares.begin(), squares.end());
      for (const Utils::Coord& square : squares) targets.squares[square] = 0;
    }
    return targets;
  }
  targets.squares = player->GetReachableSpaces();
  std::vector<Utils::Coord> squares;
  // The distances are dropped here because the board groups bare coordinates by room. Of the
  // groups it returns just the room is kept, so the square lists in roomSquares go unused.
  for (const auto& [square, distance] : targets.squares) squares.push_back(square);
  for (const auto& [room, roomSquares] : board->GetLocationsForSpaces(squares)) targets.rooms.push_back(room);
  return targets;
}

// The room's secret-passage path points in order, as the board bound them;
// none for a room without one.
std::vector<Engine::Transform*> SecretPassagePoints(const BoardView* boardView, const GameBoard::Location* room) {
  // A null room gives an empty list in silence, while a real room without points also leaves a
  // warning in the log. The move handler treats the last point as the passage itself and the whole
  // list as the way to it, so the order must be kept. It copes with an empty list by passing a
  // null end point.
  if (room == nullptr) return {};
  std::vector<Engine::Transform*> points =
      boardView ? boardView->GetSecrePassageLocators(room->Name) : std::vector<Engine::Transform*>{};
  // The token then goes through the passage where it stands.
  if (points.empty()) QztLogger::M::LogWarning(GameView::kLogChannel, "No secret-passage path points for " + room->Name);
  return points;
}

// The navigation mesh's point nearest a passage's end; the point itself
// without a board or a mesh point near it.
Engine::Vector3 NavMeshClosestPosition(const BoardView* boardView, const Engine::Vector3& point) {
  if (boardView == nullptr) return point;
  return boardView->SnapToWalkable(point).value_or(point);
}

// The turn banner with the seat's colourised name in the term's text.
FeedbackPtr SeatBanner(Events::EventDispatcherRegistry& registry, const Logic::GameContext& gameContext,
                       const char* term, const std::shared_ptr<Data::PlayerData>& player) {
  // The name is worked out while the tree is built, not when the banner appears. An unknown seat
  // gives an empty name, and the banner is still shown with the term's text around it.
  const std::string name = player ? U::GetColorizedPlayerName(gameContext, *player) : std::string();
  return Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.ShowTurnStatusBannerView,
                                             U::GetLocalizationWithParams(term, {name}));
}

Logic::EPlayerLogicType PresentationTypeOf(const Logic::GameContext& gameContext, const std::string& playerId) {
  const Logic::GameLogic* logic = gameContext.GetGameLogic();
  // Asks the seat's logic how it is presented on this device, which is not the same question as
  // whether a person plays it. If the match has no logic, or none for the seat, the result is
  // None; the comparisons with Remote below then fail and the seat is not treated as remote.
  const Logic::PlayerLogic* playerLogic = logic ? logic->GetPlayerLogic(playerId) : nullptr;
  return playerLogic ? playerLogic->FeedbackType() : Logic::EPlayerLogicType::None;
}

}  // namespace

// [SECTION] The subscription table

// Both groups' rows in the order they are subscribed and unsubscribed.
// Rows 37 and 38 are the notes system's; the others the match's.
template <class Visit>
void GameView::_ForEachSubscriptionRow(GameView* self, Events::EventDispatcherRegistry& registry,
                                       Events::Feedback::LocalActionFeedbackEventDispatchers* local, Visit&& visit) {
  // One list serves three uses: Init subscribes with it, Cleanup unsubscribes with it and
  // SubscriptionRowNames reads the names from it. A new handler therefore needs one row here and
  // is then released as well as attached. The visitor is generic because the dispatchers have
  // different types and cannot share one signature.
  auto& a = registry.ActionFeedbackDispatchers;
// The handler type is taken from the dispatcher itself, so a method whose parameters do not fit
// its dispatcher is rejected by the compiler. Binding happens anew on every walk: the handler
// given to Unsubscribe is a different object from the one subscribed, and removal depends on the
// two matching by method and target.
#define VESKO_ROW(group, name, handler)                                                         \
  visit(#name, group.name,                                                                      \
        std::remove_reference_t<decltype(group.name)>::Handler::template Bind<&GameView::handler>(self))
  VESKO_ROW(a, ActionAccuseDispatcher, _OnAccuseAction);
  VESKO_ROW(a, ActionEndGameDispatcher, _OnEndGameAction);
  VESKO_ROW(a, ActionEndTurnDispatcher, _OnEndTurnAction);
  VESKO_ROW(a, ActionMoveDispatcher, _OnMoveAction);
  VESKO_ROW(a, ActionRollDiceDispatcher, _OnRollDiceAction);
  VESKO_ROW(a, ActionSetPlayerViriSheetAssistantModeDispatcher, _OnSetPlayerViriSheetInputModeAction);
  VESKO_ROW(a, ActionSetPlayerState_ConfirmReadyDispatcher, _OnSetPlayerState_ConfirmReadyAction);
  VESKO_ROW(a, ActionSetPlayerState_MoveDispatcher, _OnSetPlayerState_MoveAction);
  VESKO_ROW(a, ActionSetPlayerState_PickAccusationDispatcher, _OnSetPlayerState_PickAccusationAction);
  VESKO_ROW(a, ActionSetPlayerState_PickSuggestionDispatcher, _OnSetPlayerState_PickSuggestionAction);
  VESKO_ROW(a, ActionSetPlayerState_PickSuggestionReplyDispatcher, _OnSetPlayerState_PickSuggestionReplyAction);
  VESKO_ROW(a, ActionSetPlayerState_PickTurnEndOptionDispatcher, _OnSetPlayerState_PickTurnEndOptionAction);
  VESKO_ROW(a, ActionSetPlayerState_ReadyDispatcher, _OnSetPlayerState_ReadyAction);
  VESKO_ROW(a, ActionSetPlayerState_RollDiceDispatcher, _OnSetPlayerState_RollDiceAction);
  VESKO_ROW(a, ActionStartGameDispatcher, _OnStartGameAction);
  VESKO_ROW(a, ActionStartTurnDispatcher, _OnStartTurnAction);
  VESKO_ROW(a, ActionSuggestDispatcher, _OnSuggestAction);
  VESKO_ROW(a, ActionSuggestionReplyDispatcher, _OnSuggestionReplyAction);
  VESKO_ROW(a, ActionFollowUpQuestionDispatcher, _OnFollowUpQuestionAction);
  VESKO_ROW(a, ActionPickFollowUpQuestionPlayerDispatcher, _OnPickFollowUpQuestionPlayerAction);
  VESKO_ROW(a, ActionSetPlayerState_PickFollowUpQuestionDispatcher, _OnSetPlayerState_PickFollowUpQuestionAction);
  VESKO_ROW(a, ActionCardPickedToRevealForViriCardDispatcher, _OnCardPickedToRevealForViriCardAction);
  VESKO_ROW(a, ActionViriCardPickedSingleCardToBeRevealedDispatcher, _OnViriCardPickedSingleCardToBeRevealedAction);
  VESKO_ROW(a, ActionDrawViriCardDispatcher, _OnDrawViriCardAction);
  VESKO_ROW(a, ActionExitViriCardFlowDispatcher, _OnExitViriCardFlowAction);
  VESKO_ROW(a, ActionMovePlayersToLocationPickedForViriCardDispatcher,
            _OnMovePlayersToLocationPickedForViriCardAction);
  VESKO_ROW(a, ActionPickLocationToMoveForViriCardDispatcher, _OnPickLocationToMoveForViriCardAction);
  VESKO_ROW(a, ActionSetPlayerState_ViriCardPickCardDispatcher, _OnSetPlayerState_ViriCardPickCardAction);
  VESKO_ROW(a, ActionSetPlayerState_ViriCardPickLocationDispatcher, _OnSetPlayerState_ViriCardPickLocationAction);
  VESKO_ROW(a, ActionSetPlayerState_ViriCardPickPlayerDispatcher, _OnSetPlayerState_ViriCardPickPlayerAction);
  VESKO_ROW(a, ActionSetPlayerState_ViriCardRespondDispatcher, _OnSetPlayerState_ViriCardRespondAction);
  VESKO_ROW(a, ActionSetPlayerState_ViewViriCardsConsequencesDispatcher,
            _OnSetPlayerState_ViewViriCardsConsequencesAction);
  VESKO_ROW(a, ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher,
            _OnSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesAction);
  VESKO_ROW(a, ActionSetPlayerState_WaitForViriCardActionsDispatcher, _OnSetPlayerState_WaitForViriCardsAction);
  VESKO_ROW(a, ActionShowCardForViriCardDispatcher, _OnShowCardForViriCardAction);
  VESKO_ROW(a, ActionShowCardsForViriCardDispatcher, _OnShowCardsForViriCardAction);
  // Without a notes system these two rows are skipped and the walk visits 40 rows instead of 42.
  // The pointer must therefore have the same value in Cleanup as it had in Init, or the notes rows
  // would be attached and not released.
  if (local != nullptr) {
    VESKO_ROW((*local), TakeNoteInViriSheetItemDispatcher, _OnTakeNotesAction);
    VESKO_ROW((*local), EraseNotesInViriSheetItemDispatcher, _OnEraseNotesAction);
  }
  VESKO_ROW(a, ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher,
            _OnSetPlayerState_DecideOnPostWrongAccusationFlowAction);
  VESKO_ROW(a, ActionEnterPostGameAnalysisPhase, _OnEnterPostGameAnalysisPhase);
  VESKO_ROW(a, ActionViriSheetDataForComparisonReceived, _OnViriSheetNotesReceivedAction);
  VESKO_ROW(a, ActionSetPlayerState_CompareViriSheetNotes, _OnCompareViriSheetNotesAction);
#undef VESKO_ROW
}

// Walks the table with a throwaway registry, a throwaway notes registry and no presenter, so no
// match is needed. Passing a notes registry brings in the two optional rows and gives the full 42
// names. Binding to a null target does no harm here because the visitor reads the names and calls
// no handler.
std::vector<std::string> GameView::SubscriptionRowNames() {
  Events::EventDispatcherRegistry registry;
  Events::Feedback::LocalActionFeedbackEventDispatchers local;
  std::vector<std::string> names;
  _ForEachSubscriptionRow(nullptr, registry, &local,
                                [&](const char* name, auto&, const auto&) { names.emplace_back(name); });
  return names;
}

// [SECTION] Scene references

void GameView::Start() {
  // A board that was set earlier is kept; the search runs just when there is none. The argument
  // true lets it find a board whose object is still inactive.
  if (m_BoardView == nullptr) {
    // The board of the presenter's own objects, when its work put one there.
    if (auto* found = sceneObject()->GetComponentInChildren<BoardView>(true)) m_BoardView = found;
  }
  _LoadSpriteSheets();
}

void GameView::_LoadSpriteSheets() {
  // Without a started resource system no load is tried and the sprite member keeps the value it
  // had.
  if (!Qzt::ResourceSystem::ResourceSystem::IsInitialized()) return;
  m_ViriSheetSpriteAsset = Qzt::ResourceSystem::ResourceSystem::Load<Engine::SpriteSheet>(
      kSpriteSheetPath, kSpriteSheetCollection, kSpriteSheetContextTag);
}

void GameView::SetUIRootView(UIRootView* uiRootView) { m_UIRootView = uiRootView; }

void GameView::SetVCamDebugLabel(Engine::SceneObject* label) { m_VCamDebugLabel = label; }

void GameView::SetBoardObjects(std::shared_ptr<DataStore::Board> boardData,
                               Engine::SceneObject* reenactmentParentLocator, Engine::SceneObject* tokenParentLocator,
                               Engine::SceneObject* labelParentLocator, Engine::SceneObject* secPassageParentLocator,
                               Engine::SceneObject* cameraParentLocator, Engine::SceneObject* roomHighlightsParent,
                               Engine::SceneObject* gridOverlay) {
  // Each locator may be null, and a null object has to become a null transform instead of being
  // dereferenced. The reenactment and camera parents are not converted, as the presenter keeps
  // those as objects.
  const auto transformOf = [](Engine::SceneObject* object) { return object ? object->transform() : nullptr; };
  if (m_BoardView != nullptr) {
    // The board view gets its copy of boardData before the member below takes the pointer by move.
    // With the two swapped, the view would be handed an empty pointer. These objects have to be in
    // place before Init, which looks for reenactments under one parent and starts the camera rig
    // found under another.
    m_BoardView->SetBoardObjects(boardData, transformOf(tokenParentLocator), transformOf(labelParentLocator),
                                 transformOf(secPassageParentLocator), transformOf(roomHighlightsParent), gridOverlay);
  }
  m_BoardData = std::move(boardData);
  m_ReenactmentLocatorsParent = reenactmentParentLocator;
  m_RoomHighlightsParent = roomHighlightsParent;
  m_CameraParent = cameraParentLocator;
  if (cameraParentLocator != nullptr) {
    // The rig is replaced when the new camera parent carries one. A parent without the component,
    // or a null parent, leaves the rig of an earlier call in place.
    if (auto* rig = cameraParentLocator->GetComponent<CameraOverMind>()) m_CameraOverMind = rig;
  }
}

IBoardView* GameView::GetBoardView() { return m_BoardView; }

// Finds what Init registered under the object's name. The answer is null for a room without a
// reenactment, and for every room before Init and after Cleanup, since the map is empty then.
ReenactmentView* GameView::GetReenactmentView(const std::string& roomName) const {
  const auto it = m_BoardReenactmentViews.find(roomName);
  return it != m_BoardReenactmentViews.end() ? it->second : nullptr;
}

std::shared_ptr<Feedback::IFeedback> GameView::ShowInvalidDiceRoll(const std::string& playerId) {
  RollDiceView* view = GetView<RollDiceView>();
  return view ? view->CreateInvalidRollFeedback(playerId) : nullptr;
}

// [SECTION] Lifecycle

void GameView::Init() {
  M::Log(kLogChannel, "GameView init called");
  // Running Init twice without a Cleanup in between would subscribe the handlers a second time, so
  // the repeat is logged and dropped. The flag is raised after the context check further down,
  // which means that an Init stopped for want of a match can simply be called again later.
  if (m_Init) {
    M::LogError(kLogChannel, kInitAgainMessage);
    return;
  }
  if (m_GameContext == nullptr) {
    M::LogError(kLogChannel, "GameView has no match to present: Init stops");
    return;
  }
  m_Init = true;
  // Both scores are revealed once per match by the first seat that enters the post-match phase.
  // Clearing the flags here lets a presenter that is used for another match reveal them again.
  m_LocalPlayScoreRevealed = false;
  m_WatchedScoreRevealed = false;

  // The registry and the notes dispatchers are remembered in members instead of being asked for
  // again in Cleanup. Unsubscribing must reach the very objects that were subscribed to, whatever
  // the context answers by then.
  m_SubscribedRegistry = m_GameContext->GetEventDispatcher();
  LocalDataSystemLogic* notes = m_GameContext->GetLocalDataSystemLogic();
  m_SubscribedLocal = notes ? &notes->EventDispatchersRegistry().LocalActionFeedbackEventDispatchers : nullptr;
  if (m_SubscribedRegistry == nullptr) {
    M::LogError(kLogChannel, "The match has no event registry: no action is presented");
  } else {
    // A match without a notes system is logged but still presented: the table skips its two notes
    // rows and the others are attached as usual.
    if (m_SubscribedLocal == nullptr) M::LogError(kLogChannel, "The match has no notes system: notes are not shown");
    _ForEachSubscriptionRow(this, *m_SubscribedRegistry, m_SubscribedLocal,
                            [](const char*, auto& dispatcher, const auto& handler) { dispatcher.Subscribe(handler); });
    // The context is copied into a local so that the lambda captures that pointer and not the
    // presenter. The action maps may call the lambda until Stop, so the context has to live at
    // least until Cleanup has reached that call.
    Logic::GameContext* context = m_GameContext;
    m_ActionMaps.Start(*m_SubscribedRegistry,
                       [context](const std::string& seat) { return U::IsHumanFeedbackType(*context, seat); });
  }

  // Runs even when the match has no event registry, and Cleanup undoes it in the same way. The
  // front-end service is used without a test, so the match's services must be filled in before
  // Init.
  m_GameContext->Services().FrontEnd->SubscribeFtueEvents(*m_GameContext);

  if (m_UIRootView) m_UIRootView->Init(*m_GameContext);
  if (m_CameraOverMind != nullptr) {
    const Data::GameData* gameData = _GameData();
    // Without game data the rig is started as for a single-player match.
    const Data::EGameType gameType = gameData ? gameData->GameType() : Data::EGameType::SinglePlayer;
    // Kept for Cleanup, which hands the rig the same pair of registries it was started with. Both
    // may be null, so the rig has to accept that.
    m_RigLocalEvents = notes ? &notes->EventDispatchersRegistry() : nullptr;
    m_CameraOverMind->Init(gameType, m_SubscribedRegistry, m_RigLocalEvents, GetAppType());
  }
  if (m_VCamDebugLabel) m_VCamDebugLabel->SetActive(false);
  // Comes after the rig's Init, so the main camera is read from a started rig. Without a rig the
  // board is told explicitly that it has no camera.
  if (m_BoardView != nullptr) m_BoardView->SetMainCamera(m_CameraOverMind ? m_CameraOverMind->MainCamera() : nullptr);

  // Every in-game view of the loaded scenes, inactive ones too, in the
  // engine's search order (scene load order, depth first).
  for (BaseView* view : Engine::FindObjectsOfType<BaseView>(true)) {
    // The views are initialised in the order in which they are found and stored as engine
    // references. A view destroyed before Cleanup then reads as null there and is passed over,
    // where a plain pointer would dangle.
    view->Init(*m_GameContext);
    m_Views.emplace_back(view);
  }

  // One reenactment per room, named by its object under the locators. A
  // second one of a room is neither kept nor initialised (nothing would
  // clean it up).
  if (m_ReenactmentLocatorsParent) {
    // Asks for components of the base type and picks the reenactments out with a cast. Inactive
    // objects are included, so a reenactment that is switched off until it is played is still
    // found.
    for (auto* component : m_ReenactmentLocatorsParent->GetComponentsInChildren<Engine::Component>(true)) {
      auto* view = dynamic_cast<ReenactmentView*>(component);
      if (view == nullptr) continue;
      // The object's name is the key. It has to be spelled exactly like the room name later given
      // to GetReenactmentView, otherwise the lookup yields null.
      const std::string& room = component->sceneObject()->name();
      if (m_BoardReenactmentViews.count(room) != 0) {
        M::LogError(kLogChannel, "A second reenactment for the room " + room + " is left out");
        continue;
      }
      view->Init(*m_GameContext);
      m_BoardReenactmentViews.emplace(room, view);
    }
  }
  M::Log(kLogChannel, "GameView init ended");
}

void GameView::Cleanup() {
  M::Log(kLogChannel, "GameView cleanup called");
  // Ends a Cleanup that has no Init before it, and also a second one in a row. The dice are
  // cleaned up at the far end of this method, so they are left alone in that case too.
  if (!m_Init) return;

  // Unsubscribing comes first, so that no action reaches a handler while the views it would
  // address are being taken down.
  if (m_SubscribedRegistry != nullptr) {
    _ForEachSubscriptionRow(this, *m_SubscribedRegistry, m_SubscribedLocal,
                            [](const char*, auto& dispatcher, const auto& handler) { dispatcher.Unsubscribe(handler); });
  }
  m_ActionMaps.Stop();
  if (m_GameContext != nullptr) m_GameContext->Services().FrontEnd->UnSubscribeFtueEvents(*m_GameContext);

  // The photographer the match's entry set up (the one handed in, else the
  // board scene's own) leaves the match's events now: the board scene may
  // be unloaded after the match's context has gone.
  if (m_PhotographerController != nullptr) m_PhotographerController->Cleanup();
  // This search may find the same photographer that was cleaned up just above, for example when
  // the one handed in sits in the board scene. Its Cleanup therefore has to bear a second call.
  for (PhotographerController* photographer : Engine::FindObjectsOfType<PhotographerController>(true))
    photographer->Cleanup();

  if (m_UIRootView) m_UIRootView->Cleanup();
  for (const Engine::Ref<BaseView>& view : m_Views) {
    // The reference resolves to null when the view's object has been destroyed in the meantime,
    // and such a view is skipped.
    if (BaseView* live = view.get()) live->Cleanup();
  }
  m_Views.clear();

  // Emptying the map afterwards matters as much as the cleanup itself: a later Init treats a room
  // that is still listed as a duplicate and would leave its new reenactment out.
  for (auto& [room, view] : m_BoardReenactmentViews) view->Cleanup();
  m_BoardReenactmentViews.clear();

  // Must run before the next lines clear the two registry pointers, since the rig receives them
  // here to let go of its own subscriptions.
  if (m_CameraOverMind != nullptr) m_CameraOverMind->Cleanup(m_SubscribedRegistry, m_RigLocalEvents);
  m_RigLocalEvents = nullptr;
  m_SubscribedRegistry = nullptr;
  m_SubscribedLocal = nullptr;
  m_Init = false;
  M::Log(kLogChannel, "GameView cleanup ended");
  // Last, after the views and the rig have been cleaned up. It still needs the rig for its main
  // camera and the match context for the dice controller, and this method clears neither of them.
  _CleanupDice();
}

void GameView::_CleanupDice() {
  // A presenter without a dice controller logs an error and skips the camera detachment along with
  // the rest, as both cameras are reached through objects that belong to the dice setup.
  if (m_DiceController == nullptr) {
    M::LogError(kDiceLogChannel, kNullDiceControllerMessage);
    return;
  }
  // The dice camera leaves the board camera's stack before the dice go.
  Engine::Camera* boardCamera = m_CameraOverMind ? m_CameraOverMind->MainCamera() : nullptr;
  Engine::Camera* diceCamera = m_DiceController->DiceCamera();
  // Detaching needs both cameras. If one is absent there is no pair to separate, and the
  // controller is still cleaned up below. The board camera comes from the rig, which is why the
  // rig pointer must outlive its own Cleanup call.
  if (boardCamera != nullptr && diceCamera != nullptr) U::RemoveOverlayCameraFromBaseCamera(*boardCamera, *diceCamera);
  if (m_GameContext != nullptr) m_DiceController->Cleanup(*m_GameContext);
}

// [SECTION] Chains

FrontendController* GameView::_Frontend() const {
  // A controller that was handed in wins over the application's own. The result may be null when
  // there is no application, so code that calls through it tests it first; the two steps that
  // receive it in a constructor get it as it is.
  if (m_FrontendController != nullptr) return m_FrontendController;
  AppController* app = AppController::Instance();
  return app ? app->FrontendController() : nullptr;
}

FeedbackPtr GameView::_LoadingScreenStep(Logic::GameContext& gameContext) const {
  FrontendController* frontend = _Frontend();
  FeedbackPtr step = frontend ? frontend->ToggleLoadingScreenFeedback(gameContext, true) : nullptr;
  // Until a loading screen exists the step is an empty one: the load goes on
  // behind the fade with no error (a development line at most).
  if (step == nullptr) {
    if (frontend == nullptr) M::Log(kLogChannel, "No front end to show the loading screen");
    step = std::make_shared<Feedback::SequentialFeedback>();
  }
  return step;
}

// The order carries dependencies. The loading screen covers the view before the scenes change, the
// photographer, the dice controller and the camera steps need the loaded scenes, and the
// presenter's own Init comes after them. Going in game is last, when the views are subscribed and
// ready.
std::vector<FeedbackPtr> GameView::LobbyCloseSteps(Logic::GameContext& gameContext) {
  std::vector<FeedbackPtr> steps;
  steps.push_back(std::make_shared<Feedback::Lobby::FeedbackCloseLobby>(&gameContext));
  steps.push_back(std::make_shared<Feedback::FeedbackAudio>(kPressPlaySound, false, false));
  steps.push_back(_LoadingScreenStep(gameContext));
  steps.push_back(std::make_shared<Feedback::FeedbackFadeOutChannel>(Feedback::EVolumeChannel::Music,
                                                                     kMusicFadeDuration, MusicLevel()));
  // The board and the dice are loaded side by side and form one step of the chain, so the steps
  // behind them start when the group as a whole is done. The saved-game chain loads the same two
  // one after the other.
  auto loads = std::make_shared<Feedback::ParallelFeedback>();
  loads->Add(std::make_shared<Feedback::FeedbackLoadBoard>(gameContext));
  loads->Add(std::make_shared<Feedback::FeedbackLoadDice>(IDiceController::SCENE_NAME));
  steps.push_back(loads);
  steps.push_back(std::make_shared<Feedback::FeedbackInitPhographController>(m_PhotographerController, gameContext));
  steps.push_back(std::make_shared<Feedback::FeedbackAfterBoardLoad>(gameContext, this));
  steps.push_back(std::make_shared<Feedback::FeedbackSetupDiceController>(gameContext));
  steps.push_back(std::make_shared<Feedback::FeedbackReparentDiceCameraToThemeSceneCamera>(gameContext, this));
  // Has to stand behind the loading steps, because Init searches the loaded scenes for views and
  // locators. Run any earlier, it would miss the views of the board and dice scenes.
  steps.push_back(std::make_shared<Feedback::FeedbackGameViewInit>(this));
  steps.push_back(std::make_shared<Feedback::FeedbackFrontendGoInGame>(_Frontend(), gameContext, this));
  return steps;
}

std::shared_ptr<Feedback::IFeedback> GameView::OnLobbyCloseFeedback(Logic::GameContext& gameContext) {
  auto chain = std::make_shared<Feedback::SequentialFeedback>();
  // The temporary vector lives until the loop ends, so its steps can be moved out one by one
  // without copying the shared pointers.
  for (FeedbackPtr& step : LobbyCloseSteps(gameContext)) chain->Add(std::move(step));
  return chain;
}

// Returns separate queue entries instead of one chain, since each carries its own flag for whether
// it may be skipped. The loading and setup entries are marked false: the restoring step relies on
// the scenes they bring in, so jumping over one would leave it without a board or dice.
std::vector<GameView::QueuedStep> GameView::QuickLoadSteps(Logic::GameContext& gameContext) {
  std::vector<QueuedStep> steps;
  auto music = std::make_shared<Feedback::SequentialFeedback>();
  music->Add(std::make_shared<Feedback::FeedbackFadeOutChannel>(Feedback::EVolumeChannel::Music, kMusicFadeDuration,
                                                                MusicLevel()));
  // The front-end tracks are stopped while the channel is silent, and the channel is then set back
  // to the player's level. Without that second step the music of the match would start on a
  // channel faded to nothing. The SFX channel goes to 0 in the same sequence, ahead of the step
  // that restores the match.
  music->Add(std::make_shared<Feedback::FeedbackStopAudio>(
      std::vector<std::string>{kFrontEndMusicLoop, kFrontEndMusicIntro}));
  music->Add(std::make_shared<Feedback::FeedbackSetChannelLevel>(Feedback::EVolumeChannel::Music, MusicLevel()));
  music->Add(std::make_shared<Feedback::FeedbackSetChannelLevel>(Feedback::EVolumeChannel::SFX, 0.0f));
  steps.push_back({music, false});
  steps.push_back({_LoadingScreenStep(gameContext), false});
  steps.push_back({std::make_shared<Feedback::FeedbackLoadBoard>(gameContext), false});
  steps.push_back({std::make_shared<Feedback::FeedbackLoadDice>(IDiceController::SCENE_NAME), false});
  steps.push_back({std::make_shared<Feedback::FeedbackAfterBoardLoad>(gameContext, this), false});
  steps.push_back(
      {std::make_shared<Feedback::FeedbackInitPhographController>(m_PhotographerController, gameContext), false});
  // The one entry marked as skippable. It comes after the board, the dice and the photographer are
  // set up, and it is given the presenter and the front end to bring the match back with.
  steps.push_back({std::make_shared<FeedbackQuickLoad>(gameContext, this, _Frontend()), true});
  // On menus where auto-hide can be toggled, the restored sheet keeps its mode. Elsewhere the
  // overview is requested without asking the settings. On the shared local-play screen the
  // resolver drops the request, and an empty sequence is queued.
  if (!IsAutoHideToggeable()) {
    auto overview = std::make_shared<Feedback::SequentialFeedback>();
    AddChangeViriSheetModeFeedback(*overview, EViriSheetMode::Overview, false, false);
    steps.push_back({overview, false});
  }
  return steps;
}

void GameView::AddBoardPhaseQuickLoadFeedback(Logic::GameContext& gameContext, Feedback::FeedbackController& queue) {
  // The steps keep their list order in the queue; the flag merely selects which of the two add
  // calls takes them. Nothing may be added in between, since later entries rely on what earlier
  // ones loaded.
  for (QueuedStep& step : QuickLoadSteps(gameContext)) {
    if (step.skippable) {
      queue.Add(std::move(step.step));
    } else {
      queue.AddNonSkippable(std::move(step.step));
    }
  }
}

// [SECTION] Viri-sheet mode

bool GameView::IsAutoHideToggeable() {
  using UI::MenuSystem::MenuFactory;
  // Decided by the kind of menu in use, not by the stored setting. Without a menu factory, as when
  // no menus were set up, the answer is false.
  const MenuFactory* factory = MenuFactory::Instance();
  if (factory == nullptr) return false;
  const MenuFactory::EMenuType type = factory->MenuType();
  return type == MenuFactory::EMenuType::Mobile || type == MenuFactory::EMenuType::Switch;
}

Events::EventDispatcherRegistry* GameView::_Registry() const {
  return m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
}

const Data::GameData* GameView::_GameData() const { return m_GameContext ? m_GameContext->GetGameData() : nullptr; }

bool GameView::_IsLocalPlay() const {
  const Data::GameData* gameData = _GameData();
  return gameData != nullptr && gameData->GameType() == Data::EGameType::LocalPlay;
}

// Collects the device and settings facts in one place, so that ResolveViriSheetMode can decide
// from its arguments alone and give the same answer for the same inputs.
GameView::ViriSheetModeInputs GameView::CurrentViriSheetModeInputs() const {
  ViriSheetModeInputs inputs;
  // The app type is taken from the context's own game view where there is one and from this object
  // otherwise. The two may be different objects, and the match's view has the last word.
  const IGameView* presenter = m_GameContext ? m_GameContext->GetGameView() : nullptr;
  inputs.localPlayMainScreen =
      _IsLocalPlay() && (presenter ? presenter->GetAppType() : GetAppType()) == Host::EAppType::MainBinary;
  inputs.overviewOnly = U::IsViriSheetOnlyHasOverviewMode();
  inputs.autoHideToggeable = IsAutoHideToggeable();
  inputs.autoHide = GameController::ViriSheetAutoHideEnabled();
  inputs.autoEdit = GameController::ViriSheetAutoEditEnabled();
  return inputs;
}

// The result nullopt means leave the sheet as it is, which differs from asking for Hide. The rules
// run in a fixed order: the shared screen drops the request, the overview-only limit may replace
// the mode, and the settings then judge the mode that is left.
std::optional<EViriSheetMode> GameView::ResolveViriSheetMode(EViriSheetMode newMode, bool checkAgainstSettings,
                                                             bool overrideModeLimitation,
                                                             const ViriSheetModeInputs& inputs) {
  if (inputs.localPlayMainScreen) return std::nullopt;
  // Replacing the mode comes before the settings test, so the tests for Edit and Hide below see
  // Overview and let it pass. On an overview-only device, a Hide without override comes out as
  // Overview; with the override set it stays Hide.
  if (inputs.overviewOnly && !overrideModeLimitation &&
      (newMode == EViriSheetMode::Hide || newMode == EViriSheetMode::Edit)) {
    newMode = EViriSheetMode::Overview;
  }
  if (checkAgainstSettings) {
    // At least one automatic mode must be in force. With auto-hide on but not toggleable and
    // auto-edit off, nothing passes, not even Overview. With auto-hide off, auto-edit on and no
    // overview-only limit, the gate opens: Overview and Edit go through, and Hide is stopped two
    // lines further down.
    const bool passes = (inputs.autoHide && inputs.autoHideToggeable) || (!inputs.overviewOnly && inputs.autoEdit);
    if (!passes) return std::nullopt;
    if (newMode == EViriSheetMode::Edit && !inputs.autoEdit) return std::nullopt;
    if (newMode == EViriSheetMode::Hide && !inputs.autoHide) return std::nullopt;
  }
  return newMode;
}

void GameView::AddChangeViriSheetModeFeedback(Feedback::IFeedbackContainer& whereToPlaceFeedback,
                                              EViriSheetMode newMode, bool checkAgainstSettings,
                                              bool overrideModeLimitation) const {
  // The mode is settled while the tree is built, so a setting changed afterwards does not affect a
  // step that is already queued. When the resolver drops the request nothing is added, and a
  // container filled by this call alone stays empty.
  const std::optional<EViriSheetMode> mode =
      ResolveViriSheetMode(newMode, checkAgainstSettings, overrideModeLimitation, CurrentViriSheetModeInputs());
  if (!mode) return;
  Events::EventDispatcherRegistry* registry = _Registry();
  if (registry == nullptr) {
    M::LogError(kLogChannel, "No dispatchers to change the viri sheet's mode with");
    return;
  }
  whereToPlaceFeedback.Add(
      Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher, *mode));
}

// [SECTION] Notes

std::shared_ptr<Feedback::SequentialFeedback> GameView::ConstructTakeNotesOnViriSheetFeedback(
    const ViriSheetChanges::NoteChangeAction& cellChanges, bool automatic) const {
  Events::EventDispatcherRegistry* registry = _Registry();
  // Logged just when there is something to show. The chain is built in either case, with a null
  // registry if need be, so callers get a sequence they can add without testing it.
  if (registry == nullptr && !cellChanges.ChangesMade.empty())
    M::LogError(kLogChannel, "No dispatchers to show the note changes with");
  return NoteChangeSteps::CellChain(registry, cellChanges, automatic);
}

std::shared_ptr<Feedback::SequentialFeedback> GameView::ConstructTakeNotesOnViriSheetFeedback(
    const ViriSheetChanges& changesDone, const std::string& targetPlayer) const {
  // The shared screen has no sheet of its own to write on. This exit and the one for a device
  // without a local player return an empty sequence instead of null, because the handlers add the
  // result straight into their own trees.
  if (m_GameContext == nullptr || U::IsLocalPlaySpectator(*m_GameContext))
    return std::make_shared<Feedback::SequentialFeedback>();
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  if (local == nullptr || !local->LocalPlayerId()) return std::make_shared<Feedback::SequentialFeedback>();
  // The target seat is passed on separately from the record of changes. That lets the suggestion
  // handler call this once per passing seat with the same record and have the notes appear along
  // with that seat's reply, not all at once.
  return NoteChangeSteps::ForTarget(_Registry(), *local->LocalPlayerId(), changesDone, targetPlayer);
}

bool GameView::UsedSecretPassage(const Logic::GameContext& gameContext, const std::string& playerId) {
  // The game data is dereferenced without a test of its own. That holds because BoardOf has
  // already returned null if there is none, and the right-hand side is not evaluated then.
  const auto board = BoardOf(&gameContext);
  return board && Feedback::UsedSecretPassage(*board, playerId, *gameContext.GetGameData());
}

// [SECTION] Handlers

// The note a person wrote on this device's sheet, exactly as it changed the
// cell (nothing for a refused tick).
FeedbackPtr GameView::_OnTakeNotesAction(LocalActionTakeNoteInViriSheet* action) {
  if (action == nullptr) return nullptr;
  // The false marks the change as made by hand; erased notes pass true below.
  return ConstructTakeNotesOnViriSheetFeedback(action->ChangesDone(), false);
}

// The notes an erase took away, one change record after the other, shown
// as the sheet's own (automatic) changes.
FeedbackPtr GameView::_OnEraseNotesAction(LocalActionEraseNotesInViriSheet* action) {
  if (action == nullptr) return nullptr;
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // The records stay in the order in which the erase produced them, since a later change of the
  // same cell has to be shown on top of an earlier one.
  for (const auto& changes : action->ChangesDone()) steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, true));
  return steps;
}

// The end of a turn: the screen fades to black (lifted by the next turn
// start), the turn's resources go, and every turn view is put away.
FeedbackPtr GameView::_OnEndTurnAction(Action::ActionEndTurn* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(Feedback::MakeFeedbackDispatchEvent(views.EnableFadeScreenDispatcher, Engine::Color{0.0f, 0.0f, 0.0f, 1.0f},
                                                 kTurnEndFadeSeconds));
  // Placed behind the fade to black, so that resources go and the views are put away while the
  // screen is covered. Moved to the front, the step would take things away that can still be seen.
  steps->Add(std::make_shared<FeedbackUnloadAllWithContextTag>(kTurnContextTag));
  auto hide = std::make_shared<Feedback::ParallelFeedback>();
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.SetPlayerAvatarFrameActiveDispatcher, seat, false));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.EndPlayerTurnDispatcher, seat));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.ReenactmentCameraDisableDispatcher));
  hide->Add(Feedback::MakeFeedbackDispatchEvent(views.HideAvatarPlayerRepliesDispatcher));
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  // The turn-end options belong to the seat that just ended its turn, so they are hidden on the
  // device whose player holds that seat. The optional id is tested before it is compared; a device
  // that only watches has none.
  if (local != nullptr && local->LocalPlayerId() && *local->LocalPlayerId() == seat) {
    hide->Add(Feedback::MakeFeedbackDispatchEvent(views.HideTurnEndOptionsViewDispatcher));
  }
  if (_IsLocalPlay()) {
    hide->Add(Feedback::MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, false));
  }
  // Goes into the same group as the other hiding steps. Because the settings are consulted, the
  // sheet stays as it is for a player who has auto-hide switched off.
  AddChangeViriSheetModeFeedback(*hide, EViriSheetMode::Hide, true, false);
  steps->Add(hide);
  return steps;
}

// A person on this device confirms being ready in the board phase: the
// confirm view, the sheet opened for notes after a suggestion of this turn
// (else its overview), and the waiting banner put away.
FeedbackPtr GameView::_OnSetPlayerState_ConfirmReadyAction(Action::ActionSetPlayerState_ConfirmReady* action) {
  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  // The guards here return an empty group, where the handlers of the turn end and of the turn
  // start return null. Both mean that nothing is presented.
  if (action == nullptr || registry == nullptr || gameData == nullptr) return steps;
  const std::string& seat = action->PlayerId();
  if (!U::IsHumanFeedbackType(*m_GameContext, seat) || gameData->CurrentPhase() != Data::EPhase::Board) return steps;
  auto& views = registry->ViewFeedbackDispatchers;
  steps->Add(Feedback::MakeFeedbackDispatchEvent(views.ShowConfirmReadyViewDispatcher, seat));
  // The settings are consulted, so Edit takes effect when auto-edit is on and is dropped
  // otherwise. On an overview-only device the resolver turns Edit into Overview before it looks at
  // the settings.
  AddChangeViriSheetModeFeedback(
      *steps, MadeThisTurn<Action::ActionSuggest>(*m_GameContext) ? EViriSheetMode::Edit : EViriSheetMode::Overview,
      true, false);
  steps->Add(Feedback::MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  return steps;
}

// A seat became ready. For a person on this device the turn's pickers,
// requests and replies are put away (and, but in a single-player game, the
// waiting banner shown). On the local-play main screen the reenactment is
// left once the last of the people's seats is ready since the last roll.
FeedbackPtr GameView::_OnSetPlayerState_ReadyAction(Action::ActionSetPlayerState_Ready* action) {
  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return steps;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  const auto current = gameData->GetCurrentPlayer();
  const bool localPlay = _IsLocalPlay();

  if (U::IsHumanFeedbackType(*m_GameContext, seat)) {
    using Players::EPlayerState;
    // This is the next state of the seat whose turn it is, not of the seat that just became ready;
    // the two differ whenever someone else confirms. Without a current player it counts as Idle,
    // which also puts the turn-end options away.
    const EPlayerState next = current ? current->NextState() : EPlayerState::Idle;
    if (localPlay) steps->Add(Feedback::MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, false));
    if (next == EPlayerState::PickFollowUpQuestion || next == EPlayerState::Idle) {
      steps->Add(Feedback::MakeFeedbackDispatchEvent(views.HideTurnEndOptionsViewDispatcher));
    }
    steps->Add(Feedback::MakeFeedbackDispatchEvent(views.HidePickReadyOrFollowUpView));
    steps->Add(Feedback::MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
    steps->Add(Feedback::MakeFeedbackDispatchEvent(views.HideConfirmReadyViewDispatcher));
    steps->Add(Feedback::MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
    // A follow-up question about to be picked keeps its request on screen.
    const bool keepRequest = gameData->GameMode() == Data::EGameMode::Variant &&
                             MadeThisTurn<Action::ActionFollowUpQuestion>(*m_GameContext) &&
                             next == EPlayerState::PickFollowUpQuestion && current && current->PlayerId() != seat;
    // The request is kept when four things hold together: the Variant mode, a follow-up question
    // already asked this turn, the turn seat about to pick such a question, and the ready seat not
    // being the turn seat. If the turn seat itself becomes ready, the last one fails and the
    // request is hidden and reset.
    steps->Add(keepRequest ? Feedback::MakeFeedbackDispatchEvent(views.HideActivePlayerRequestWithoutResettingDispatcher)
                           : Feedback::MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
    steps->Add(Feedback::MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    steps->Add(Feedback::MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    if (gameData->GameType() != Data::EGameType::SinglePlayer) {
      steps->Add(Feedback::MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, U::GetLocalization(kWaitingTerm)));
    }
    // A seat presented as a person here ends at this point. The count below is thus reached for
    // seats played elsewhere, which on the shared screen includes the people on their phones.
    return steps;
  }

  if (localPlay) {
    // Collects the seats played by people. Empty slots come back as null and are passed over, and
    // computer seats are left out, so their readiness is neither waited for nor counted.
    std::set<std::string> humans;
    for (int i = 0; i < gameData->GetNumPlayers(true); ++i) {
      const auto player = gameData->GetPlayerByIndex(i);
      if (player && player->PlayerType() == Data::EPlayerType::Human) humans.insert(player->PlayerId());
    }
    // Back to the latest roll: the ready seats of the people, newest first.
    const ActionHistory::FilterList haltAtRoll = {Logic::ActionTypeFilter::Of<Action::ActionRollDice>()};
    std::vector<std::string> ready;
    for (const auto& found : gameData->GameHistory().FindActions(
             *Logic::ActionTypeFilter::Of<Action::ActionSetPlayerState_Ready>(), ActionHistory::ESearchDirection::Backwards,
             haltAtRoll)) {
      const auto* readyAction = dynamic_cast<const Action::ActionSetPlayerState_Ready*>(found.get());
      if (readyAction && humans.count(readyAction->PlayerId())) ready.push_back(readyAction->PlayerId());
    }
    // With people A, B and C who become ready in that order, the list reads C, B, A at the last
    // one: three entries for three people, with C in front. For A and B it held one and two. The
    // test of the front entry keeps a computer seat that becomes ready afterwards from leaving the
    // reenactment a second time, since the newest person is then a different seat.
    if (!ready.empty() && ready.size() == humans.size() && ready.front() == seat) {
      steps->Add(Feedback::MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
      steps->Add(Feedback::MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, false));
    }
  }
  return steps;
}

// The turn seat chooses how its turn ends: the turn-end options for a
// person here, else the banner that names whose turn it is (and, for
// a person playing on a phone in local play, the phone is asked for it).
FeedbackPtr GameView::_OnSetPlayerState_PickTurnEndOptionAction(
    Action::ActionSetPlayerState_PickTurnEndOption* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  const bool human = U::IsHumanFeedbackType(*m_GameContext, seat);
  const bool localPlay = _IsLocalPlay();
  // Decides the sheet's mode for the seats that are not choosing: after a suggestion they keep the
  // overview to compare their notes with, and otherwise the sheet is asked to hide. The choosing
  // person gets the overview in both cases.
  const bool suggested = MadeThisTurn<Action::ActionSuggest>(*m_GameContext);
  using Feedback::MakeFeedbackDispatchEvent;

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (localPlay) {
    auto hide = std::make_shared<Feedback::ParallelFeedback>();
    hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    steps->Add(hide);
  }
  AddChangeViriSheetModeFeedback(*steps, human || suggested ? EViriSheetMode::Overview : EViriSheetMode::Hide, true,
                                 false);
  // These hints are hidden for every seat and device, because the turn may arrive here along paths
  // that did not close them.
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::VARNELL_KEY_QUESTION));
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::VIRISHEET));
  if (human) {
    // The pickers and the banner are put away as a group before the options are shown by the next
    // step, so the two do not overlap.
    auto hide = std::make_shared<Feedback::ParallelFeedback>();
    hide->Add(MakeFeedbackDispatchEvent(views.HidePickPlayerView, seat));
    hide->Add(MakeFeedbackDispatchEvent(views.HideFollowUpCallToAction));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePickFollowUpQuestionView));
    hide->Add(MakeFeedbackDispatchEvent(views.EndPickAccusationViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    steps->Add(hide);
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnEndOptionsViewDispatcher, seat));
  } else {
    // A follow-up question can leave its request and its call to action on the screens of the
    // seats that do not choose. They go before the banner takes over.
    if (gameData->GameMode() == Data::EGameMode::Variant) {
      steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
      steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
      steps->Add(MakeFeedbackDispatchEvent(views.HideFollowUpCallToAction));
    }
    // The banner names the seat whose turn it is according to the game data. With no current
    // player the name is empty and the banner is still shown.
    const auto current = gameData->GetCurrentPlayer();
    const std::string name = current ? U::GetColorizedPlayerName(*m_GameContext, *current) : std::string();
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView,
                                         U::GetLocalizationWithParams(kTurnEndChoiceTerm, {name})));
    const auto acting = gameData->GetPlayerById(seat);
    // This asks who plays the seat, not how it is presented. On the shared screen a person on a
    // phone is not presented as a person here, so the branch above is not taken, and this test
    // tells such a seat from a computer's, which has no phone to send to.
    if (localPlay && acting && acting->PlayerType() == Data::EPlayerType::Human) {
      steps->Add(std::make_shared<Feedback::FeedbackSendNetworkMessage>(
          *m_GameContext, Network::ERemoteFeedbackEventSituation::PickEndTurnOption, std::vector<std::string>{seat}));
      steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, true));
    }
  }
  auto close = std::make_shared<Feedback::ParallelFeedback>();
  close->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, kTurnEndChoiceHighlightSeconds));
  // The strip may already be in from an earlier step of the turn. Asking again is harmless, since
  // a slide does not repeat itself.
  close->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  steps->Add(close);
  return steps;
}

// Finds the one seat this device presents as a person. The shared screen has none by design and
// leaves without a log line. Otherwise, none or several are logged as an error: none gives no
// seat, and with two or more the first in index order is used.
std::optional<std::string> GameView::FindHumanPresentedSeat() const {
  const Data::GameData* gameData = _GameData();
  if (gameData == nullptr || U::IsLocalPlaySpectator(*m_GameContext)) return std::nullopt;
  std::vector<std::string> seats;
  for (int i = 0; i < gameData->GetNumPlayers(true); ++i) {
    const auto player = gameData->GetPlayerByIndex(i);
    if (player && U::IsHumanFeedbackType(*m_GameContext, player->PlayerId())) seats.push_back(player->PlayerId());
  }
  if (seats.size() != 1) {
    M::LogError(kLogChannel, "The match start expects one seat presented as a person on this device, found " +
                                 std::to_string(seats.size()));
  }
  if (seats.empty()) return std::nullopt;
  return seats.front();
}

// The match opens: the sheet and the player order are set up, the tokens
// stand on their squares, the loading screen gives way to the intro
// cutscene, the cards are shuffled and dealt and handed over (the key token
// awarded before the hand-over in the Variant mode, the viri cards shuffled
// after it), the first player is picked and shown, and the deal's
// automatic notes are written on this device's sheet.
FeedbackPtr GameView::_OnStartGameAction(Action::ActionStartGame* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const bool localPlayMainScreen = U::IsLocalPlaySpectator(context);
  const std::optional<std::string> mine = FindHumanPresentedSeat();
  // The seat who plays first: the current one once the first turn has
  // started, else the seat of the turn the start opens (a match resumed at
  // its start is shown before its consequences run).
  auto first = gameData->GetCurrentPlayer();
  if (!first) {
    for (const auto& consequence : action->Consequences()) {
      if (const auto* turn = dynamic_cast<const Action::ActionStartTurn*>(consequence.get())) {
        first = gameData->GetPlayerById(turn->PlayerId());
        break;
      }
    }
  }
  if (!first) M::LogError(kLogChannel, "The match start has no seat to play first");
  // From here on an unknown first seat is carried as empty strings, so the opening is still built
  // in full and merely addresses no seat when it shows who starts.
  const std::string firstId = first ? first->PlayerId() : std::string();
  const std::string firstSuspect = first && first->SuspectId() ? *first->SuspectId() : std::string();

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackSetGameRichPresence>(context));
  if (_IsLocalPlay()) {
    // The shared screen has no sheet to set up, so it is switched to a layout with the sheet
    // hidden. The other devices get a sheet for their own seat, or for an empty seat id when none
    // is presented as a person.
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeInGameLayoutModeDispatcher, EViriSheetMode::Hide, true));
  } else {
    // Paired with the matching disable step at the very end of this sequence. Steps that move the
    // sheet during the setup have to stay between the two.
    steps->Add(MakeFeedbackDispatchEvent(views.EnableAllowViriSheetAnimationDuringGameSetupDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetSetupDispatcher, mine.value_or(std::string()), false));
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, true));
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, true));
  }
  steps->Add(MakeFeedbackDispatchEvent(views.SetupPlayerOrderViewDispatcher));
  // The strip is put away right after its frames are created, so that the slide-in during the deal
  // has something to bring in. The tokens are placed next, while nothing of the board is to be
  // seen yet.
  steps->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  steps->Add(std::make_shared<Feedback::FeedbackUpdatePlayersBoardPositions>(context, m_BoardView));
  steps->Add(MakeFeedbackDispatchEvent(views.SetupIntroCutscene));
  // Undoes the fade of the way in: the lobby's closing chain took the music channel down, and the
  // intro music below starts on the same channel.
  steps->Add(std::make_shared<Feedback::FeedbackSetChannelLevel>(Feedback::EVolumeChannel::Music, MusicLevel()));
  // The black comes with a duration of 0 and before the loading screen is hidden, so that the
  // screen changes from one cover to the next. The intro group lifts it again, also with a
  // duration of 0, when the cutscene starts.
  steps->Add(MakeFeedbackDispatchEvent(views.EnableFadeScreenDispatcher, kOpaqueBlack, 0.0f));
  // While a saved game is restored, neither the wait for a key press nor the hiding of the loading
  // screen is added. The restore queue looks after its own loading screen.
  if (!Feedback::IsReplayingSavedGame(&context)) {
    FrontendController* frontend = _Frontend();
    // An online match does not wait for a press, as one player's delay would hold this device
    // behind the others. The front end may also answer null, and then there is simply no waiting
    // step.
    if (!gameData->IsOnlineGame() && frontend != nullptr) {
      if (FeedbackPtr wait = frontend->WaitForLoadingContinuePressedFeedback()) steps->Add(std::move(wait));
    }
    if (FeedbackPtr hide = frontend ? frontend->ToggleLoadingScreenFeedback(context, false) : nullptr) {
      steps->Add(std::move(hide));
    }
  }
  steps->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, true));

  auto intro = std::make_shared<Feedback::ParallelFeedback>();
  // The name is built from the theme: a theme id X gives Music_X_Intro. Without a theme the middle
  // is empty and the name becomes Music__Intro.
  intro->Add(std::make_shared<Feedback::FeedbackAudioWithFollowUp>(
      "Music_" + gameData->ThemeId().value_or(std::string()) + "_Intro", true, true));
  intro->Add(MakeFeedbackDispatchEvent(views.PlayCutscene, ECutscene::Intro));
  intro->Add(std::make_shared<Feedback::FeedbackSetChannelLevel>(Feedback::EVolumeChannel::Ambient, 1.0f));
  intro->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, 0.0f));
  steps->Add(intro);

  steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::STORYLINE));
  steps->Add(MakeFeedbackDispatchEvent(views.GameSetupStartDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.EnableFadeScreenDispatcher, kHalfBlack, 0.15f));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeVisibility, true));
  steps->Add(MakeFeedbackDispatchEvent(views.SuggestionCardsShuffleDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowInGameLayoutDispatcher));
  // The sheet and the strip come in together before the deal. The overview is asked for with the
  // settings ignored and the mode limitation lifted, so that it shows whatever the player has
  // chosen, except on the shared screen, where the resolver drops it.
  auto layout = std::make_shared<Feedback::ParallelFeedback>();
  AddChangeViriSheetModeFeedback(*layout, EViriSheetMode::Overview, false, true);
  layout->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  steps->Add(layout);
  steps->Add(MakeFeedbackDispatchEvent(views.SuggestionCardsDealDispatcher));

  // Built once in front of the switch because all modes use it; the switch decides just what
  // stands before or after it. It must be added exactly once in a new mode too, or the sheet and
  // the strip stay in and the dimmed screen is not lifted.
  auto handOver = std::make_shared<Feedback::ParallelFeedback>();
  AddChangeViriSheetModeFeedback(*handOver, EViriSheetMode::Hide, false, true);
  handOver->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, 0.0f));
  handOver->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  handOver->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, 0.15f));
  switch (gameData->GameMode()) {
    case Data::EGameMode::Variant:
      steps->Add(MakeFeedbackDispatchEvent(views.KeyTokenAwardDispatcher));
      steps->Add(handOver);
      break;
    case Data::EGameMode::ViriCards:
      steps->Add(handOver);
      steps->Add(MakeFeedbackDispatchEvent(views.ViriCardsShuffleDispatcher));
      break;
    default:
      steps->Add(handOver);
      break;
  }
  steps->Add(MakeFeedbackDispatchEvent(views.GameSetupEndDispatcher));

  auto pick = std::make_shared<Feedback::ParallelFeedback>();
  pick->Add(MakeFeedbackDispatchEvent(views.SetFullVignetteEffect, true, 0.25f));
  pick->Add(MakeFeedbackDispatchEvent(views.ShowFirstPlayerPickDispatcher));
  steps->Add(pick);
  auto firstPlayer = std::make_shared<Feedback::ParallelFeedback>();
  firstPlayer->Add(MakeFeedbackDispatchEvent(views.SetFullVignetteEffect, false, 0.15f));
  // The vignette's step is added when there is a rig that has one. The first turn start makes the
  // same test before it adds the hiding step, so the two stay balanced.
  if (MarketingCameraVignette* vignette = m_CameraOverMind ? m_CameraOverMind->MarketingVignette() : nullptr) {
    firstPlayer->Add(vignette->CreateShowFeedback());
  }
  firstPlayer->Add(MakeFeedbackDispatchEvent(views.ShowStartGameViewDispatcher, firstId));
  // Switches the foyer camera onto the suspect and leaves it there. The first turn start sends the
  // same event with false, so a change of who counts as first has to be made in both places.
  firstPlayer->Add(MakeFeedbackDispatchEvent(views.SetFoyerCameraLookingAtSuspectState, firstSuspect, true));
  firstPlayer->Add(std::make_shared<Feedback::FeedbackAudio>(kTaskReplacementSound));
  steps->Add(firstPlayer);
  steps->Add(MakeFeedbackDispatchEvent(views.ShowSettingsView));
  // The automatic notes of the deal are written near the end, after the hand-over and the pick of
  // the first player. The shared screen has no sheet, and an absent seat is passed as an empty id.
  if (!localPlayMainScreen) {
    steps->Add(ConstructTakeNotesOnViriSheetFeedback(action->Changes(), mine.value_or(std::string())));
  }
  // Unlike the hiding during the hand-over, this one does not lift the mode limitation. On an
  // overview-only device the request therefore comes out as Overview, and the sheet returns there
  // when the setup ends. Elsewhere it is hidden.
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Hide, false, false);
  steps->Add(MakeFeedbackDispatchEvent(views.DisableAllowViriSheetAnimationDuringGameSetupDispatcher));
  return steps;
}

// Counts the actions in the history that directly opened a turn, but stops at two. The result is
// thus 0, 1 or 2, where 2 stands for two or more: a match in its fifth turn also gives 2. That is
// enough for the caller, which asks only whether this is the first turn, and it keeps the walk
// short in a long match.
int GameView::CountTurnStarts(const ActionHistory& history) {
  int count = 0;
  for (const auto& root : history.Actions()) {
    if (!root) continue;
    const auto& consequences = root->Consequences();
    // An action counts at most once, however many turn starts hang below it, and just its direct
    // consequences are looked at. The type is told by its JSON name; string_view makes that a
    // comparison of the text and not of two addresses.
    const bool startsTurn = std::any_of(consequences.begin(), consequences.end(), [](const auto& consequence) {
      return consequence && std::string_view(consequence->JsonTypeName()) == Action::ActionStartTurn::kJsonTypeName;
    });
    if (startsTurn && ++count >= 2) break;
  }
  return count;
}

// A turn starts: the foyer's figures go, the camera follows the turn seat's
// token from the roll-dice camera with the roofs off, the tokens are shown
// and the black of the previous turn's end lifts. The first turn of a match
// also closes the intro (the marketing vignette goes, the foyer camera lets
// go of the first suspect and the intro cutscene is cleaned up).
FeedbackPtr GameView::_OnStartTurnAction(Action::ActionStartTurn* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  const std::string& seat = action->PlayerId();
  // Read from the history at the moment the handler runs, so a restored match is judged by its own
  // history and does not replay the closing of the intro in a later turn.
  const int turnStarts = CountTurnStarts(gameData->GameHistory());

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(MakeFeedbackDispatchEvent(views.SetCharactersInFoyerDispatcher, false));
  steps->Add(std::make_shared<Feedback::FeedbackSetGameRichPresence>(*m_GameContext));
  // An overview-only device gets its sheet opened at the first turn and keeps it. Other devices
  // are not touched here, because their settings decide about the sheet when the dice are due.
  if (turnStarts == 1 && U::IsViriSheetOnlyHasOverviewMode()) {
    AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, false, true);
  }

  auto turn = std::make_shared<Feedback::ParallelFeedback>();
  turn->Add(MakeFeedbackDispatchEvent(views.StartPlayerTurnDispatcher, seat));
  turn->Add(std::make_shared<Feedback::FeedbackAudio>(kPlayerTurnSound));
  // A sequence inside the parallel group: the turn sound and the view of the new turn start at
  // once, while the camera work runs in its own order beside them.
  auto camera = std::make_shared<Feedback::SequentialFeedback>();
  IPlayerView* token = m_BoardView ? m_BoardView->GetPlayerView(seat) : nullptr;
  // The interface for a token offers no transform, so the token is cast to the engine's component
  // type. Without a board or a token the cast of null gives null, and the camera step receives no
  // target.
  auto* tokenComponent = dynamic_cast<Engine::Component*>(token);
  camera->Add(std::make_shared<Feedback::FeedbackChangeCameraFollowTargetParent>(
      *m_GameContext, m_CameraOverMind, tokenComponent ? tokenComponent->transform() : nullptr));
  camera->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(*m_GameContext, m_CameraOverMind,
                                                                        std::string(kFoyerCamera), false, true));
  camera->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, false));
  camera->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(*m_GameContext, m_CameraOverMind,
                                                                        std::string(kRollDiceCamera), true, true));
  // The leading colons are needed because this class sits in the global namespace, unlike the
  // steps around it.
  camera->Add(std::make_shared<::FeedbackToggleTokensVisibility>(true, *m_GameContext, m_BoardView));
  // Zero counts as the first turn too, so the intro is also closed when the history holds no
  // recorded turn start yet. The overview step above asks for exactly 1 and is not added in that
  // case.
  if (turnStarts <= 1) {
    const auto player = gameData->GetPlayerById(seat);
    const std::string suspect = player && player->SuspectId() ? *player->SuspectId() : std::string();
    auto closeIntro = std::make_shared<Feedback::ParallelFeedback>();
    if (MarketingCameraVignette* vignette = m_CameraOverMind ? m_CameraOverMind->MarketingVignette() : nullptr) {
      closeIntro->Add(vignette->CreateHideFeedback());
    }
    closeIntro->Add(MakeFeedbackDispatchEvent(views.SetFoyerCameraLookingAtSuspectState, suspect, false));
    closeIntro->Add(MakeFeedbackDispatchEvent(views.CleanupCutscene, ECutscene::Intro));
    camera->Add(closeIntro);
  }
  camera->Add(std::make_shared<Feedback::FeedbackSetPlayerViewsState>(*m_GameContext, m_BoardView, true));
  // Last in the camera's sequence. The foyer camera, the roofs, the dice camera and the tokens are
  // all changed before it, so the previous turn's black covers the rearrangement and lifts on the
  // finished picture.
  camera->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kTurnStartFadeInSeconds));
  turn->Add(camera);
  steps->Add(turn);

  steps->Add(MakeFeedbackDispatchEvent(views.SetPlayerAvatarFrameActiveDispatcher, seat, true));
  // Refreshes the strip's frames one seat after another. Empty slots yield null and are skipped.
  for (int i = 0; i < gameData->GetNumPlayers(true); ++i) {
    if (const auto player = gameData->GetPlayerByIndex(i)) {
      steps->Add(MakeFeedbackDispatchEvent(views.UpdateAvatarFrameViewCrossPlayIndicator, player->PlayerId()));
    }
  }
  return steps;
}

// A seat's assistant mode has no presentation on the main screen.
FeedbackPtr GameView::_OnSetPlayerViriSheetInputModeAction(Action::ActionSetLobbyPlayerViriSheetAssistantMode*) {
  return nullptr;
}

// [SECTION] Dice and moves

// The turn seat is to roll: the intro counts as seen, the roll view and the
// player order come in, and either this device's player is asked to roll
// (the sheet hidden) or everyone sees whose roll it is. A person rolling
// on a phone in local play is asked there.
FeedbackPtr GameView::_OnSetPlayerState_RollDiceAction(Action::ActionSetPlayerState_RollDice* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  const std::string& seat = action->PlayerId();
  const bool human = U::IsHumanFeedbackType(*m_GameContext, seat);

  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  steps->Add(std::make_shared<Feedback::Lobby::FeedbackMarkCutscenePassed>());
  const auto player = gameData->GetPlayerById(seat);
  // Tests who plays the seat, so a computer's roll sends no message and shows no call to the
  // phone. The roll itself takes that call away again as its first step.
  if (_IsLocalPlay() && player && player->PlayerType() == Data::EPlayerType::Human) {
    steps->Add(std::make_shared<Feedback::FeedbackSendNetworkMessage>(
        *m_GameContext, Network::ERemoteFeedbackEventSituation::ShowDice, std::vector<std::string>{seat}));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, true));
  }
  // The status is shown for the person on this device alone; another seat's roll does not change
  // what this player is reported to be doing.
  if (human) {
    steps->Add(std::make_shared<Feedback::FeedbackSetRichPresenceStatus>(m_GameContext->GetDataStorePtr(),
                                                                         DataStore::EStatus::RollingDice));
  }
  steps->Add(MakeFeedbackDispatchEvent(views.ShowRollDiceViewDispatcher, seat));
  steps->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, seat, EInteractionType::Suggestion));
  if (human) {
    AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Hide, true, false);
  } else {
    // The Variant mode has a banner text of its own. The person who rolls sees no banner, as the
    // roll view with its prompt takes that place, and the roll handler later hides the one or the
    // other by the same test.
    const char* term = gameData->GameMode() == Data::EGameMode::Variant ? kRollDice4Term : kRollDice2Term;
    steps->Add(SeatBanner(*registry, *m_GameContext, term, player));
  }
  return steps;
}

// The dice were rolled: a throw another device simulated is replayed here
// first (this device's own throws and the computer's play on their own),
// then the result is shown once the dice have settled.
FeedbackPtr GameView::_OnRollDiceAction(Action::ActionRollDice* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr || m_GameContext == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  const std::string& seat = action->PlayerId();

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (_IsLocalPlay()) steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, false));
  steps->Add(std::make_shared<Feedback::FeedbackStopAudio>(std::vector<std::string>{kDiceShuffleSound}));
  // Mirrors the choice made when the roll was announced: a person here was given the prompt,
  // everyone else the banner. If one of the two tests changes, the other has to follow, or
  // something stays on the screen.
  steps->Add(U::IsHumanFeedbackType(*m_GameContext, seat) ? MakeFeedbackDispatchEvent(views.HideRollDicePromptDispatcher)
                                                          : MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  // Only a throw made on another device needs a replay from its record. A computer's throw has a
  // different presentation type and is not covered by this test.
  const bool remote = PresentationTypeOf(*m_GameContext, seat) == Logic::EPlayerLogicType::Remote;
  if (remote) {
    // Without a record the controller has nothing to replay and the wait
    // below ends at once.
    if (action->DiceRollReplayData() == nullptr) M::LogError(kLogChannel, kNullReplayDataMessage);
    steps->Add(std::make_shared<Feedback::FeedbackRollDiceReplayRecords>(m_DiceController, action->DiceRollReplayData()));
  }
  // A roll of a saved game that is being restored was thrown before the
  // save: nothing is thrown here to wait for.
  if (remote || !Feedback::IsReplayingSavedGame(m_GameContext))
    steps->Add(std::make_shared<Feedback::FeedbackRollDiceViewWaitForRoll>(*m_GameContext));
  // Copied into a vector of its own, which the step then owns, so the result can be shown after
  // the wait without reaching back into the action.
  std::vector<int> numbers(action->NumbersRolled().begin(), action->NumbersRolled().end());
  steps->Add(MakeFeedbackDispatchEvent(views.PresentDiceRollResultDispatcher, std::move(numbers)));
  // The numbers stay readable for this long before the roll view and the interaction view are
  // taken away.
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kDiceResultSeconds));
  steps->Add(MakeFeedbackDispatchEvent(views.HideRollDiceViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  return steps;
}

// The turn seat is to move: roofs off, the overview camera, the player
// order out; this device's player sees the squares and rooms within reach
// lit on the board and their rows on the sheet, everyone else whose move
// is awaited.
FeedbackPtr GameView::_OnSetPlayerState_MoveAction(Action::ActionSetPlayerState_Move* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();

  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, false));
  // The cameras that are on are cleared before the overview is switched on in the same group. The
  // dice camera is switched off by name as well, so it does not depend on being counted among the
  // active ones.
  steps->Add(std::make_shared<Feedback::FeedbackDeactivateActiveCameras>(context, m_CameraOverMind));
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind,
                                                                       std::string(kRollDiceCamera), false, true));
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind,
                                                                       std::string(kOverviewCamera), true, true));
  steps->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  if (U::IsHumanFeedbackType(context, seat)) {
    AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
    const std::shared_ptr<GameBoard> board = BoardOf(m_GameContext);
    // The targets borrow room pointers from the board held one line above. Both stay local, and
    // what goes into the steps is a copy of ids.
    const MoveTargets targets = ReachableTargets(*gameData, board.get(), seat);
    // Lit while the tree is built; the move's board reset takes it away.
    if (IPlayerView* token = m_BoardView ? m_BoardView->GetPlayerView(seat) : nullptr) {
      token->ShowPlayerPotentialMoves(targets.squares);
    }
    HighlightRowsArgs rows;
    // A room carries the id of its card in the content, while the sheet addresses rows by the id
    // used in this match, so the deck translates. Without a deck the list stays empty and the step
    // is sent all the same.
    if (const auto& deck = gameData->CardDeck()) {
      for (const GameBoard::Location* room : targets.rooms) rows.CardsToHighlight.push_back(deck->GetGameCardIdForCardId(room->CardId).Value());
    }
    rows.NewState = true;
    rows.Duration = kMoveRowsHighlightSeconds;
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightRowsDispatcher, std::move(rows)));
    // What to do with the lit squares; the move's presentation hides it.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, BoardView::MovePromptWords(*gameData)));
  } else {
    // Uses the same banner event as the prompt in the other branch, so the move handler needs a
    // single hiding step for both.
    steps->Add(SeatBanner(*registry, context, kMovementWaitingTerm, gameData->GetPlayerById(seat)));
  }
  return steps;
}

// The token moves: the lit squares go, and the token either stays in its
// room, walks (the room's top camera handing over to the follow camera at
// the door, a faded step onto its place in a room it enters) or takes the
// secret passage between two rooms, live only: a saved game's passage move
// is replayed as a walk.
FeedbackPtr GameView::_OnMoveAction(Action::ActionMove* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();
  const bool human = U::IsHumanFeedbackType(context, seat);
  const std::shared_ptr<GameBoard> board = BoardOf(m_GameContext);
  // The start is taken from the position stored in the action, because the game data already holds
  // the place after the move. The end is the last square of the path; an empty path has no end,
  // and the pointer is then null just as for a corridor square.
  const GameBoard::Location* start = RoomOf(board.get(), action->PreviousPosition());
  const GameBoard::Location* end = action->Path().empty() ? nullptr : RoomOf(board.get(), action->Path().back());
  M::LogF(kLogChannel, "on move - prev: {0} cur: {1} end: {2} isInRoom: {3}", action->PreviousPosition().ToString(),
          start ? start->Name : std::string("null"), end ? end->Name : std::string("null"),
          start != nullptr ? "True" : "False");
  PlayerView* token = m_BoardView ? m_BoardView->GetPlayerView(seat) : nullptr;
  const auto camera = [&](const std::string& name, bool on) {
    return std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind, name, on, true);
  };
  // Dereferences the room, so it may be used where the room is known to be set. The callers below
  // test start before they use it, and the passage branch requires both rooms.
  const auto topView = [](const GameBoard::Location* room) { return room->Name + kTopViewSuffix; };

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (human) steps->Add(std::make_shared<Feedback::FeedbackAudio>(kTickSound));
  // Has to come before the token sets off: the squares were lit directly while the previous
  // state's tree was being built, and no other step of this handler clears them.
  steps->Add(std::make_shared<BoardView::FeedbackBoardViewReset>(m_BoardView));
  steps->Add(std::make_shared<Feedback::FeedbackDeactivateActiveCamera>(context, m_CameraOverMind));
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  if (human) {
    AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Hide, true, false);
    // Takes back the row highlights that the move state put on this device's sheet. Other devices
    // received none, so the step is confined to the person who moved.
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, kMoveClearHighlightsSeconds));
  }
  steps->Add(camera(kOverviewCamera, false));

  // Staying put is recognised by comparing the two room pointers. The test for null is essential:
  // a walk from corridor to corridor has null at both ends, and without it that walk would count
  // as staying and the token would not move on screen.
  if (start != nullptr && start == end) {
    steps->Add(camera(kFollowTokenTopCamera, false));
    return steps;
  }
  // The walk's opening, shared by the passage.
  steps->Add(std::make_shared<Feedback::FeedbackChangeCameraFollowTargetParent>(context, m_CameraOverMind,
                                                                                token ? token->transform() : nullptr));
  steps->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, false));
  // From inside a room the view starts on that room's own top camera; from the corridor it follows
  // the token at once. The short wait behind it lets the camera arrive before the token starts to
  // walk.
  steps->Add(start != nullptr ? camera(topView(start), true) : camera(kFollowTokenTopCamera, true));
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kMoveCameraSettleSeconds));

  // A passage needs both rooms; a saved game's replay walks it.
  const bool passage = start != nullptr && end != nullptr && UsedSecretPassage(context, seat) &&
                       !Feedback::IsReplayingSavedGame(&context);
  if (!passage) {
    auto walk = std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, action->Path(), false, true);
    if (start != nullptr) {
      // The walk and the change of cameras run side by side. The change waits for the token to
      // report that it is near the inside of the door and then swaps the room's camera for the
      // following one. Put behind the walk in a sequence, the swap would come after the token had
      // already arrived.
      auto leaving = std::make_shared<Feedback::ParallelFeedback>();
      leaving->Add(walk);
      auto handOver = std::make_shared<Feedback::SequentialFeedback>();
      handOver->Add(std::make_shared<Feedback::FeedbackDelayedByTokenEvent>(
          token, NavMeshAgentMover::EAGENTMOVEREVENTS::NEAR_INSIDE_DOOR));
      handOver->Add(camera(topView(start), false));
      handOver->Add(camera(kFollowTokenTopCamera, true));
      leaving->Add(handOver);
      steps->Add(leaving);
    } else {
      steps->Add(walk);
    }
    // The path ends at a square of the room, so a second move puts the token on the place the seat
    // has been given there. Falling back on the path's last square is possible because a known end
    // implies a path that is not empty.
    if (end != nullptr) {
      const auto player = gameData->GetPlayerById(seat);
      steps->Add(std::make_shared<Feedback::FeedbackMovePlayer>(
          context, seat, player ? player->RoomLocator() : action->Path().back(), true, true));
    }
    return steps;
  }

  // Through the secret passage from start to end.
  using EEvent = SecretPassageAnimationEvents::ESecretPassageAnimationEvent;
  const std::vector<Engine::Transform*> ways = SecretPassagePoints(m_BoardView, start);
  const std::vector<Engine::Transform*> outs = SecretPassagePoints(m_BoardView, end);
  // The positions are read now, so the walk to the passage uses the places its points have when
  // the tree is built.
  std::vector<Engine::Vector3> wayPoints;
  for (Engine::Transform* point : ways) wayPoints.push_back(point->position());
  // The audio is armed ahead of the opening itself, since it answers an event of the passage's
  // animation and would miss one raised before it was ready.
  steps->Add(std::make_shared<Feedback::FeedbackArmSecretPassageAudioPlayer>(m_BoardView, start->Name, EEvent::Open));
  auto open = std::make_shared<Feedback::ParallelFeedback>();
  open->Add(std::make_shared<Feedback::FeedbackToggleSecretPassage>(true, start, context, m_BoardView));
  steps->Add(open);
  auto into = std::make_shared<Feedback::ParallelFeedback>();
  into->Add(std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, wayPoints, false, true, true));
  into->Add(std::make_shared<Feedback::FeedbackTokenMovementAudio>(token));
  steps->Add(into);
  auto goIn = std::make_shared<Feedback::ParallelFeedback>();
  // The group is passed as a plain pointer. It owns the step, so a shared pointer back to it would
  // form a cycle and neither would be freed. With no path points the end is null, and the token
  // goes in where it stands.
  goIn->Add(std::make_shared<Feedback::FeedbackTokenSecretPassageAnim>(
      true, token, ways.empty() ? nullptr : ways.back(), context, goIn.get(), start, m_BoardView));
  steps->Add(goIn);
  // The order makes the change of place: the token has gone in, the start room's camera is
  // switched off and the end room's on, and then the fade screen is lifted. What comes into view
  // is already the room of arrival, with its passage still to open.
  steps->Add(camera(topView(start), false));
  steps->Add(camera(topView(end), true));
  steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kPassageFadeInSeconds));
  auto openEnd = std::make_shared<Feedback::ParallelFeedback>();
  openEnd->Add(std::make_shared<Feedback::FeedbackArmSecretPassageAudioPlayer>(m_BoardView, end->Name, EEvent::Open));
  openEnd->Add(std::make_shared<Feedback::FeedbackToggleSecretPassage>(true, end, context, m_BoardView));
  steps->Add(openEnd);
  auto comeOut = std::make_shared<Feedback::ParallelFeedback>();
  // Same kind of step as the way in, with false for coming out. It is given no room and no board
  // this time, and again a plain pointer to its own group.
  comeOut->Add(std::make_shared<Feedback::FeedbackTokenSecretPassageAnim>(
      false, token, outs.empty() ? nullptr : outs.back(), context, comeOut.get()));
  steps->Add(comeOut);
  steps->Add(std::make_shared<Feedback::FeedbackArmSecretPassageAudioPlayer>(m_BoardView, end->Name, EEvent::Close));
  auto arrive = std::make_shared<Feedback::ParallelFeedback>();
  auto place = std::make_shared<Feedback::SequentialFeedback>();
  // The passage's last point need not lie on the navigation mesh, so the token is first put at the
  // nearest walkable position and goes on to its place in the room from there. Without points for
  // the end room it goes straight to its place.
  if (!outs.empty()) {
    place->Add(std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, NavMeshClosestPosition(m_BoardView, outs.back()->position()),
                                                              true, false));
  }
  const auto player = gameData->GetPlayerById(seat);
  if (player) place->Add(std::make_shared<Feedback::FeedbackMovePlayer>(context, seat, player->RoomLocator(), false, false));
  arrive->Add(place);
  // In the same group as the token's last steps, so the passage closes while the token moves away
  // from it. The closing sound was armed just before.
  arrive->Add(std::make_shared<Feedback::FeedbackToggleSecretPassage>(false, end, context, m_BoardView));
  steps->Add(arrive);
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kPassageEndSeconds));
  return steps;
}

// [SECTION] Suggestions and replies

namespace {
constexpr const char* kRoomIntroSound = "SFX_RoomIntro";
constexpr const char* kSuggestionConfirmSound = "SFX_SuggestionConfirm";
constexpr const char* kMakeSuggestionTerm = "GeneralInGame/Text/MakeaSuggestion2";
constexpr float kRoomIntroSeconds = 0.5f;
constexpr float kRoomIntroFadeInSeconds = 0.5f;
constexpr float kPlayerOrderSlideDelaySeconds = 0.5f;

// The room a seat stands in; null outside a room or without a board.
const GameBoard::Location* SeatLocation(const Logic::GameContext& gameContext, const std::string& playerId) {
  const GameBoard::GameBoardSpace* space = U::GetCurrentGameBoardSpaceForPlayerId(gameContext, playerId);
  return space ? space->Location : nullptr;
}

std::vector<std::int64_t> CardIdsOf(Data::GameCardSet cards) { return cards.Unpack(); }

// A barrier message to the phones of the targets (all phones: none given).
FeedbackPtr Barrier(Logic::GameContext& gameContext, Network::ERemoteFeedbackEventSituation situation,
                    std::vector<std::string> targets) {
  return std::make_shared<Feedback::FeedbackSendNetworkMessage>(gameContext, situation, std::move(targets));
}
}  // namespace

// The turn seat is to suggest in the room it entered: the tokens go, the
// room's camera under its roof, and the room's intro. This device's player
// then gets the card pickers once the intro and the interaction view are
// in; everyone else sees whose suggestion it is (in local play the phone of
// a person is asked).
FeedbackPtr GameView::_OnSetPlayerState_PickSuggestionAction(Action::ActionSetPlayerState_PickSuggestion* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();
  const bool human = U::IsHumanFeedbackType(context, seat);
  const bool localPlay = _IsLocalPlay();

  const GameBoard::Location* room = SeatLocation(context, seat);
  // The bare room name serves three purposes below: it names the camera, it names the reenactment
  // to enter and it is the text to fall back on. Outside a room it is empty and the steps are
  // built with the empty name.
  const std::string cameraName = room ? room->Name : std::string();
  std::string roomText = cameraName;
  Data::GameCardId roomCardId;
  if (room != nullptr && !room->CardId.empty()) {
    const DataStore::VeskoDataStore* store = context.GetDataStore();
    const auto card = store ? store->GetCardById(room->CardId) : nullptr;
    // The localised name replaces the internal one when the room's card is found and really is a
    // room card. In any other case the intro shows the board's own name for the room, so its title
    // is not blank as long as there is a room.
    if (card && card->Category == DataStore::ECardCategory::Room) roomText = U::GetLocalization(card->LocKey);
    if (const auto& deck = gameData->CardDeck()) roomCardId = deck->GetGameCardIdForCardId(room->CardId);
  }
  if (room == nullptr) M::LogWarning(kLogChannel, "The seat " + seat + " is to suggest outside a room");

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (human) {
    steps->Add(std::make_shared<Feedback::FeedbackSetRichPresenceStatus>(context.GetDataStorePtr(),
                                                                         DataStore::EStatus::MakingSuggestion));
  }
  // The tokens and the roof are changed before the room's camera is switched on, so the camera
  // finds the closed room with nobody in it.
  steps->Add(std::make_shared<Feedback::FeedbackSetPlayerViewsState>(context, m_BoardView, false));
  steps->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, true));
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind, cameraName, true, true));
  steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kRoomIntroFadeInSeconds));

  if (human) {
    RoomIntroView* intro = GetView<RoomIntroView>();
    // Looked up once while the tree is built. The same pointer goes into the entering and the
    // leaving step, so the card that comes in is the one that goes out. It may be null without an
    // intro view, and both steps are then given null.
    SuggestionCardView* card = intro ? intro->FEEDBACK_GetRoomIntroCardView(roomCardId) : nullptr;
    auto enter = std::make_shared<Feedback::ParallelFeedback>();
    enter->Add(std::make_shared<Feedback::FeedbackAudio>(kRoomIntroSound));
    enter->Add(MakeFeedbackDispatchEvent(views.RoomIntroEnterDispatcher, roomText));
    enter->Add(MakeFeedbackDispatchEvent(views.EnterRoomIntroCardDispatcher, card));
    steps->Add(enter);
    steps->Add(std::make_shared<Feedback::FeedbackWait>(kRoomIntroSeconds));
    // Stands between the intro and the pickers, so the pickers open when this view has come in.
    // The group that follows brings in the pickers and the sheet and takes the intro away at the
    // same time.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, seat, EInteractionType::Suggestion));
    auto pick = std::make_shared<Feedback::ParallelFeedback>();
    AddChangeViriSheetModeFeedback(*pick, EViriSheetMode::Overview, true, false);
    pick->Add(MakeFeedbackDispatchEvent(views.EnterReenactmentDispatcher, cameraName));
    pick->Add(MakeFeedbackDispatchEvent(views.StartPickSuggestionViewDispatcher, seat));
    pick->Add(MakeFeedbackDispatchEvent(views.RoomIntroExitDispatcher));
    // A sequence of its own within the group: the hint about suggesting waits until the card has
    // left, while the pickers beside it do not wait.
    auto cardOut = std::make_shared<Feedback::SequentialFeedback>();
    cardOut->Add(MakeFeedbackDispatchEvent(views.ExitRoomIntroCardDispatcher, card));
    cardOut->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::SUGGESTION_START));
    pick->Add(cardOut);
    steps->Add(pick);
    return steps;
  }

  auto enter = std::make_shared<Feedback::ParallelFeedback>();
  enter->Add(std::make_shared<Feedback::FeedbackAudio>(kRoomIntroSound));
  enter->Add(MakeFeedbackDispatchEvent(views.RoomIntroEnterDispatcher, roomText));
  steps->Add(enter);
  const auto player = gameData->GetPlayerById(seat);
  auto whose = std::make_shared<Feedback::ParallelFeedback>();
  whose->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, seat, EInteractionType::Suggestion));
  whose->Add(SeatBanner(*registry, context, kMakeSuggestionTerm, player));
  if (localPlay) {
    whose->Add(Barrier(context, Network::ERemoteFeedbackEventSituation::PickSuggestion, {seat}));
  }
  steps->Add(whose);
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kRoomIntroSeconds));
  steps->Add(MakeFeedbackDispatchEvent(views.RoomIntroExitDispatcher));
  // Just a seat played by a person gets the hint and the call to use the phone. They come after
  // the intro has gone, so that neither covers it.
  if (localPlay && player && player->PlayerType() == Data::EPlayerType::Human) {
    steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::SUGGESTION_START));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, true));
  }
  return steps;
}

// A suggestion was made: the named suspect's token is summoned into the
// room, the pickers or the banner go, the suggestion is re-enacted and
// asked on screen, and every seat after the suggester that could not answer
// is shown passing, in order of play, up to the one that answers (whose
// reply state and reply present themselves).
FeedbackPtr GameView::_OnSuggestAction(Action::ActionSuggest* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& suggester = action->PlayerId();
  const Data::GameCardSet suggestion = action->Suggestion();
  const bool localPlay = _IsLocalPlay();
  const std::shared_ptr<GameBoard> board = BoardOf(m_GameContext);
  const GameBoard::Location* room = SeatLocation(context, suggester);
  const std::string roomName = room ? room->Name : std::string();

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // The suggester's own suspect stays where it stands: the rules never move it.
  const auto summoned = action->SuspectId().empty() ? nullptr : gameData->GetPlayerBySuspectId(action->SuspectId());
  // The game data already has the summoned suspect in its new place, so its previous position is
  // what tells whether it still has to come. A suspect that stood in this room before the
  // suggestion gets no move. Without a board or a room there is no place to move it to, and the
  // suggestion is presented without the summons.
  if (summoned && summoned->PlayerId() != suggester && board && room != nullptr &&
      RoomOf(board.get(), summoned->PreviousBoardPosition()) != room) {
    steps->Add(std::make_shared<Feedback::FeedbackMovePlayer>(
        context, summoned->PlayerId(), board->GetUnoccupiedLocatorInRoom(summoned->PlayerId(), *room, *gameData), true,
        true));
  }
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::SUGGESTION_SUGGEST));
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::VARNELL_KEY_SUGGESTION));
  // The pickers were opened for the person here and the banner for everyone else, and the same
  // test now takes the matching one away.
  steps->Add(U::IsHumanFeedbackType(context, suggester) ? MakeFeedbackDispatchEvent(views.EndPickSuggestionViewDispatcher)
                                                         : MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  if (localPlay) steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, false));
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::SUGGESTION_START));

  auto confirm = std::make_shared<Feedback::ParallelFeedback>();
  // The strip's slide is delayed inside its own sequence, so it comes in half a second after the
  // reenactment and the sound have begun without holding either of them up.
  auto slideIn = std::make_shared<Feedback::SequentialFeedback>();
  slideIn->Add(std::make_shared<Feedback::FeedbackWait>(kPlayerOrderSlideDelaySeconds));
  slideIn->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  confirm->Add(slideIn);
  confirm->Add(std::make_shared<Feedback::FeedbackAudio>(kSuggestionConfirmSound));
  confirm->Add(MakeFeedbackDispatchEvent(views.PlayReenactmentDispatcher, roomName, suggestion));
  steps->Add(confirm);
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
  steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, suggester, EInteractionType::Suggestion,
                                       suggestion));
  HighlightRowsArgs rows;
  rows.NewState = true;
  rows.CardsToHighlight = CardIdsOf(suggestion);
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightRowsDispatcher, std::move(rows)));

  // The first reply state among the consequences names the seat that has to answer. If none is
  // found, nobody answers, and the loop below goes on to show every other seat passing.
  std::optional<std::string> responder;
  for (const auto& consequence : action->Consequences()) {
    if (const auto* reply = dynamic_cast<const Action::ActionSetPlayerState_PickSuggestionReply*>(consequence.get())) {
      responder = reply->PlayerId();
      break;
    }
  }
  const float answerSeconds =
      Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Feedback::Settings::PassivePlayerFeedbackSettings>()->TimeAnswerOnScreen;
  const bool variant = gameData->GameMode() == Data::EGameMode::Variant;
  // Both arms of the conditional are existing objects, so the reference binds without copying the
  // play order. The static gives the empty case an object that outlives the expression.
  static const std::vector<std::int32_t> kNoOrder;
  const std::vector<std::int32_t>& order = gameData->PlayOrder() ? *gameData->PlayOrder() : kNoOrder;
  // Around the play order itself: empty seat slots have no place in it.
  const int from = gameData->GetPlayerOrderIndex(suggester);
  if (from < 0) M::LogError(kLogChannel, "The suggester " + suggester + " has no place in the play order");
  // Goes once round the table from the seat after the suggester. With four places and the
  // suggester at 2, i runs from 1 to 3 and at becomes 3, 0 and 1. A suggester without a place
  // skips the loop, and so does an empty order, which also keeps the remainder below from dividing
  // by zero.
  for (std::size_t i = 1; from >= 0 && i < order.size(); ++i) {
    const std::size_t at = (static_cast<std::size_t>(from) + i) % order.size();
    const auto passing = gameData->GetPlayerByIndex(order[at]);
    if (!passing) {
      M::LogError(kLogChannel, "No seat at position " + std::to_string(at) + " of the play order");
      continue;
    }
    const std::string& q = passing->PlayerId();
    // The answering seat ends the loop and is not shown as passing. The seats behind it are not
    // shown either, as they are not asked.
    if (responder && q == *responder) break;
    const Data::GameCardSet held = passing->CardHand().Intersection(suggestion);
    // A passing seat is shown as holding something in the Variant mode alone. There it gets a
    // column highlight, its hand is given to the reply view and its frame shows a positive reply.
    // In the other modes an empty card set and a negative reply are sent.
    const bool hasCard = variant && !held.Empty();
    auto shown = std::make_shared<Feedback::ParallelFeedback>();
    shown->Add(ConstructTakeNotesOnViriSheetFeedback(action->Changes(), q));
    shown->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, q));
    if (hasCard) {
      HighlightColumnsArgs columns;
      // The whole suggestion is named here, not the cards found in the seat's hand, so the
      // highlighted cells do not by themselves tell which of the cards matched.
      columns.CardIds = CardIdsOf(suggestion);
      columns.PlayerColumnToHighlight = q;
      columns.NewState = true;
      columns.HighlightTargetCell = true;
      shown->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightColumnsDispatcher, std::move(columns)));
      shown->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, suggester, q,
                                           EInteractionType::Suggestion, passing->CardHand()));
    } else {
      shown->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, suggester, q,
                                           EInteractionType::Suggestion, Data::GameCardSet{}));
    }
    shown->Add(MakeFeedbackDispatchEvent(views.ShowPlayerAvatarReplyDispatcher, q, hasCard));
    // One such sequence per seat: show, wait for the answer time from the settings, hide. They are
    // added to the outer sequence one after another, so a second seat's reply does not appear
    // before the first one's has been taken away.
    auto pass = std::make_shared<Feedback::SequentialFeedback>();
    pass->Add(shown);
    pass->Add(std::make_shared<Feedback::FeedbackWait>(answerSeconds));
    auto hide = std::make_shared<Feedback::ParallelFeedback>();
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    pass->Add(hide);
    steps->Add(pass);
  }
  // When a seat answers, the handler of its reply sends this message to the phones. Nobody answers
  // here, so no such action will come, and the result is announced at once.
  if (!responder && localPlay) {
    steps->Add(Barrier(context, Network::ERemoteFeedbackEventSituation::ShowSuggestionResult, {}));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, true));
  }
  return steps;
}

// A seat is to answer the turn's suggestion: this device's player picks
// the card to show from the hand view; a person elsewhere (or on a phone)
// is shown as being waited for; a computer answers unseen.
FeedbackPtr GameView::_OnSetPlayerState_PickSuggestionReplyAction(
    Action::ActionSetPlayerState_PickSuggestionReply* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();
  const bool human = U::IsHumanFeedbackType(context, seat);
  const bool remote = !human && PresentationTypeOf(context, seat) == Logic::EPlayerLogicType::Remote;
  // A computer seat needs neither a picker nor a waiting display, so its turn to answer is not
  // presented. Its reply is shown when the reply's own action arrives.
  if (!human && !remote) return nullptr;
  // Looks back within the current turn for the suggestion to answer, because the state action
  // itself carries just the seat. Without it there are no cards to offer, and the handler stops
  // with an error in the log.
  const auto found = gameData->GameHistory().FindAction(*Logic::ActionTypeFilter::Of<Action::ActionSuggest>());
  const auto* suggest = dynamic_cast<const Action::ActionSuggest*>(found.get());
  if (suggest == nullptr) {
    M::LogError(kLogChannel, "The seat " + seat + " is to answer, but this turn has no suggestion");
    return nullptr;
  }
  if (human) {
    auto steps = std::make_shared<Feedback::SequentialFeedback>();
    // The hand view is given the address of the registry's own input dispatcher and reports the
    // picked card through it. The registry therefore has to outlive the view's use of that
    // pointer.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerHandViewForReplyDispatcher, seat, suggest->Suggestion(),
                                         &registry->InputDispachers.SuggestionCardToRevealPickedDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::SHOWING_CARD));
    return steps;
  }
  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  // No card has been picked yet, so a set with all 64 bits on stands in for one. Together with the
  // interaction type Wait, this shows that a reply is due without naming a card.
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, suggest->PlayerId(), seat,
                                       EInteractionType::Wait, Data::GameCardSet(~std::int64_t{0})));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, seat));
  if (_IsLocalPlay()) {
    steps->Add(Barrier(context, Network::ERemoteFeedbackEventSituation::PickSuggestionReply, {seat}));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, true));
  }
  return steps;
}

// A card was shown: the hand view goes, the notes on the replier's and the
// suggester's columns, and the reply. The column names the shown card only
// where it may be seen (the suggester's and the replier's devices and the
// local-play main screen); elsewhere the three suggested cards.
FeedbackPtr GameView::_OnSuggestionReplyAction(Action::ActionSuggestionReply* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr || m_GameContext == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& replier = action->PlayerId();
  const std::string& suggester = action->SuggestingPlayer();
  const bool replierHere = U::IsHumanFeedbackType(context, replier);
  const bool suggesterHere = U::IsHumanFeedbackType(context, suggester);
  const bool localPlay = _IsLocalPlay();

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (localPlay) {
    steps->Add(Barrier(context, Network::ERemoteFeedbackEventSituation::ShowSuggestionResult, {}));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, true));
  }
  // The hand view is open on the replier's device. It is also put away throughout local play,
  // where the step goes out whichever seat replied.
  if (replierHere || localPlay) steps->Add(MakeFeedbackDispatchEvent(views.HidePlayerHandView));
  if (suggesterHere) steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::VIRISHEET));

  auto reply = std::make_shared<Feedback::ParallelFeedback>();
  // The two columns are written one after the other, the replier's first, and this sequence runs
  // beside the reply itself. Both calls read the same record of changes and pick out their own
  // seat.
  auto notes = std::make_shared<Feedback::SequentialFeedback>();
  notes->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesMade(), replier));
  notes->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesMade(), suggester));
  reply->Add(notes);
  HighlightColumnsArgs columns;
  // If neither the replier nor the suggester is presented here and it is not local play, the
  // highlight covers the suggested cards, so it does not tell which one was shown. In the other
  // cases it holds the shown card alone.
  columns.CardIds = CardIdsOf(replierHere || suggesterHere || localPlay ? action->Response() : action->Suggestion());
  columns.PlayerColumnToHighlight = replier;
  columns.NewState = true;
  columns.HighlightTargetCell = true;
  reply->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightColumnsDispatcher, std::move(columns)));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, replier));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, suggester, replier,
                                       EInteractionType::Suggestion, action->Response()));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPlayerAvatarReplyDispatcher, replier, true));
  steps->Add(reply);
  return steps;
}

// [SECTION] Accusations and the end of the match

namespace {
constexpr const char* kMakeAccusationSound = "SFX_MakeAccusation";
constexpr const char* kAccuseSound = "SFX_Accuse";
constexpr const char* kGameWinSound = "SFX_GameWin";
constexpr const char* kGameLoseSound = "SFX_GameLose";
constexpr const char* kArrestCutsceneSound = "SFX_ArrestCutscene";
constexpr const char* kGameEndPhotoSound = "SFX_GameEndPhoto";
constexpr const char* kMakingAccusationTerm = "GeneralInGame/Text/MakingAccusation";
constexpr const char* kAccusationMomentTerm = "GeneralInGame/Text/AccusationMoment";
constexpr const char* kCorrectAccusationOwnTerm = "GeneralInGame/Text/CorrectAccusation1";
constexpr const char* kIncorrectAccusationOwnTerm = "GeneralInGame/Text/IncorrectAccusation1";
constexpr const char* kCorrectAccusationOtherTerm = "GeneralInGame/Text/CorrectAccusation2";
constexpr const char* kIncorrectAccusationOtherTerm = "GeneralInGame/Text/IncorrectAccusation2";
constexpr const char* kGamesPlayedStatPrefix = "STAT_GAMES_PLAYED_";
constexpr const char* kDefaultAssistMode = "Assisted";
constexpr const char* kManualAssistMode = "Manual";
constexpr const char* kCaseFileTokenMark = "CaseFile";
constexpr const char* kHardDifficulty = "Hard";
constexpr float kAccusationHighlightsClearSeconds = 0.25f;
constexpr float kAccusationMomentSeconds = 2.0f;
constexpr float kAccusationMusicFadeSeconds = 0.5f;
constexpr float kEnvelopeDelaySeconds = 0.7f;
constexpr float kOwnOutcomeExtraSeconds = 1.0f;
constexpr float kOutcomeSeconds = 2.0f;
constexpr float kArrestAnimationsDelaySeconds = 0.2f;
constexpr float kArrestMusicFadeSeconds = 0.5f;
constexpr float kPhotoFlashSeconds = 0.2f;
constexpr float kPostMatchFadeSeconds = 0.1f;
constexpr Engine::Color kPhotoFlash{1.0f, 1.0f, 1.0f, 1.0f};

// The music level the player set; full without storage (tools, tests).
float MusicVolume() {
  return Qzt::Storage::PersistentStorage::Handler() ? SettingsController::GetMusicVolume() : 1.0f;
}

// The post-wrong-accusation popup open under the menu manager, if any.
std::shared_ptr<UI::MenuSystem::Menu> OpenPostWrongAccusationPopup() {
  using UI::MenuSystem::MenuManager;
  const MenuManager* manager = MenuManager::Instance();
  if (manager == nullptr) return nullptr;
  const auto isPopup = [](const MenuManager::EntryPtr& entry) {
    return entry && dynamic_cast<UI::MenuSystem::PostWrongAccusationPopup*>(entry->menu.get()) != nullptr;
  };
  // The manager's own overlays are searched first, then the menus on the stack and the overlays on
  // top of each. The first match wins.
  for (const auto& entry : manager->Overlays())
    if (isPopup(entry)) return entry->menu;
  for (const auto& root : manager->MenuStack()) {
    if (isPopup(root)) return root->menu;
    // The conditional yields a copy of the overlay list, or an empty one for a null root, and the
    // copy lives as long as the loop. The menu is returned as a shared pointer, so it survives
    // both the copy and a later change of the stack.
    for (const auto& overlay : root ? root->overlays : std::vector<MenuManager::EntryPtr>{})
      if (isPopup(overlay)) return overlay->menu;
  }
  return nullptr;
}

// The content id of the envelope's suspect: its first suspect card in card
// order; empty when it holds none.
std::string ArrestedSuspect(const Data::GameData& gameData) {
  const auto& deck = gameData.CardDeck();
  if (!deck) return {};
  // The envelope is a set of match card ids, so both the category and the content id have to be
  // looked up in the deck. A card without a category is passed over.
  for (const std::int64_t card : gameData.Solution().Unpack()) {
    const Data::GameCardDeck::Category* category = deck->GetCategoryForCardId(Data::GameCardId(card));
    if (category != nullptr && category->Id == DataStore::ECardCategory::Suspect)
      return deck->GetCardIdByGameCardId(Data::GameCardId(card));
  }
  return {};
}

std::size_t CountParts(const std::string& text, char separator) {
  // Counts the separators and adds one: A_B_C gives 3, and an empty text gives 1. The number goes
  // into a log line and decides nothing.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}
}  // namespace

// A seat is to accuse: the cameras go, the turn views make way and the
// foyer's moment plays (roofs on, tokens hidden, the accuser's suspect
// looked at). This device's player then gets the accusation picker and the
// sheet's overview; elsewhere the banner names the accuser.
FeedbackPtr GameView::_OnSetPlayerState_PickAccusationAction(Action::ActionSetPlayerState_PickAccusation* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr || _GameData() == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();
  const bool human = U::IsHumanFeedbackType(context, seat);

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (human) {
    steps->Add(std::make_shared<Feedback::FeedbackSetRichPresenceStatus>(context.GetDataStorePtr(),
                                                                         DataStore::EStatus::MakingAccusation));
  }
  steps->Add(std::make_shared<Feedback::FeedbackDeactivateActiveCameras>(context, m_CameraOverMind));
  auto clear = std::make_shared<Feedback::ParallelFeedback>();
  clear->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  clear->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  clear->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, kAccusationHighlightsClearSeconds));
  // Just the devices of the others ask for the sheet to be hidden. The accuser's own is brought to
  // the overview together with the picker, after the moment in the foyer has played.
  if (!human) AddChangeViriSheetModeFeedback(*clear, EViriSheetMode::Hide, true, false);
  steps->Add(clear);
  steps->Add(std::make_shared<Feedback::FeedbackAudio>(kMakeAccusationSound));

  if (human) {
    steps->Add(MakeFeedbackDispatchEvent(views.HideTurnEndOptionsViewDispatcher));
    // Appends its steps straight to this sequence, so the call has to stand where the foyer's
    // moment is to be seen: after the turn-end options have gone and before the picker opens.
    _ConstructPreAccusationFeedback(*steps, seat, true);
    auto pick = std::make_shared<Feedback::ParallelFeedback>();
    pick->Add(MakeFeedbackDispatchEvent(views.StartPickAccusationViewDispatcher, seat));
    AddChangeViriSheetModeFeedback(*pick, EViriSheetMode::Overview, true, false);
    steps->Add(pick);
    steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::ACCUSATION_START));
    return steps;
  }
  _ConstructPreAccusationFeedback(*steps, seat, false);
  // The foyer's moment leaves its banner up for a seat that is not played here, and this one takes
  // its place. For the person here that banner was hidden instead, to make room for the picker.
  steps->Add(SeatBanner(*registry, context, kMakingAccusationTerm, _GameData()->GetPlayerById(seat)));
  return steps;
}

void GameView::_ConstructPreAccusationFeedback(Feedback::SequentialFeedback& steps, const std::string& accuser,
                                               bool human) const {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (registry == nullptr || gameData == nullptr) return;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const auto player = gameData->GetPlayerById(accuser);
  const std::string suspect = player && player->SuspectId() ? *player->SuspectId() : std::string();

  // The changes to the scene start as one group, so the roofs close, the tokens vanish and the
  // camera turns to the suspect together. The wait behind the group is what gives the moment its
  // length.
  auto moment = std::make_shared<Feedback::ParallelFeedback>();
  moment->Add(std::make_shared<Feedback::FeedbackSetBoardRoofsState>(m_BoardView, true));
  moment->Add(std::make_shared<Feedback::FeedbackDeactivateActiveCamera>(context, m_CameraOverMind));
  moment->Add(std::make_shared<Feedback::FeedbackSetPlayerViewsState>(context, m_BoardView, false));
  moment->Add(MakeFeedbackDispatchEvent(views.SetFoyerCameraLookingAtSuspectState, suspect, true));
  moment->Add(MakeFeedbackDispatchEvent(views.SetCharactersInFoyerDispatcher, true));
  moment->Add(SeatBanner(*registry, context, kAccusationMomentTerm, player));
  steps.Add(moment);
  steps.Add(std::make_shared<Feedback::FeedbackWait>(kAccusationMomentSeconds));
  if (human) steps.Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  // Releases the look at the suspect that the group switched on, with the same suspect id. The
  // plain foyer camera is then switched on and stays on; the handler of the accusation switches it
  // off.
  steps.Add(MakeFeedbackDispatchEvent(views.SetFoyerCameraLookingAtSuspectState, suspect, false));
  steps.Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind, kFoyerCamera, true,
                                                                      true));
}

// An accusation was made: the music fades, the sheet is put away, the
// accusation is re-enacted and asked on screen, the envelope opens and the
// outcome is told. A wrong one then puts the seat out and, while the match
// goes on for this device, brings the sheet and the music back (and, for a
// seat that is not this device's player, the foyer with the waiting banner
// and, in a match of people, the computer taking the seat over).
FeedbackPtr GameView::_OnAccuseAction(Action::ActionAccuse* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  using Feedback::EVolumeChannel;
  Logic::GameContext& context = *m_GameContext;
  const std::string& accuser = action->PlayerId();
  const bool human = U::IsHumanFeedbackType(context, accuser);
  const Data::GameCardSet accusation = action->Accusation();
  // Decided while the tree is built by comparing the two card sets as a whole, so two right cards
  // out of three count as wrong. The texts, the sounds and the steps after the outcome follow from
  // it.
  const bool correct = gameData->Solution() == accusation;
  const auto player = gameData->GetPlayerById(accuser);

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (_IsLocalPlay()) steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, false));
  steps->Add(std::make_shared<Feedback::FeedbackAudio>(kAccuseSound));
  // The music goes out here and comes back further down when the match goes on. When it ends,
  // nothing in this tree brings it back, and the arrest cutscene does so.
  steps->Add(std::make_shared<Feedback::FeedbackFadeOutChannel>(EVolumeChannel::Music, kAccusationMusicFadeSeconds,
                                                                MusicVolume()));
  auto pickerOut = std::make_shared<Feedback::ParallelFeedback>();
  pickerOut->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::ACCUSATION_START));
  pickerOut->Add(human ? MakeFeedbackDispatchEvent(views.EndPickAccusationViewDispatcher)
                       : MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  steps->Add(pickerOut);
  auto sheetAway = std::make_shared<Feedback::ParallelFeedback>();
  // The settings are ignored and the limitation is lifted, so the sheet also goes away on a device
  // that otherwise shows nothing but the overview.
  AddChangeViriSheetModeFeedback(*sheetAway, EViriSheetMode::Hide, false, true);
  // From here the sheet can neither be opened nor zoomed and is not visible. The three switches
  // are set back together when the match goes on, so one added to either group needs its
  // counterpart in the other.
  sheetAway->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, false));
  sheetAway->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, false));
  sheetAway->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeVisibility, false));
  steps->Add(sheetAway);
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind, kOverviewCamera,
                                                                       false, true));
  // Switches off the foyer camera that the picking state left on. The overview camera is switched
  // off as well, so the reenactment does not have to compete with either.
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind, kFoyerCamera, false,
                                                                       true));
  steps->Add(MakeFeedbackDispatchEvent(views.PlayingAccusationReenactment, accusation));
  steps->Add(MakeFeedbackDispatchEvent(views.SetCharactersInFoyerDispatcher, false));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, accuser,
                                       EInteractionType::Accusation));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, accuser, EInteractionType::Accusation,
                                       accusation));
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kEnvelopeDelaySeconds));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowSolutionEnvelopeDispatcher, gameData->Solution(), accusation));

  // The person who accused is addressed directly with a text that needs no name. Everyone else
  // reads a text with the accuser's coloured name in it, or with an empty one if the seat is
  // unknown.
  std::string outcomeText;
  if (human) {
    outcomeText = U::GetLocalization(correct ? kCorrectAccusationOwnTerm : kIncorrectAccusationOwnTerm);
  } else {
    const std::string name = player ? U::GetColorizedPlayerName(context, *player) : std::string();
    outcomeText =
        U::GetLocalizationWithParams(correct ? kCorrectAccusationOtherTerm : kIncorrectAccusationOtherTerm, {name});
  }
  auto outcome = std::make_shared<Feedback::ParallelFeedback>();
  outcome->Add(MakeFeedbackDispatchEvent(views.ShowAccusationOutcomeBannerView, correct, outcomeText));
  outcome->Add(std::make_shared<Feedback::FeedbackAudio>(correct ? kGameWinSound : kGameLoseSound));
  steps->Add(outcome);
  // Two waits add up for the accuser: 1 second here and the common 2 seconds below, so the own
  // outcome stands for 3 seconds and another seat's for 2.
  if (human) steps->Add(std::make_shared<Feedback::FeedbackWait>(kOwnOutcomeExtraSeconds));
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kOutcomeSeconds));
  auto hide = std::make_shared<Feedback::ParallelFeedback>();
  hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  hide->Add(MakeFeedbackDispatchEvent(views.HideSolutionEnvelopeDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideAccusationOutcomeBannerView));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  steps->Add(hide);
  // A correct accusation ends the match: the end's own action follows.
  if (correct) return steps;

  // Reached after a wrong accusation alone, as a correct one has returned by now. It comes before
  // the question whether the match goes on, so the seat is shown as out in either case.
  steps->Add(MakeFeedbackDispatchEvent(views.SetPlayerOutEventDispatcher, accuser));
  const LocalGameData* local = context.GetLocalGameData();
  // Both the action and the state must say that the match continues. Without local data the second
  // question cannot be asked and counts as yes. If the match is over, the sheet and the music stay
  // away, and the handler of the match's end carries on from there.
  const bool goesOn = !action->GameEnded() && (local == nullptr || U::GameShouldContinue(*gameData, *local));
  if (!goesOn) {
    M::Log(kLogChannel, "FLOW: game did end");
    return steps;
  }
  M::Log(kLogChannel, "FLOW: game did not end");
  auto back = std::make_shared<Feedback::ParallelFeedback>();
  auto sheetBack = std::make_shared<Feedback::ParallelFeedback>();
  sheetBack->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, true));
  sheetBack->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, true));
  sheetBack->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeVisibility, true));
  back->Add(sheetBack);
  back->Add(std::make_shared<Feedback::FeedbackFadeInChannel>(EVolumeChannel::Music, kAccusationMusicFadeSeconds,
                                                              MusicVolume()));
  AddChangeViriSheetModeFeedback(*back, EViriSheetMode::Overview, false, false);
  // The person who accused does not get the foyer and the waiting banner. In a match against other
  // people, the state that follows opens the popup for them instead.
  if (!human) {
    back->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(context, m_CameraOverMind, kFoyerCamera, true,
                                                                        true));
    const bool accuserIsLocal = local != nullptr && local->LocalPlayerId() && *local->LocalPlayerId() == accuser;
    // The accuser may be this device's own player without being presented as a person here, and
    // for that device the reenactment is not left by this step.
    if (!accuserIsLocal) back->Add(MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
    back->Add(MakeFeedbackDispatchEvent(views.SetCharactersInFoyerDispatcher, true));
    back->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, U::GetLocalization(kWaitingTerm)));
    const Data::EGameType type = gameData->GameType();
    // These are the kinds of match in which people play together, where the computer takes over
    // the seat of someone who is out. A single-player match gets no such notice.
    if (type == Data::EGameType::PlayWithFriends || type == Data::EGameType::Online ||
        type == Data::EGameType::LocalPlay) {
      back->Add(MakeFeedbackDispatchEvent(views.AIReplacementEventDispatcher, accuser));
    }
  }
  steps->Add(back);
  return steps;
}

// After this device's player accused wrongly in a match of people: the
// popup that offers to watch on or to leave. Nothing elsewhere.
FeedbackPtr GameView::_OnSetPlayerState_DecideOnPostWrongAccusationFlowAction(
    Action::ActionSetPlayerState_DecideOnPostWrongAccusationFlow* action) {
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || gameData == nullptr) return nullptr;
  const Data::EGameType type = gameData->GameType();
  // Local play is left out as well as a match alone: the test lets through the two kinds in which
  // every person has a device of their own and can leave the match from it.
  if (type != Data::EGameType::PlayWithFriends && type != Data::EGameType::Online) return nullptr;
  if (!U::IsHumanFeedbackType(*m_GameContext, action->PlayerId())) return nullptr;
  return std::make_shared<Feedback::FeedbackShowPostWrongAccusationPopup>(*m_GameContext);
}

// The match ended with the turn's accusation: the popup of a wrong one is
// closed, the turn order goes, the score and comparison views are set up
// (but for a single-player match lost), the achievements are counted, and
// the arrest plays out to the photograph.
FeedbackPtr GameView::_OnEndGameAction(Action::ActionEndGame* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  const auto& history = gameData->GameHistory();
  const auto accuseFilter = Logic::ActionTypeFilter::Of<Action::ActionAccuse>();
  // The default search stops at the start of the current turn, where the deciding accusation is
  // normally found. When it finds nothing, the search is repeated with an empty list of halting
  // filters and so covers the whole history.
  auto found = history.FindAction(*accuseFilter);
  if (!found) {
    // A single-player match its person left after going out ends in a
    // later turn than the accusation.
    found = history.FindAction(*accuseFilter, ActionHistory::ESearchDirection::Backwards, ActionHistory::FilterList{});
    M::LogWarning(kLogChannel, found ? "The match ends in a turn without an accusation; the latest one counts"
                                     : "The match ends without any accusation");
  }
  const auto* accusation = dynamic_cast<const Action::ActionAccuse*>(found.get());
  std::optional<std::string> accuser;
  if (accusation != nullptr) accuser = accusation->PlayerId();
  const auto accuserData = accuser ? gameData->GetPlayerById(*accuser) : nullptr;
  // The last accuser won if it is not marked as out, since a wrong accusation puts the seat out.
  // With a wrong one, or none at all, won is false and the winner's id is empty, and the steps
  // below must accept that.
  const bool won = accuserData != nullptr && !accuserData->Out();
  const std::string winner = won ? *accuser : std::string();
  const std::string arrested = ArrestedSuspect(*gameData);

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // The popup is looked for while the tree is built, and the step holds on to it through the
  // shared pointer. One that opens later is not closed by this step.
  if (auto popup = OpenPostWrongAccusationPopup()) steps->Add(std::make_shared<Feedback::FeedbackCloseMenu>(popup));
  steps->Add(MakeFeedbackDispatchEvent(views.HidePlayerOrderViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.RecalculateViriSheetLayout, true));
  // A person who loses a match alone does not get the table of scores. The handler of the
  // post-match phase shows that seat its own result instead, so the two conditions have to agree.
  if (won || gameData->GameType() != Data::EGameType::SinglePlayer) {
    steps->Add(MakeFeedbackDispatchEvent(views.SetupGameScoreView, winner));
    steps->Add(MakeFeedbackDispatchEvent(views.SetupViriSheetComparisonView));
  }
  _IncrementAchievements(won, accuser, *steps);
  steps->Add(MakeFeedbackDispatchEvent(views.HideSettingsView));
  steps->Add(MakeFeedbackDispatchEvent(views.SetupArrestCutscene, winner, arrested, won));

  auto arrest = std::make_shared<Feedback::ParallelFeedback>();
  auto cutscene = std::make_shared<Feedback::ParallelFeedback>();
  cutscene->Add(MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
  // The last argument is a callback for the sound step to run. It raises the music that the
  // accusation faded out, and it reads the stored level when it is called, not while the tree is
  // built, with 1 as the level if nothing is stored.
  cutscene->Add(std::make_shared<Feedback::FeedbackAudio>(kArrestCutsceneSound, false, false, [] {
    Feedback::IPresentationServices::Current().FadeInChannel(Feedback::EVolumeChannel::Music, kArrestMusicFadeSeconds,
                                                             MusicLevel(1.0f), {});
  }));
  cutscene->Add(MakeFeedbackDispatchEvent(views.PlayCutscene, ECutscene::Arrest));
  arrest->Add(cutscene);
  auto animations = std::make_shared<Feedback::SequentialFeedback>();
  // Runs beside the cutscene, so the figures' animations are set up a moment after it has started
  // playing.
  animations->Add(std::make_shared<Feedback::FeedbackWait>(kArrestAnimationsDelaySeconds));
  animations->Add(MakeFeedbackDispatchEvent(views.SetupArrestCutsceneAnimations,
                                            gameData->WinnerPlayerId().value_or(std::string()), arrested, won));
  arrest->Add(animations);
  steps->Add(arrest);
  auto photo = std::make_shared<Feedback::ParallelFeedback>();
  // The white stays on the screen when this tree ends. The steps of the post-match phase and the
  // one for this player's score disable the fade screen, so a new path out of the match's end has
  // to do the same.
  photo->Add(MakeFeedbackDispatchEvent(views.EnableFadeScreenDispatcher, kPhotoFlash, kPhotoFlashSeconds));
  photo->Add(std::make_shared<Feedback::FeedbackAudio>(kGameEndPhotoSound));
  steps->Add(photo);
  steps->Add(MakeFeedbackDispatchEvent(views.TakePhotoDispatcher));
  return steps;
}

// Adds its steps to the queue it is given. The conditions narrow from top to bottom: the count of
// games played stands for any outcome, the next group needs the last accuser to be the person on
// this device, and the final group needs that person to have won.
void GameView::_IncrementAchievements(bool won, const std::optional<std::string>& lastAccuserId,
                                      Feedback::SequentialFeedback& queue) const {
  const Data::GameData* gameData = _GameData();
  if (gameData == nullptr) return;
  M::Log(kLogChannel, "achievements - won: " + std::string(won ? "True" : "False") +
                          " lastAccuserId: " + lastAccuserId.value_or(std::string()));
  if (const auto& theme = gameData->ThemeId(); theme && !theme->empty()) {
    // The counter's name is put together from the prefix and the theme id: a theme X counts on
    // STAT_GAMES_PLAYED_X. Each theme thus needs a counter defined under exactly that name.
    queue.Add(std::make_shared<Feedback::FeedbackIncrementAchievementStatProgress>(kGamesPlayedStatPrefix + *theme, 1));
  } else {
    M::LogError(kLogChannel, "The match has no theme to count a game played of");
  }
  // The seat that made the last accusation stands for the player here. When another seat accused
  // last, this device's player gets nothing beyond the played game above.
  if (!lastAccuserId || !U::IsHumanFeedbackType(*m_GameContext, *lastAccuserId)) return;
  const auto accuser = gameData->GetPlayerById(*lastAccuserId);
  if (!accuser) return;
  using DataStore::EAchievement;
  const Host::ILocalProfile& profile = *m_GameContext->Services().Profile;
  // The mode is asked for with a default, so a profile without a stored mode counts as assisted
  // and does not earn this achievement.
  if (profile.AssistMode(kDefaultAssistMode) == kManualAssistMode) {
    queue.Add(std::make_shared<Feedback::FeedbackGainAchievement>(EAchievement::ACH_GAME_PLAYED_MANUAL_VIRISHEET));
  }
  const std::string tokenId = accuser->TokenId().value_or(std::string());
  M::Log(kLogChannel,
         "achievements - tokenId: " + tokenId + " length: " + std::to_string(CountParts(tokenId, '_')));
  if (UI::MenuSystem::ProfileMenu::HasAlternateVanityItemEquipped(profile)) {
    queue.Add(std::make_shared<Feedback::FeedbackGainAchievement>(EAchievement::ACH_GAME_PLAYED_ALTERNATIVE_COSMETIC));
  }
  if (!won) return;
  // Looks for the mark anywhere in the token's id, so the place of the other parts in the id does
  // not matter. A seat without a token has an empty id and does not match.
  if (tokenId.find(kCaseFileTokenMark) != std::string::npos) {
    queue.Add(std::make_shared<Feedback::FeedbackGainAchievement>(EAchievement::ACH_GAME_PLAYED_ALTERNATIVE_TOKEN));
  }
  if (gameData->GameType() == Data::EGameType::SinglePlayer && gameData->GameDifficulty() == kHardDifficulty) {
    queue.Add(std::make_shared<Feedback::FeedbackGainAchievement>(EAchievement::ACH_GAME_WON_HARD));
  }
  queue.Add(std::make_shared<Feedback::FeedbackIncrementAchievementStatProgress>(
      DataStore::EAchievementStat::STAT_GAMES_WON, 1));
}

// A seat enters the post-match phase. A person who lost a single-player
// match alone sees the score; the local-play main screen reveals the
// scores once, for the first seat to enter; otherwise nothing.
FeedbackPtr GameView::_OnEnterPostGameAnalysisPhase(Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return steps;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();
  const auto& winner = gameData->WinnerPlayerId();
  // A winner's id that is empty or made up of white space counts as no winner; for an empty text
  // the test is true at once. The parameter is an unsigned char because isspace is not defined for
  // negative values, which a plain char can hold.
  const bool noWinner = !winner || std::all_of(winner->begin(), winner->end(), [](unsigned char c) {
    return std::isspace(c) != 0;
  });
  const bool lostAlone = gameData->GameType() == Data::EGameType::SinglePlayer && noWinner;

  if (lostAlone && U::IsHumanFeedbackType(context, seat)) {
    // Searched with no halt, since the accusation may lie several turns back if the person watched
    // on after being out.
    const auto found = gameData->GameHistory().FindAction(*Logic::ActionTypeFilter::Of<Action::ActionAccuse>(),
                                                          ActionHistory::ESearchDirection::Backwards,
                                                          ActionHistory::FilterList{});
    const auto* latest = dynamic_cast<const Action::ActionAccuse*>(found.get());
    const bool correct = latest != nullptr && latest->Accusation() == gameData->Solution();
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, false));
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, false));
    AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Hide, true, true);
    steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kPostMatchFadeSeconds));
    steps->Add(MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerScoreDispatcher, seat, correct));
    return steps;
  }
  // The first seat to arrive raises the flag, and the handler gives later seats an empty sequence.
  // It is raised while the tree is built, so a second seat arriving before these steps have run is
  // already too late.
  if (U::IsLocalPlaySpectator(context) && !m_LocalPlayScoreRevealed) {
    m_LocalPlayScoreRevealed = true;
    steps->Add(MakeFeedbackDispatchEvent(views.ShowScoreSpectatorBackgroundDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kPostMatchFadeSeconds));
    steps->Add(MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowGameScoreView));
    steps->Add(Barrier(context, Network::ERemoteFeedbackEventSituation::EndCutsceneFinished, {}));
    return steps;
  }
  // A match this device only watches (every seat a computer's, none its
  // own): no seat of its will confirm a score, so the first seat to enter
  // the phase clears the photograph's flash and shows the scores.
  const LocalGameData* local = context.GetLocalGameData();
  // A device that follows a match without a seat of its own has no local player id. One with a
  // seat gets nothing here and waits for its own score, which comes with the notes for comparison.
  const bool ownSeat = local != nullptr && local->LocalPlayerId().has_value();
  if (!ownSeat && !U::IsLocalPlaySpectator(context) && !m_WatchedScoreRevealed) {
    m_WatchedScoreRevealed = true;
    steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kPostMatchFadeSeconds));
    steps->Add(MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowGameScoreView));
  }
  return steps;
}

// A seat's final notes arrived for the comparison: its score is updated;
// another seat's sheet joins the comparison, and this device's player sees
// their score and confirms it (at once in local play).
FeedbackPtr GameView::_OnViriSheetNotesReceivedAction(
    Action::PostGameAnalysis::ActionSetViriSheetDataForComparison* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  Logic::GameContext& context = *m_GameContext;
  const std::string& seat = action->PlayerId();
  const LocalGameData* local = context.GetLocalGameData();
  const bool mine = local != nullptr && local->LocalPlayerId() && *local->LocalPlayerId() == seat;

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(MakeFeedbackDispatchEvent(views.PlayerScoreUpdated, seat));
  // Another seat's sheet is added to the comparison and nothing else changes on this screen. An
  // unknown seat is logged, and its sheet is still created, with null in place of the assisted
  // notes.
  if (!mine) {
    const auto player = gameData->GetPlayerById(seat);
    if (!player) M::LogError(kLogChannel, "Notes for comparison from an unknown seat " + seat);
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetComparisonCreateNewViriSheet, action->ViriSheetNotes(),
                                         player ? player->AssistedViriSheetNotes() : nullptr));
    return steps;
  }
  // The sheet is locked before the score appears, so it cannot be opened over it while the player
  // is reading.
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, false));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, false));
  steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kPostMatchFadeSeconds));
  steps->Add(MakeFeedbackDispatchEvent(views.ExitReenactmentDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerScoreDispatcher, seat, true));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowConfirmReadyViewDispatcher, seat));
  // Sits between the showing and the hiding of the confirm view and holds the sequence until the
  // player has seen the score. In local play the step is left out, and the overlay and the hiding
  // follow directly.
  if (!_IsLocalPlay()) steps->Add(std::make_shared<Feedback::FeedbackWaitForPlayerToSeePlayerScore>(context));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetActivateOverlay));
  steps->Add(MakeFeedbackDispatchEvent(views.HideConfirmReadyViewDispatcher));
  return steps;
}

// A person on this device compares the sheets: the scores, the sheet shown
// and outlined in the seat's colour. Nothing elsewhere.
FeedbackPtr GameView::_OnCompareViriSheetNotesAction(
    Action::PostGameAnalysis::ActionSetPlayerState_CompareViriSheetNotes* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (action == nullptr || registry == nullptr || m_GameContext == nullptr) return steps;
  const std::string& seat = action->PlayerId();
  if (!U::IsHumanFeedbackType(*m_GameContext, seat)) return steps;
  auto& views = registry->ViewFeedbackDispatchers;
  using Feedback::MakeFeedbackDispatchEvent;
  // The scores come first, then the sheet, which the accusation made invisible and which has to be
  // switched on again before the outline in the seat's colour can be seen around it.
  steps->Add(MakeFeedbackDispatchEvent(views.ShowGameScoreView));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeVisibility, true));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetShowBackgroundStroke,
                                       U::GetPlayerColorForPlayerId(*m_GameContext, seat)));
  return steps;
}


}  // namespace Vesko::View

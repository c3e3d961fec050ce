/*
 * Turns the actions of a match into chains of feedback steps for the phone. Init sets up the views
 * and subscribes the handlers through one table; Cleanup walks the same table to take them off
 * again. A handler reads the game data while it builds its chain, and the steps in the chain play
 * afterwards. _Own and _IsLocal decide which seats get interactive steps, _Panel switches the
 * call-to-action panel and _Barrier makes a chain wait for a network message. Handlers return null
 * when something they need is missing and an empty chain when a seat has nothing to show.
 */
#include "views/match/companion/CompanionGameView.h"
#include "views/match/presenter/NoteChangeSteps.h"

#include <map>
#include <utility>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/GameController.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/ui/core/Canvas.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/Card.h"
#include "game/content/Status.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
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
#include "game/logic/LoadGameLogic.h"
#include "game/players/PlayerLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/EPlayerNetworkType.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/PassivePlayerFeedbackSettings.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/dice/FeedbackDiceSteps.h"
#include "presentation/steps/lobby/FeedbackLobbyMenuSteps.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessageToPlatform.h"
#include "presentation/steps/localplay/FeedbackWaitForConfirmation.h"
#include "presentation/steps/localplay/FeedbackWaitForNetworkMessage.h"
#include "presentation/steps/platform/FeedbackRichPresenceSteps.h"
#include "presentation/steps/platform/FeedbackSetGameRichPresence.h"
#include "presentation/steps/ui/FeedbackShowPostWrongAccusationPopup.h"
#include "views/board/IPlayerView.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/steps/board/FeedbackBoardPositionSteps.h"
#include "views/steps/scene/FeedbackBoardSceneSteps.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "views/steps/scene/FeedbackDiceSceneSteps.h"
#include "views/steps/scene/FeedbackMatchEntrySteps.h"
#include "views/steps/session/FeedbackQuickLoad.h"
#include "views/virisheet/ViriSheetLayout.h"
#include "views/virisheet/highlights/ViriSheetHighlights.h"

namespace Vesko::View {

namespace {

using M = QztLogger::M;
using Feedback::FeedbackPtr;
using Feedback::MakeFeedbackDispatchEvent;
using Situation = Network::ERemoteFeedbackEventSituation;
using Parallel = Feedback::ParallelFeedback;
using Sequence = Feedback::SequentialFeedback;

constexpr const char* kDiceShuffleSound = "SFX_DiceShuffle";
constexpr const char* kKeyQuestionSound = "SFX_KeyQuestion";
constexpr const char* kSuggestionTerm = "CompanionApp/Text/Suggestion";
constexpr const char* kNoOneHasCardCompanionTerm = "CompanionApp/Text/NoOneHasCard";
// Filled in with the name of the picked card, whereas the companion term above is shown without
// parameters when nobody answers a suggestion.
constexpr const char* kNoOneHasCardTerm = "GeneralInGame/Text/NoOneHasCard";
constexpr const char* kAllChoosingCardTerm = "GeneralInGame/Text/AllChoosingCard";
constexpr const char* kCorrectAccusationTerm = "GeneralInGame/Text/CorrectAccusation1";
constexpr const char* kIncorrectAccusationTerm = "GeneralInGame/Text/IncorrectAccusation1";
constexpr const char* kWaitingTerm = "GeneralInGame/Text/Waiting";
constexpr float kDiceResultSeconds = 1.0f;
constexpr float kMoveRowsHighlightSeconds = 0.55f;
constexpr float kMoveClearHighlightsSeconds = 0.35f;
constexpr float kTurnEndClearHighlightsSeconds = 0.25f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFollowUpAnswerSeconds = 2.0f;
constexpr Engine::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Without storage (tools, tests) the default stands.
float MusicLevel() {
  // The handler has to be checked before the settings are read, as they rest on it. Both paths
  // give 0 when no level was stored. The chains call this while they are built, so they carry the
  // level of that moment.
  if (!Qzt::Storage::PersistentStorage::Handler()) return 0.0f;
  return SettingsController::GetFloat(CompanionGameView::kMusicLevelKey, 0.0f);
}

std::vector<std::int64_t> CardIdsOf(Data::GameCardSet cards) { return cards.Unpack(); }

// The newest action of class T of the current turn (the backward search
// stops at the latest turn start); null when there is none.
template <class T>
const T* LastThisTurn(const Data::GameData& gameData) {
  // The result is a plain pointer into the history and keeps nothing alive, so use it while
  // building a chain and do not store it in a step. The cast gives null both for no match and for
  // an action of another class.
  const auto found = gameData.GameHistory().FindAction(*Logic::ActionTypeFilter::Of<T>());
  return dynamic_cast<const T*>(found.get());
}

// The seats of the play order, in play order; positions naming no seat are
// left out.
std::vector<std::string> PlayOrderSeats(const Data::GameData& gameData) {
  std::vector<std::string> seats;
  // Before a play order exists the list is empty, which SeatsAfter then treats as the seat having
  // no place.
  if (!gameData.PlayOrder()) return seats;
  for (const std::int32_t index : *gameData.PlayOrder()) {
    if (const auto seat = gameData.GetPlayerByIndex(index)) seats.push_back(seat->PlayerId());
  }
  return seats;
}

// The seats in seat order (empty slots left out).
std::vector<std::string> SeatOrder(const Data::GameData& gameData) {
  std::vector<std::string> seats;
  // Seat order differs from play order: this list follows the slots of the match and does not need
  // a play order, so it also works while the match is starting.
  for (const auto& seat : gameData.Players())
    if (seat) seats.push_back(seat->PlayerId());
  return seats;
}

// Every other seat once, in turn order, starting after the given one.
std::vector<std::string> SeatsAfter(const Data::GameData& gameData, const std::string& playerId) {
  // Walks the ring of seats once, beginning one past the given seat. With the order A, B, C, D and
  // the seat C, from is 2 and the indices (2+1)%4, (2+2)%4 and (2+3)%4 give D, A, B. The given
  // seat itself is left out. A seat that is not in the order gives an empty list and a logged
  // error.
  const std::vector<std::string> order = PlayOrderSeats(gameData);
  std::vector<std::string> after;
  // The size of the list serves as the "not found" mark, since no valid index can equal it.
  std::size_t from = order.size();
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == playerId) from = i;
  if (from == order.size()) {
    M::LogError(CompanionGameView::kLogChannel, "The seat " + playerId + " has no place in the play order");
    return after;
  }
  for (std::size_t i = 1; i < order.size(); ++i) after.push_back(order[(from + i) % order.size()]);
  return after;
}

// The viri card being played: the match's latest, or, once the flow has
// ended in the rules while its presentation is still being built, the card
// drawn this turn.
std::shared_ptr<const DataStore::ViriCard> LatestViriCard(const Data::GameData& gameData) {
  // The stored card comes first. The fallback matters because handlers run after the rules have
  // moved on: the match may have cleared its card while the history still holds the draw. The
  // result is null when neither has one, so callers have to test it.
  if (gameData.LatestViriCard()) return gameData.LatestViriCard();
  const auto* draw = LastThisTurn<Action::ActionDrawViriCard>(gameData);
  return draw ? draw->DrawnViriCard() : nullptr;
}

bool IsCategoryTarget(DataStore::EViriCardTarget target) {
  // Separates cards aimed at a kind of card from those aimed at players. Several handlers branch
  // on this, so a new category target has to be added here to be treated like the other three.
  return target == DataStore::EViriCardTarget::Suspect || target == DataStore::EViriCardTarget::Weapon ||
         target == DataStore::EViriCardTarget::Location;
}

}  // namespace

// [SECTION] The subscription table

template <class Visit>
void CompanionGameView::_ForEachSubscriptionRow(CompanionGameView* self, Events::EventDispatcherRegistry& registry,
                                                Events::Feedback::LocalActionFeedbackEventDispatchers* local,
                                                Visit&& visit) {
  // The single list of what the view listens to. Each row hands the visitor a name, a dispatcher
  // and a handler bound to self. Because subscribing, unsubscribing and listing the names share
  // it, a row added here takes part in all three. Binding does not call the handler, so self may
  // be null when a visitor just reads the names.
  auto& a = registry.ActionFeedbackDispatchers;
// The handler type is taken from the dispatcher of the row, so a method whose signature does not
// fit its dispatcher fails to compile instead of being bound wrongly.
#define VESKO_ROW(group, name, handler)                                                         \
  visit(#name, group.name,                                                                      \
        std::remove_reference_t<decltype(group.name)>::Handler::template Bind<&CompanionGameView::handler>(self))
  VESKO_ROW(a, ActionAccuseDispatcher, _OnAccuseAction);
  VESKO_ROW(a, ActionEndGameDispatcher, _OnEndGameAction);
  VESKO_ROW(a, ActionEndTurnDispatcher, _OnEndTurnAction);
  VESKO_ROW(a, ActionMoveDispatcher, _OnMoveAction);
  VESKO_ROW(a, ActionRollDiceDispatcher, _OnRollDiceAction);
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
  VESKO_ROW(a, ActionSetPlayerState_PickFollowUpQuestionDispatcher, _OnSetPlayerState_PickFollowUpQuestionAction);
  VESKO_ROW(a, ActionCardPickedToRevealForViriCardDispatcher, _OnCardPickedToRevealForViriCardAction);
  VESKO_ROW(a, ActionViriCardPickedSingleCardToBeRevealedDispatcher, _OnViriCardPickedSingleCardToBeRevealedAction);
  VESKO_ROW(a, ActionDrawViriCardDispatcher, _OnDrawViriCardAction);
  VESKO_ROW(a, ActionExitViriCardFlowDispatcher, _OnExitViriCardFlowAction);
  VESKO_ROW(a, ActionSetPlayerState_ViriCardPickCardDispatcher, _OnSetPlayerState_ViriCardPickCardAction);
  VESKO_ROW(a, ActionSetPlayerState_ViriCardPickPlayerDispatcher, _OnSetPlayerState_ViriCardPickPlayerAction);
  VESKO_ROW(a, ActionSetPlayerState_ViriCardRespondDispatcher, _OnSetPlayerState_ViriCardRespondAction);
  VESKO_ROW(a, ActionSetPlayerState_ViewViriCardsConsequencesDispatcher,
            _OnSetPlayerState_ViewViriCardsConsequencesAction);
  VESKO_ROW(a, ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher,
            _OnSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesAction);
  VESKO_ROW(a, ActionSetPlayerState_WaitForViriCardActionsDispatcher, _OnSetPlayerState_WaitForViriCardsAction);
  VESKO_ROW(a, ActionShowCardForViriCardDispatcher, _OnShowCardForViriCardAction);
  VESKO_ROW(a, ActionShowCardsForViriCardDispatcher, _OnShowCardsForViriCardAction);
  // The notes dispatchers live in the local data system and not in the registry. Without that
  // system these two rows are left out and the others still work.
  if (local != nullptr) {
    VESKO_ROW((*local), TakeNoteInViriSheetItemDispatcher, _OnTakeNotesAction);
    VESKO_ROW((*local), EraseNotesInViriSheetItemDispatcher, _OnEraseNotesAction);
  }
  VESKO_ROW(a, ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher,
            _OnSetPlayerState_DecideOnPostWrongAccusationFlowAction);
  VESKO_ROW(a, ActionViriSheetDataForComparisonReceived, _OnViriSheetNotesReceivedAction);
  VESKO_ROW(a, ActionSetPlayerState_EnterPostGameAnalysisPhase, _OnSetPlayerState_EnterPostGameAnalysis);
  // This row stands for the tutorials and has no dispatcher of its own. It passes the whole
  // registry with a null handler, and a visitor recognises it by the type of that second argument.
  visit("FTUEController", registry, nullptr);
  VESKO_ROW(a, PrimaryPlayerSelectedDispatcher, _OnPrimaryPlayerChanged);
#undef VESKO_ROW
}

std::vector<std::string> CompanionGameView::SubscriptionRowNames() {
  // The registry and the local dispatchers are temporaries that give the table something to refer
  // to. Nothing is subscribed to them, and the handlers bound to a null view are dropped without
  // being called.
  Events::EventDispatcherRegistry registry;
  Events::Feedback::LocalActionFeedbackEventDispatchers local;
  std::vector<std::string> names;
  _ForEachSubscriptionRow(nullptr, registry, &local, [&](const char* name, auto&, const auto&) { names.emplace_back(name); });
  return names;
}

// Adds or removes the rows on the registry remembered by Init, not on the one the context has now.
// That keeps removal aimed at the place where the handlers were added, even after the match has
// changed its registry. Without a remembered registry it does nothing.
void CompanionGameView::_Subscribe(bool subscribe) {
  Events::EventDispatcherRegistry* registry = m_SubscribedRegistry;
  if (registry == nullptr) return;
  Logic::GameContext* context = m_GameContext;
  _ForEachSubscriptionRow(this, *registry, m_SubscribedLocal, [&](const char*, auto& dispatcher, const auto& handler) {
    // The test has to be made at compile time: for the tutorial row the dispatcher is the registry
    // itself and the handler is a null pointer, so the Subscribe and Unsubscribe branches must not
    // be compiled for it.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(dispatcher)>, Events::EventDispatcherRegistry>) {
      // The tutorials join between the last two rows (once), and leave with Cleanup.
      if (subscribe && context != nullptr && !m_TutorialsJoined) {
        // The flag records that the tutorials were joined through this view, so a second Init does
        // not join them again and Cleanup leaves them once. When unsubscribing, this row does
        // nothing, as Cleanup handles the leaving itself.
        context->Services().FrontEnd->SubscribeFtueEvents(*context);
        m_TutorialsJoined = true;
      }
    } else if (subscribe) {
      // A row already subscribed stays as it is (a second Init).
      dispatcher.Subscribe(handler);
    } else {
      // The handler is bound afresh for this call, so removal depends on it comparing equal to the
      // one added earlier: the same method on the same object.
      dispatcher.Unsubscribe(handler);
    }
  });
}

// [SECTION] Scene references

void CompanionGameView::Start() {
  // A board view that was already assigned is kept. Otherwise the children are searched, inactive
  // ones included, because the board may be hidden at this point. The view stays null if there is
  // none, and the code that uses it directly checks for that.
  if (m_BoardView == nullptr) {
    if (auto* found = sceneObject()->GetComponentInChildren<CompanionBoardView>(true)) m_BoardView = found;
  }
}

IBoardView* CompanionGameView::GetBoardView() { return m_BoardView; }

void CompanionGameView::SetBoardViewCanvas(Engine::UI::Canvas* canvas) { m_CABoardViewCanvas = canvas; }

Engine::UI::Canvas* CompanionGameView::CABoardViewCanvas() const { return m_CABoardViewCanvas.get(); }

// [SECTION] Lifecycle

void CompanionGameView::Init() {
  // Prepares the views first and subscribes the handlers last, so that no action is presented by
  // views that are not set up. It may be called again: views already known are skipped and rows
  // already subscribed remain. Without a match it stops before it changes anything.
  M::Log(kLogChannel, "CompanionGameView init called");
  if (m_GameContext == nullptr) {
    M::LogError(kLogChannel, "CompanionGameView has no match to present: Init stops");
    return;
  }
  // The root view is initialised on its own before the search below gathers the in-game views.
  if (m_UIRootView) m_UIRootView->Init(*m_GameContext);
  // Every in-game view, inactive ones too; one found by an earlier Init
  // keeps its set-up.
  for (BaseView* view : Engine::FindObjectsOfType<BaseView>(true)) {
    bool known = false;
    // Compares against the views remembered so far. An entry whose view has been destroyed yields
    // null and matches nothing, so it does not hide a newly found view.
    for (const auto& ref : m_Views) known = known || ref.get() == view;
    if (known) continue;
    view->Init(*m_GameContext);
    m_Views.emplace_back(view);
  }
  // Set before the registry is checked. If Init stops below for want of a registry, Cleanup still
  // knows that there are views to clean up.
  m_Initialised = true;

  // The old registry has to be left while m_SubscribedRegistry and m_SubscribedLocal still point
  // to the old dispatchers. After the assignments below, the handlers on them could no longer be
  // reached.
  if (m_SubscribedRegistry != nullptr && m_SubscribedRegistry != m_GameContext->GetEventDispatcher()) _Subscribe(false);
  m_SubscribedRegistry = m_GameContext->GetEventDispatcher();
  LocalDataSystemLogic* notes = m_GameContext->GetLocalDataSystemLogic();
  // Null when the match has no notes system. The table then drops its two note rows, and Init goes
  // on after logging it.
  m_SubscribedLocal = notes ? &notes->EventDispatchersRegistry().LocalActionFeedbackEventDispatchers : nullptr;
  if (m_SubscribedRegistry == nullptr) {
    M::LogError(kLogChannel, "The match has no event registry: no action is presented");
    return;
  }
  if (m_SubscribedLocal == nullptr) M::LogError(kLogChannel, "The match has no notes system: notes are not shown");
  _Subscribe(true);
  M::Log(kLogChannel, "CompanionGameView init ended");
}

// Undoes Init in a fixed order: handlers off, tutorials left, views cleaned, dice controller
// cleaned. Taking the handlers off first means that no action reaches a view that is already
// cleaned up. A second call finds no registry and a cleared flag, and ends early.
void CompanionGameView::Cleanup() {
  M::Log(kLogChannel, "CompanionGameView cleanup called");
  _Subscribe(false);
  // Cleared after the removal above, which still needs both pointers, and before the early return,
  // so that neither outlives this call.
  m_SubscribedRegistry = nullptr;
  m_SubscribedLocal = nullptr;
  if (!m_Initialised) return;
  m_Initialised = false;
  // Leaves the tutorials only if this view joined them, and the flag is reset in any case, so that
  // a later Init can join again.
  if (m_GameContext != nullptr && m_TutorialsJoined) m_GameContext->Services().FrontEnd->UnSubscribeFtueEvents(*m_GameContext);
  m_TutorialsJoined = false;
  if (m_UIRootView) m_UIRootView->Cleanup();
  for (const Engine::Ref<BaseView>& view : m_Views) {
    // Views can be destroyed while the match runs. Their references then give null and are passed
    // over.
    if (BaseView* live = view.get()) live->Cleanup();
  }
  m_Views.clear();
  _CleanupDiceController();
}

void CompanionGameView::_CleanupDiceController() {
  // A missing controller is logged and otherwise harmless to the clean-up, since this is its last
  // step. The controller also needs the context, so without one nothing is called on it.
  if (m_DiceController == nullptr) {
    M::LogError(kDiceLogChannel, kNullDiceControllerMessage);
    return;
  }
  if (m_GameContext != nullptr) m_DiceController->Cleanup(*m_GameContext);
}

// [SECTION] Chains

FrontendController* CompanionGameView::_Frontend() const {
  // A front end set on this view wins over the one of the running application. The result is null
  // when neither exists, for example when there is no application object, so callers have to allow
  // for that.
  if (m_FrontendController != nullptr) return m_FrontendController;
  AppController* app = AppController::Instance();
  return app ? app->FrontendController() : nullptr;
}

// Gives a step in every case: without a front end, or when the front end supplies none, an empty
// sequence takes its place. The callers can therefore add the result to a chain without testing
// it.
FeedbackPtr CompanionGameView::_LoadingScreenStep(Logic::GameContext& gameContext, bool show) const {
  FrontendController* frontend = _Frontend();
  FeedbackPtr step = frontend ? frontend->ToggleLoadingScreenFeedback(gameContext, show) : nullptr;
  if (step == nullptr) {
    if (frontend == nullptr) M::Log(kLogChannel, "No front end to show the loading screen");
    step = std::make_shared<Sequence>();
  }
  return step;
}

// Lists the steps from the lobby into the match; their order matters. The loading screen comes up
// before anything is loaded or unloaded, the dice are loaded before their controller is set up,
// and the game view is initialised last, when cameras and dice are in place.
std::vector<FeedbackPtr> CompanionGameView::LobbyCloseSteps(Logic::GameContext& gameContext) {
  std::vector<FeedbackPtr> steps;
  steps.push_back(std::make_shared<Feedback::Lobby::FeedbackCloseLobby>(&gameContext));
  steps.push_back(std::make_shared<Feedback::FeedbackAudio>(kPressPlaySound, false, false));
  steps.push_back(_LoadingScreenStep(gameContext, true));
  // The music level is read now, while the list is built, and not when the fade begins. A change
  // of the setting in between does not reach this step.
  steps.push_back(std::make_shared<Feedback::FeedbackFadeOutChannel>(Feedback::EVolumeChannel::Music,
                                                                     kMusicFadeDuration, MusicLevel()));
  auto loads = std::make_shared<Parallel>();
  loads->Add(std::make_shared<Feedback::FeedbackLoadDice>(IDiceController::SCENE_NAME));
  steps.push_back(loads);
  steps.push_back(std::make_shared<Feedback::FeedbackUnloadFrontEndAssets>());
  steps.push_back(std::make_shared<Feedback::FeedbackSetupDiceController>(gameContext));
  steps.push_back(std::make_shared<Feedback::FeedbackSetupCompanionAppCameras>(_Frontend(), m_CABoardViewCanvas.get()));
  // The view registered with the context is the one to initialise; this object steps in when the
  // context has none.
  IGameView* presenter = gameContext.GetGameView() ? gameContext.GetGameView() : this;
  steps.push_back(std::make_shared<Feedback::FeedbackGameViewInit>(presenter));
  return steps;
}

std::shared_ptr<Feedback::IFeedback> CompanionGameView::OnLobbyCloseFeedback(Logic::GameContext& gameContext) {
  auto chain = std::make_shared<Sequence>();
  // The steps are moved out of the temporary list, which lives until the loop ends, so no
  // reference counts are changed on the way.
  for (FeedbackPtr& step : LobbyCloseSteps(gameContext)) chain->Add(std::move(step));
  return chain;
}

void CompanionGameView::AddBoardPhaseQuickLoadFeedback(Logic::GameContext& gameContext,
                                                       Feedback::FeedbackController& queue) {
  // Copies the skippable mark of each step into the choice of queue call. Of the three steps, the
  // loading screen and the dice go in as non-skippable and the quick load itself as skippable.
  for (QueuedStep& step : QuickLoadSteps(gameContext)) {
    if (step.skippable) {
      queue.Add(std::move(step.step));
    } else {
      queue.AddNonSkippable(std::move(step.step));
    }
  }
}

// The loading screen and the dice may not be skipped, because the quick load that follows counts
// on both having happened. Unlike the way in from the lobby, the controller, camera and view steps
// are not listed here separately.
std::vector<CompanionGameView::QueuedStep> CompanionGameView::QuickLoadSteps(Logic::GameContext& gameContext) {
  std::vector<QueuedStep> steps;
  steps.push_back({_LoadingScreenStep(gameContext, true), false});
  steps.push_back({std::make_shared<Feedback::FeedbackLoadDice>(IDiceController::SCENE_NAME), false});
  steps.push_back({std::make_shared<FeedbackQuickLoad>(gameContext, this, _Frontend(), m_CABoardViewCanvas.get()), true});
  return steps;
}

// [SECTION] Shared parts

Events::EventDispatcherRegistry* CompanionGameView::_Registry() const {
  // Gives null without a match. The handlers test this once at their start and then use the
  // dispatchers freely.
  return m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
}

const Data::GameData* CompanionGameView::_GameData() const {
  return m_GameContext ? m_GameContext->GetGameData() : nullptr;
}

// Has no value without a match, without local game data or before a local player is known. Callers
// that compare or look up a seat must treat this as "no seat", not as an empty id.
std::optional<std::string> CompanionGameView::LocalPlayerId() const {
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  return local ? local->LocalPlayerId() : std::nullopt;
}

// True when the seat of the local player exists and is out. Without game data, a local id or a
// matching seat the answer is false, so handlers that stop for an eliminated player carry on in
// these cases.
bool CompanionGameView::IsLocalPlayerOut() const {
  const Data::GameData* gameData = _GameData();
  const std::optional<std::string> local = LocalPlayerId();
  if (gameData == nullptr || !local) return false;
  const auto seat = gameData->GetPlayerById(*local);
  return seat && seat->Out();
}

// Tells whether the phone presents this seat as a person, which is what allows prompts and pickers
// for it. This is a different question from _IsLocal: a seat can be the local one by id and still
// not be presented as a person, and the accusation handler treats that case separately.
bool CompanionGameView::_Own(const std::string& playerId) const {
  return m_GameContext != nullptr && !playerId.empty() && U::IsHumanFeedbackType(*m_GameContext, playerId);
}

// A plain comparison of ids. With no local player known the answer is false for any seat, the
// empty id included.
bool CompanionGameView::_IsLocal(const std::string& playerId) const {
  const std::optional<std::string> local = LocalPlayerId();
  return local && *local == playerId;
}

// Uses the registry without a test, so a handler has to make sure that there is one before it
// calls this. True shows the call-to-action panel and false hides it. The change happens when the
// step plays, not when it is built.
FeedbackPtr CompanionGameView::_Panel(bool visible) const {
  return MakeFeedbackDispatchEvent(_Registry()->ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState,
                                   visible);
}

// Builds a step that holds a sequence until the message for the given situation arrives. It needs
// the context but no registry. Steps placed before it in a sequence play without waiting, so
// whatever should appear in time with the other screens belongs after it.
FeedbackPtr CompanionGameView::_Barrier(Situation situation) const {
  return std::make_shared<Feedback::FeedbackWaitForNetworkMessage>(*m_GameContext, situation,
                                                                   Data::EPlayerNetworkType::Spectator);
}

FeedbackPtr CompanionGameView::_SoftRumble() const { return std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft); }

// [SECTION] Viri-sheet mode

CompanionGameView::ViriSheetModeInputs CompanionGameView::CurrentViriSheetModeInputs() {
  // Reads the settings anew on each call, so a change made during the match counts from the next
  // chain that is built. Keeping the reading apart from the decision lets ResolveViriSheetMode
  // work on plain values.
  ViriSheetModeInputs inputs;
  inputs.overviewOnly = U::IsViriSheetOnlyHasOverviewMode();
  inputs.autoEdit = GameController::ViriSheetAutoEditEnabled();
  inputs.autoHide = GameController::ViriSheetAutoHideEnabled();
  return inputs;
}

// Decides which mode may really be asked for, or none. First the overview-only rule turns Hide and
// Edit into Overview, unless it is overridden. Then, if settings count, automatic changes must be
// allowed. With overviewOnly set, Hide without a settings check gives Overview, and with the
// override it stays Hide; with the check nothing is returned in either case.
std::optional<EViriSheetMode> CompanionGameView::ResolveViriSheetMode(EViriSheetMode newMode, bool checkAgainstSettings,
                                                                      bool overrideModeLimitation,
                                                                      const ViriSheetModeInputs& inputs) {
  if (inputs.overviewOnly && !overrideModeLimitation &&
      (newMode == EViriSheetMode::Hide || newMode == EViriSheetMode::Edit)) {
    newMode = EViriSheetMode::Overview;
  }
  if (checkAgainstSettings) {
    if (inputs.overviewOnly || !inputs.autoEdit) return std::nullopt;
    // Hiding needs both settings. With autoEdit on and autoHide off, Edit and Overview pass
    // through while Hide gives no change at all.
    if (newMode == EViriSheetMode::Hide && !inputs.autoHide) return std::nullopt;
  }
  return newMode;
}

// Adds a mode change to the given container, or nothing when the rules refuse it. The decision is
// made here, at building time, so a refused change leaves no empty step behind. Without a registry
// it also adds nothing.
void CompanionGameView::AddChangeViriSheetModeFeedback(Feedback::IFeedbackContainer& whereToPlaceFeedback,
                                                       EViriSheetMode newMode, bool checkAgainstSettings,
                                                       bool overrideModeLimitation) const {
  const std::optional<EViriSheetMode> mode =
      ResolveViriSheetMode(newMode, checkAgainstSettings, overrideModeLimitation, CurrentViriSheetModeInputs());
  Events::EventDispatcherRegistry* registry = _Registry();
  if (!mode || registry == nullptr) return;
  whereToPlaceFeedback.Add(
      MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher, *mode));
}

// [SECTION] Notes

std::shared_ptr<Sequence> CompanionGameView::ConstructTakeNotesOnViriSheetFeedback(
    const ViriSheetChanges::NoteChangeAction& cellChanges, bool automatic) const {
  // The flag separates notes the player writes, passed as false, from changes that come in a
  // batch, passed as true by the erase handler.
  return NoteChangeSteps::CellChain(_Registry(), cellChanges, automatic);
}

// Builds the note steps that concern one column, as seen by the local player. Without a local
// player there is nobody whose sheet could change, so the chain is empty. It does not return null,
// which lets callers add the result directly, even once for each seat in a loop.
std::shared_ptr<Sequence> CompanionGameView::ConstructTakeNotesOnViriSheetFeedback(
    const ViriSheetChanges& changesDone, const std::string& targetPlayer) const {
  const std::optional<std::string> local = LocalPlayerId();
  if (!local) return std::make_shared<Sequence>();
  return NoteChangeSteps::ForTarget(_Registry(), *local, changesDone, targetPlayer);
}

FeedbackPtr CompanionGameView::_OnTakeNotesAction(LocalActionTakeNoteInViriSheet* action) {
  if (action == nullptr) return nullptr;
  return ConstructTakeNotesOnViriSheetFeedback(action->ChangesDone(), false);
}

FeedbackPtr CompanionGameView::_OnEraseNotesAction(LocalActionEraseNotesInViriSheet* action) {
  if (action == nullptr) return nullptr;
  auto steps = std::make_shared<Sequence>();
  // One erase can touch several cells. Their chains are put in a sequence in the order in which
  // the action lists them.
  for (const auto& changes : action->ChangesDone()) steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, true));
  return steps;
}

FeedbackPtr CompanionGameView::_OnPrimaryPlayerChanged(Action::ActionLocalPlaySetPrimaryPlayer* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  // True just when the action selects a primary player and that player is the local one. Selecting
  // somebody else, or deselecting, tells the views false.
  const bool primary = action->NewLocalPlayPrimarySelected() && _IsLocal(action->PlayerId());
  return MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.LocalPlayPrimaryPlayerChangedDispatcher, primary);
}

// [SECTION] Start of the match and the turn

FeedbackPtr CompanionGameView::_OnStartGameAction(Action::ActionStartGame* action) {
  // Builds the opening of the match: the sheet is prepared behind a black screen, the loading
  // screen goes, the layout appears, the cards are dealt and the first notes are written. The
  // panel is shown and hidden around the waiting parts, so the places of the _Panel steps are tied
  // to the steps next to them.
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  Logic::GameContext& context = *m_GameContext;
  // The one seat this phone presents as a person.
  std::string own;
  // Takes the first seat in seat order that counts as the phone's own. If there is none, the error
  // is logged and the chain is still built, with an empty seat id for the sheet and the notes.
  for (const std::string& seat : SeatOrder(*gameData)) {
    if (_Own(seat)) {
      own = seat;
      break;
    }
  }
  if (own.empty()) M::LogError(kLogChannel, "The phone presents no seat of the match as its own");

  auto steps = std::make_shared<Sequence>();
  steps->Add(std::make_shared<Feedback::FeedbackSetGameRichPresence>(context));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetSetupDispatcher, own, false));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeVisibility, true));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, true));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, true));
  steps->Add(std::make_shared<Feedback::FeedbackUpdatePlayersBoardPositions>(context, m_BoardView));
  steps->Add(std::make_shared<Feedback::FeedbackSetChannelLevel>(Feedback::EVolumeChannel::Music, MusicLevel()));
  // Covers the screen in black with a duration of 0, at once, before the loading screen is taken
  // away. The fade that ends it comes after the set-up has begun, so the half-built layout is not
  // seen.
  steps->Add(MakeFeedbackDispatchEvent(views.EnableFadeScreenDispatcher, kOpaqueBlack, 0.0f));
  // A match that is being loaded leaves out the whole loading part below, both the wait for the
  // continue press and the hiding of the loading screen.
  if (dynamic_cast<const Logic::LoadGameLogic*>(context.GetGameLogic()) == nullptr) {
    auto loading = std::make_shared<Sequence>();
    const Data::EGameType type = gameData->GameType();
    // The three types played with other people do not wait for a press, which would hold this
    // phone back from the rest. Other types add the wait if the front end supplies one.
    const bool online = type == Data::EGameType::PlayWithFriends || type == Data::EGameType::Online ||
                        type == Data::EGameType::LocalPlay;
    if (!online) {
      if (FrontendController* frontend = _Frontend()) {
        if (FeedbackPtr wait = frontend->WaitForLoadingContinuePressedFeedback()) loading->Add(wait);
      }
    }
    loading->Add(_LoadingScreenStep(context, false));
    steps->Add(loading);
  }
  steps->Add(MakeFeedbackDispatchEvent(views.GameSetupStartDispatcher));
  steps->Add(_Panel(true));
  steps->Add(MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, kFadeInSeconds));
  steps->Add(MakeFeedbackDispatchEvent(views.SetupPlayerOrderViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowInGameLayoutDispatcher));
  // The chain halts here with the panel up until the shuffle message comes. The panel goes down
  // right after it, in time for the deal.
  steps->Add(_Barrier(Situation::ShuffleCard));
  steps->Add(_Panel(false));
  auto overview = std::make_shared<Parallel>();
  // Asks for Overview without looking at the settings, so the sheet is in view for the deal even
  // when automatic changes are switched off.
  AddChangeViriSheetModeFeedback(*overview, EViriSheetMode::Overview, false, true);
  steps->Add(overview);
  steps->Add(MakeFeedbackDispatchEvent(views.SuggestionCardsDealDispatcher));
  steps->Add(_Panel(true));
  steps->Add(MakeFeedbackDispatchEvent(views.GameSetupEndDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowSettingsView));
  steps->Add(ConstructTakeNotesOnViriSheetFeedback(action->Changes(), own));
  // Settings are not checked, but the overview-only limit holds: where it applies, Hide becomes
  // Overview and the sheet stays open; elsewhere the sheet is put away.
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Hide, false, false);
  // Runs after the first notes, so highlights left by writing them are gone before the first turn.
  // The duration of 0 clears them at once.
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, 0.0f));
  return steps;
}

FeedbackPtr CompanionGameView::_OnStartTurnAction(Action::ActionStartTurn* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto steps = std::make_shared<Sequence>();
  steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.SetPlayerAvatarFrameActiveDispatcher,
                                       action->PlayerId(), true));
  // On the phone of the player whose turn it is the panel is left alone here, as the roll prompt
  // of that player handles it next.
  if (!_IsLocal(action->PlayerId())) steps->Add(_Panel(true));
  return steps;
}

// Prompts the roll on the phone that owns the seat. The barrier comes first, so that the rumble
// and the prompt wait until the dice are to be shown. Other phones get a sequence that holds just
// an empty group.
FeedbackPtr CompanionGameView::_OnSetPlayerState_RollDiceAction(Action::ActionSetPlayerState_RollDice* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  auto prompt = std::make_shared<Parallel>();
  if (_Own(seat)) {
    steps->Add(_Barrier(Situation::ShowDice));
    steps->Add(_SoftRumble());
    steps->Add(_Panel(false));
    prompt->Add(std::make_shared<Feedback::FeedbackSetRichPresenceStatus>(m_GameContext->GetDataStorePtr(),
                                                                          DataStore::EStatus::RollingDice));
    prompt->Add(MakeFeedbackDispatchEvent(views.ShowRollDiceViewDispatcher, seat));
    prompt->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewVisibilityState, seat, true));
    // Checked against the settings, so a player who switched automatic sheet changes off keeps the
    // sheet as it is. The call may therefore add nothing to the group.
    AddChangeViriSheetModeFeedback(*prompt, EViriSheetMode::Overview, true, false);
  }
  steps->Add(prompt);
  return steps;
}

// Stops the shuffle sound on any phone, then plays the result on the phone of the roller: the
// prompt goes, the chain waits for the roll itself, and the numbers stay up for 1 second before
// the dice view closes.
FeedbackPtr CompanionGameView::_OnRollDiceAction(Action::ActionRollDice* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  auto steps = std::make_shared<Sequence>();
  steps->Add(std::make_shared<Feedback::FeedbackStopAudio>(std::vector<std::string>{kDiceShuffleSound}));
  if (_Own(action->PlayerId())) {
    steps->Add(_Panel(false));
    steps->Add(MakeFeedbackDispatchEvent(views.HideRollDicePromptDispatcher));
    // The result must not be sent before this wait is over, or the numbers would appear while the
    // dice are still to be thrown.
    steps->Add(std::make_shared<Feedback::FeedbackRollDiceViewWaitForRoll>(*m_GameContext));
    // The numbers are copied into a vector of their own, since the step plays later and should not
    // depend on the action still being there.
    std::vector<int> numbers(action->NumbersRolled().begin(), action->NumbersRolled().end());
    steps->Add(MakeFeedbackDispatchEvent(views.PresentDiceRollResultDispatcher, std::move(numbers)));
    steps->Add(std::make_shared<Feedback::FeedbackWait>(kDiceResultSeconds));
    steps->Add(MakeFeedbackDispatchEvent(views.HideRollDiceViewDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  }
  return steps;
}

// Shows the player where the token can go, as squares on the board and as room rows in the sheet.
// How the targets are found depends on the game mode, but both ways fill the same two lists.
// Without a board or a seat both stay empty and the steps are still built.
FeedbackPtr CompanionGameView::_OnSetPlayerState_MoveAction(Action::ActionSetPlayerState_Move* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Parallel>();
  if (!_Own(seat)) return steps;
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);

  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  const std::shared_ptr<GameBoard> board =
      store && gameData->BoardId() ? store->GetGameBoardById(*gameData->BoardId()) : nullptr;
  const auto player = gameData->GetPlayerById(seat);
  IPlayerView::ReachableSpaces squares;
  std::vector<const GameBoard::Location*> rooms;
  if (board && player) {
    // The variant mode moves from room to room, so the rooms come from the board, based on the
    // present room and the allowed number of spaces. All squares of such a room are entered with
    // distance 0, because no path is counted.
    if (gameData->GameMode() == Data::EGameMode::Variant) {
      for (const GameBoard::Location* room : board->GetAllowedLocationsToPick(
               board->GetBoardLocation(player->BoardPosition()), player->AllowedSpacesToMove())) {
        if (room == nullptr) continue;
        rooms.push_back(room);
        for (const Utils::Coord& square : room->Spaces) squares[square] = 0;
      }
    } else {
      // Otherwise the seat knows its reachable squares and their distances. The rooms are derived
      // from these squares, so a room is highlighted when the board assigns it to at least one of
      // them.
      squares = player->GetReachableSpaces();
      std::vector<Utils::Coord> list;
      for (const auto& [square, distance] : squares) list.push_back(square);
      for (const auto& [room, roomSquares] : board->GetLocationsForSpaces(list)) rooms.push_back(room);
    }
  }
  // This call takes effect while the chain is being built, not as one of its steps. Without a
  // board view or a token for the seat it is left out.
  if (IPlayerView* token = m_BoardView ? m_BoardView->GetPlayerView(seat) : nullptr)
    token->ShowPlayerPotentialMoves(squares);
  HighlightRowsArgs rows;
  // The rows are addressed by the ids the deck gives its cards, not by the card ids stored in the
  // rooms, hence the translation. Without a deck no row is named.
  if (const auto& deck = gameData->CardDeck()) {
    for (const GameBoard::Location* room : rooms)
      rows.CardsToHighlight.push_back(deck->GetGameCardIdForCardId(room->CardId).Value());
  }
  rows.Duration = kMoveRowsHighlightSeconds;
  rows.NewState = true;
  steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewVisibilityState, seat, true));
  steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewInteractabilityState, seat, true));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightRowsDispatcher, std::move(rows)));
  return steps;
}

// Takes the board away and clears the room highlights before the token is placed. The position
// step comes last, so the move is carried out with the pickers already closed. Unlike the prompt,
// this runs for any seat, which keeps the boards of the other phones up to date.
FeedbackPtr CompanionGameView::_OnMoveAction(Action::ActionMove* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewVisibilityState, seat, false));
  steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewInteractabilityState, seat, false));
  steps->Add(_Panel(true));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, kMoveClearHighlightsSeconds));
  steps->Add(std::make_shared<Feedback::FeedbackUpdatePlayerBoardPosition>(*m_GameContext, m_BoardView, seat));
  return steps;
}

// Opens the choice at the end of a turn. What may still be open from the turn is closed first,
// then the owner waits for the barrier and gets the options. Other phones do no more than hide the
// tutorial hint and clear the sheet's highlights.
FeedbackPtr CompanionGameView::_OnSetPlayerState_PickTurnEndOptionAction(
    Action::ActionSetPlayerState_PickTurnEndOption* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  const bool own = _Own(seat);
  auto steps = std::make_shared<Sequence>();
  auto hide = std::make_shared<Parallel>();
  hide->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::VIRISHEET));
  if (own) {
    hide->Add(MakeFeedbackDispatchEvent(views.HidePickPlayerView, seat));
    hide->Add(MakeFeedbackDispatchEvent(views.HideFollowUpCallToAction));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePickFollowUpQuestionView));
    hide->Add(MakeFeedbackDispatchEvent(views.EndPickAccusationViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  }
  steps->Add(hide);
  if (own) {
    // Placed after the hiding group, so old views disappear at once while the new options wait for
    // the message.
    steps->Add(_Barrier(Situation::PickEndTurnOption));
    steps->Add(_Panel(false));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnEndOptionsViewDispatcher, seat));
  }
  auto clear = std::make_shared<Parallel>();
  clear->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, kTurnEndClearHighlightsSeconds));
  steps->Add(clear);
  return steps;
}

// Asks the owner to confirm that they are ready. An eliminated local player gets null. A seat the
// phone does not own, or a match outside the board phase, gets an empty group instead.
FeedbackPtr CompanionGameView::_OnSetPlayerState_ConfirmReadyAction(Action::ActionSetPlayerState_ConfirmReady* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Parallel>();
  if (!_Own(seat) || gameData->CurrentPhase() != Data::EPhase::Board) return steps;
  steps->Add(_Panel(false));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowConfirmReadyViewDispatcher, seat));
  const bool suggested = LastThisTurn<Action::ActionSuggest>(*gameData) != nullptr;
  // After a suggestion this turn there is something to note down, so the sheet is asked for in
  // Edit; without one it stays in Overview. With automatic changes off neither is added.
  AddChangeViriSheetModeFeedback(*steps, suggested ? EViriSheetMode::Edit : EViriSheetMode::Overview, true, false);
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  return steps;
}

// Clears away what the seat was looking at once it is ready, and raises the panel. How much is
// cleared depends on what the player whose turn it is does next, read from that player's next
// state.
FeedbackPtr CompanionGameView::_OnSetPlayerState_ReadyAction(Action::ActionSetPlayerState_Ready* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || !_Own(action->PlayerId())) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  const auto turnSeat = gameData->GetCurrentPlayer();
  // Without a current player the next state counts as Idle, which takes the branch that also hides
  // the turn-end options.
  const Players::EPlayerState next = turnSeat ? turnSeat->NextState() : Players::EPlayerState::Idle;
  const bool followUpPending = next == Players::EPlayerState::PickFollowUpQuestion;

  auto ready = std::make_shared<Parallel>();
  ready->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::VIRISHEET));
  if (followUpPending || next == Players::EPlayerState::Idle)
    ready->Add(MakeFeedbackDispatchEvent(views.HideTurnEndOptionsViewDispatcher));
  ready->Add(MakeFeedbackDispatchEvent(views.HidePickReadyOrFollowUpView));
  ready->Add(MakeFeedbackDispatchEvent(views.HideConfirmReadyViewDispatcher));
  // True in the variant mode when a question was asked this turn, another one is coming, and the
  // ready seat is not the one whose turn it is. If one part fails, for example because the asker
  // itself became ready, the full clean-up is done.
  const bool keepRequest = gameData->GameMode() == Data::EGameMode::Variant &&
                           LastThisTurn<Action::ActionFollowUpQuestion>(*gameData) != nullptr && followUpPending &&
                           turnSeat && turnSeat->PlayerId() != seat;
  // A further question would bring the same request view back, so here it is hidden without being
  // reset and the follow-up views are left as they are. The other branch resets the request and
  // closes those views too.
  if (keepRequest) {
    ready->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
    ready->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestWithoutResettingDispatcher));
  } else {
    ready->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
    ready->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
    ready->Add(MakeFeedbackDispatchEvent(views.HideFollowUpCallToAction));
    ready->Add(MakeFeedbackDispatchEvent(views.HidePickFollowUpQuestionView));
  }
  ready->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  ready->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
  ready->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
  ready->Add(MakeFeedbackDispatchEvent(views.EndPickAccusationViewDispatcher));
  ready->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  auto steps = std::make_shared<Sequence>();
  // The panel comes up after the whole group, so it does not cover views that are still closing.
  steps->Add(ready);
  steps->Add(_Panel(true));
  return steps;
}

// Closes the turn on each phone that gets the action. It hides views without asking whether they
// are open, which means that a turn that ended early leaves nothing behind. The turn-end options
// are hidden on the phone of the seat whose turn ends, the one that could have them open.
FeedbackPtr CompanionGameView::_OnEndTurnAction(Action::ActionEndTurn* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto hide = std::make_shared<Parallel>();
  hide->Add(MakeFeedbackDispatchEvent(views.SetPlayerAvatarFrameActiveDispatcher, seat, false));
  hide->Add(MakeFeedbackDispatchEvent(views.EndPlayerTurnDispatcher, seat));
  hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideAvatarPlayerRepliesDispatcher));
  if (_IsLocal(seat)) hide->Add(MakeFeedbackDispatchEvent(views.HideTurnEndOptionsViewDispatcher));
  auto steps = std::make_shared<Sequence>();
  steps->Add(hide);
  steps->Add(_Panel(true));
  return steps;
}

// [SECTION] Suggestions, replies and follow-up questions

FeedbackPtr CompanionGameView::_OnSetPlayerState_PickSuggestionAction(
    Action::ActionSetPlayerState_PickSuggestion* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  if (!_Own(seat)) return steps;
  steps->Add(_Barrier(Situation::PickSuggestion));
  steps->Add(_Panel(false));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, seat, EInteractionType::Suggestion));
  steps->Add(MakeFeedbackDispatchEvent(views.StartPickSuggestionViewDispatcher, seat));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerViewAtPosition, U::GetLocalization(kSuggestionTerm),
                                       ETurnBannerPosition::Top));
  return steps;
}

// Presents a suggestion in two parts. The first closes the pickers and moves the summoned suspect;
// it plays in both game modes. The second shows how the other seats answered. It is left out when
// a seat still has to answer, because _OnSuggestionReplyAction then shows the outcome.
FeedbackPtr CompanionGameView::_OnSuggestAction(Action::ActionSuggest* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  Logic::GameContext& context = *m_GameContext;
  const std::string& suggester = action->PlayerId();
  const Data::GameCardSet suggestion = action->Suggestion();
  const bool variant = gameData->GameMode() == Data::EGameMode::Variant;

  auto steps = std::make_shared<Sequence>();
  auto hide = std::make_shared<Parallel>();
  hide->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.EndPickSuggestionViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  // Hints from several points of the suggestion may be open, depending on where the tutorial
  // stands, so the four steps are hidden without asking which one is showing.
  for (const EFTUEStep step : {EFTUEStep::SUGGESTION_START, EFTUEStep::SUGGESTION_SUGGEST_COMPANION_APP,
                               EFTUEStep::VARNELL_KEY_SUGGESTION_COMPANION_APP, EFTUEStep::VIRISHEET})
    hide->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, step));
  steps->Add(hide);
  steps->Add(_Panel(true));

  // The suspect the suggestion summoned into the room jumps there.
  const DataStore::VeskoDataStore* store = context.GetDataStore();
  const std::shared_ptr<GameBoard> board =
      store && gameData->BoardId() ? store->GetGameBoardById(*gameData->BoardId()) : nullptr;
  // No suspect id means that nobody was summoned. A suspect that is not played by a seat gives
  // null as well, and there is no token of a seat to move.
  const auto summoned = action->SuspectId().empty() ? nullptr : gameData->GetPlayerBySuspectId(action->SuspectId());
  const auto suggesterSeat = gameData->GetPlayerById(suggester);
  // The rules have already moved the suspect, so its previous position is compared with the
  // present one of the suggester. If both lie in the same room the suspect was there already and
  // no step is added; if the previous position was in another room, the jump is.
  if (summoned && board && suggesterSeat &&
      board->GetBoardLocation(summoned->PreviousBoardPosition()) != board->GetBoardLocation(suggesterSeat->BoardPosition())) {
    steps->Add(std::make_shared<Feedback::FeedbackUpdatePlayerBoardPosition>(context, m_BoardView, summoned->PlayerId()));
  }

  if (!variant) {
    // Outside the variant mode a seat that can answer shows up among the consequences of the
    // suggestion. Finding one ends the chain here with the panel still up. Going on would announce
    // that nobody has a card while somebody is choosing one.
    for (const auto& consequence : action->Consequences()) {
      const auto* reply = dynamic_cast<const Action::ActionSetPlayerState_PickSuggestionReply*>(consequence.get());
      if (reply != nullptr && !reply->PlayerId().empty()) return steps;
    }
  }
  steps->Add(_Barrier(Situation::ShowSuggestionResult));
  steps->Add(_Panel(false));

  auto replies = std::make_shared<Parallel>();
  // Goes through the others in turn order and shows for each whether the hand shares a card with
  // the suggestion. For a suggestion of cards 1, 2 and 3, a hand with 3 and 5 counts as holding
  // and a hand with 5 alone does not. A seat without data counts as an empty hand.
  for (const std::string& seat : SeatsAfter(*gameData, suggester)) {
    const auto passing = gameData->GetPlayerById(seat);
    const Data::GameCardSet hand = passing ? passing->CardHand() : Data::GameCardSet{};
    const bool holds = !hand.Intersection(suggestion).Empty();
    replies->Add(MakeFeedbackDispatchEvent(views.ShowPlayerAvatarReplyDispatcher, seat, holds));
    // In the variant mode a holding seat also gets its column highlighted for the suggested cards.
    // In every other case the reply is sent with an empty set, which stands for having nothing to
    // show.
    if (variant && holds) {
      HighlightColumnsArgs columns;
      columns.CardIds = CardIdsOf(suggestion);
      columns.PlayerColumnToHighlight = seat;
      columns.NewState = true;
      columns.HighlightTargetCell = true;
      replies->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightColumnsDispatcher, std::move(columns)));
      replies->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, suggester, seat,
                                             EInteractionType::Suggestion, hand));
    } else {
      replies->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, suggester, seat,
                                             EInteractionType::Suggestion, Data::GameCardSet{}));
    }
    // Writes the notes that the suggestion brings for this seat's column, in the same group as the
    // reply, so the sheet changes together with the avatar.
    replies->Add(ConstructTakeNotesOnViriSheetFeedback(action->Changes(), seat));
  }
  steps->Add(replies);

  auto request = std::make_shared<Parallel>();
  HighlightRowsArgs rows;
  rows.CardsToHighlight = CardIdsOf(suggestion);
  rows.NewState = true;
  request->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightRowsDispatcher, std::move(rows)));
  request->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, suggester, EInteractionType::Suggestion,
                                         suggestion));
  request->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  request->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, suggester,
                                         EInteractionType::Suggestion));
  // Outside the variant mode this point is reached when no seat was asked to answer, so the banner
  // can say that no one has a card. In the variant mode several seats may have shown something,
  // and the sheet hint appears in its place.
  if (variant) {
    request->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::VIRISHEET));
  } else {
    request->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerViewAtPosition,
                                           U::GetLocalization(kNoOneHasCardCompanionTerm), ETurnBannerPosition::Middle));
  }
  steps->Add(request);
  return steps;
}

// Lets the owner of the seat choose which card to show. The suggestion is looked up in the
// history, since the action names the seat that answers but the hand view also needs the suggested
// cards. Without a suggestion in this turn an error is logged and no prompt appears.
FeedbackPtr CompanionGameView::_OnSetPlayerState_PickSuggestionReplyAction(
    Action::ActionSetPlayerState_PickSuggestionReply* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  if (!_Own(seat)) return steps;
  const auto* suggest = LastThisTurn<Action::ActionSuggest>(*gameData);
  if (suggest == nullptr) {
    M::LogError(kLogChannel, "The seat " + seat + " is to answer, but this turn has no suggestion");
    return steps;
  }
  steps->Add(_Barrier(Situation::PickSuggestionReply));
  steps->Add(_SoftRumble());
  steps->Add(_Panel(false));
  // The view receives the address of the dispatcher through which the chosen card is reported. It
  // belongs to the registry, so the registry has to outlive the chain.
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerHandViewForReplyDispatcher, seat, suggest->Suggestion(),
                                       &registry->InputDispachers.SuggestionCardToRevealPickedDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::SHOWING_CARD));
  return steps;
}

// Shows the answer to a suggestion: first the seats that had to pass, then the one that showed a
// card. Notes come from two actions, this reply and the suggestion before it, which is why the
// suggestion is looked up again.
FeedbackPtr CompanionGameView::_OnSuggestionReplyAction(Action::ActionSuggestionReply* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& responder = action->PlayerId();
  const std::string& suggester = action->SuggestingPlayer();
  const bool responderOwn = _Own(responder);
  const bool suggesterOwn = _Own(suggester);
  const auto* suggest = LastThisTurn<Action::ActionSuggest>(*gameData);
  // A fixed empty set of changes stands in when the suggestion is not found, so the reply is still
  // shown with the notes of its own and a warning is logged.
  static const ViriSheetChanges kNoChanges;
  const ViriSheetChanges& suggestionChanges = suggest ? suggest->Changes() : kNoChanges;
  if (suggest == nullptr) M::LogWarning(kLogChannel, "A reply without a suggestion in this turn");

  auto steps = std::make_shared<Sequence>();
  // The phones wait here together, so the picked card is not given away by one screen running
  // ahead of the others.
  steps->Add(_Barrier(Situation::ShowSuggestionResult));
  steps->Add(_Panel(false));
  if (responderOwn) steps->Add(MakeFeedbackDispatchEvent(views.HidePlayerHandView));
  if (suggesterOwn) steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::VIRISHEET));

  // Builds the notes for one column: those of the reply first, then those of the suggestion. The
  // order is kept because the chains are in a sequence. The lambda refers to local variables and
  // is used just while this method runs.
  const auto chainsFor = [&](const std::string& seat) {
    auto chains = std::make_shared<Sequence>();
    chains->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesMade(), seat));
    chains->Add(ConstructTakeNotesOnViriSheetFeedback(suggestionChanges, seat));
    return chains;
  };
  auto passed = std::make_shared<Parallel>();
  // The seats between the suggester and the responder could not answer. With the order A, B, C, D,
  // suggester A and responder C, the loop sees B, shows it as passing and stops at C. D was not
  // asked and gets no reply here.
  for (const std::string& seat : SeatsAfter(*gameData, suggester)) {
    if (seat == responder) break;
    const auto passing = gameData->GetPlayerById(seat);
    M::Log(kReplyLogChannel, "Adding reply " + (passing && passing->SuspectId() ? *passing->SuspectId() : seat));
    passed->Add(MakeFeedbackDispatchEvent(views.ShowPlayerAvatarReplyDispatcher, seat, false));
    passed->Add(chainsFor(seat));
  }
  passed->Add(MakeFeedbackDispatchEvent(views.ShowPlayerAvatarReplyDispatcher, responder, true));
  steps->Add(passed);

  auto reply = std::make_shared<Parallel>();
  // The notes for the responder and the suggester follow each other in one sequence, which then
  // plays beside the highlights and replies of the group.
  auto notes = chainsFor(responder);
  notes->Add(chainsFor(suggester));
  reply->Add(notes);
  HighlightColumnsArgs columns;
  columns.PlayerColumnToHighlight = responder;
  columns.NewState = true;
  columns.HighlightTargetCell = true;
  // If the phone owns one of the two seats involved, the highlight covers the response itself; on
  // other phones it covers the whole suggestion. For a suggestion of 1, 2 and 3 answered with 2,
  // the first case marks 2 and the second marks 1, 2 and 3.
  columns.CardIds = CardIdsOf(responderOwn || suggesterOwn ? action->Response() : action->Suggestion());
  reply->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightColumnsDispatcher, std::move(columns)));
  HighlightRowsArgs rows;
  rows.CardsToHighlight = CardIdsOf(action->Suggestion());
  rows.NewState = true;
  reply->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightRowsDispatcher, std::move(rows)));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, responder, EInteractionType::Suggestion,
                                       action->Suggestion()));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, suggester,
                                       EInteractionType::Suggestion));
  reply->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, responder));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, suggester, responder,
                                       EInteractionType::Suggestion, action->Response()));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPlayerAvatarReplyDispatcher, responder, true));
  steps->Add(reply);
  return steps;
}

// Starts the choice of a key question. The owner gets the player picker, the turn-order strip and
// the option to be ready instead. Other phones just tidy up, and how much they hide depends on
// whether a question was already asked this turn.
FeedbackPtr CompanionGameView::_OnSetPlayerState_PickFollowUpQuestionAction(
    Action::ActionSetPlayerState_PickFollowUpQuestion* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  const bool own = _Own(seat);
  const bool earlier = LastThisTurn<Action::ActionFollowUpQuestion>(*gameData) != nullptr;
  auto steps = std::make_shared<Sequence>();
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
  if (own) {
    steps->Add(std::make_shared<Feedback::FeedbackSetRichPresenceStatus>(m_GameContext->GetDataStorePtr(),
                                                                         DataStore::EStatus::MakingKeyQuestion));
    steps->Add(_Panel(false));
  }
  auto hide = std::make_shared<Parallel>();
  if (own) {
    hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    hide->Add(MakeFeedbackDispatchEvent(views.HideAskFollowUpAgainView));
    hide->Add(MakeFeedbackDispatchEvent(views.HideConfirmReadyViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  } else if (!earlier) {
    hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
  }
  hide->Add(MakeFeedbackDispatchEvent(views.HideAvatarPlayerRepliesDispatcher));
  steps->Add(hide);
  if (own) {
    steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, seat,
                                         EInteractionType::FollowUpQuestion));
    // The same picker also serves viri cards. The dispatcher passed along decides where the chosen
    // seat is reported, so here it has to be the one for follow-up questions.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPickPlayerView, seat,
                                         &registry->InputDispachers.FollowUpQuestionPlayerPickedDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.BeginFollowUpFlow, true));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPickReadyOrFollowUpView, seat));
    steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::VARNELL_KEY_QUESTION_COMPANION_APP));
  }
  return steps;
}

// Presents a question and its answer: the old views close, coins change hands, the request and the
// reply appear, notes are written, and the asker may be offered another question. The asker's
// phone shows the transfer itself, while the others update the counters and then wait for the
// barrier.
FeedbackPtr CompanionGameView::_OnFollowUpQuestionAction(Action::ActionFollowUpQuestion* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& asker = action->PlayerId();
  const std::string& target = action->TargetPlayerId();
  const bool askerOwn = _Own(asker);
  const Data::GameCardSet question = action->QuestionMade();

  auto steps = std::make_shared<Sequence>();
  auto hide = std::make_shared<Parallel>();
  hide->Add(MakeFeedbackDispatchEvent(views.HideFollowUpCallToAction));
  if (askerOwn) {
    hide->Add(MakeFeedbackDispatchEvent(views.HidePickFollowUpQuestionView));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePickReadyOrFollowUpView));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePickPlayerView, asker));
  } else {
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestWithoutResettingDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    hide->Add(MakeFeedbackDispatchEvent(views.HideFollowUpCallToAction));
  }
  steps->Add(hide);
  steps->Add(std::make_shared<Feedback::FeedbackAudio>(kKeyQuestionSound, false, false));

  // Prepared once and placed differently in the two branches below, since on the asker's phone the
  // target's counter may change only after the coins have moved.
  auto targetCoins = std::make_shared<Parallel>();
  targetCoins->Add(MakeFeedbackDispatchEvent(views.ChangeFollowUpCoinCounter, target, action->TargetPlayerCoins()));
  if (askerOwn) {
    // The order follows the coins: the asker's counter changes, the transfer plays, then the
    // target's counter changes. The banner is up from before the first of these until after the
    // last.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTransferCoinsDispatcherBanner, asker, target));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeFollowUpCoinCounter, asker, action->QuestioningPlayerCoins()));
    steps->Add(MakeFeedbackDispatchEvent(views.TransferCoinsDispatcher, asker, target));
    steps->Add(targetCoins);
    steps->Add(MakeFeedbackDispatchEvent(views.HideTransferCoinsDispatcherBanner));
  } else {
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeFollowUpCoinCounter, asker, action->QuestioningPlayerCoins()));
    steps->Add(targetCoins);
    // The counters above are updated without waiting. The panel goes down and the strip slides in
    // when the question is to be shown.
    steps->Add(_Barrier(Situation::ShowFollowUpQuestion));
    steps->Add(_Panel(false));
    steps->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  }

  auto request = std::make_shared<Parallel>();
  request->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, asker,
                                         EInteractionType::FollowUpQuestion));
  request->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, target));
  request->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, asker,
                                         EInteractionType::FollowUpQuestion, question));
  steps->Add(request);

  const auto targetSeat = gameData->GetPlayerById(target);
  const bool holds = targetSeat && !targetSeat->CardHand().Intersection(question).Empty();
  // The answer carries the card when the target holds it and the phone owns the asker or the
  // target. In all other cases it is an empty set, so a bystander's phone cannot tell a held card
  // from a missing one by this reply.
  const Data::GameCardSet answer = (askerOwn || _Own(target)) && holds ? question : Data::GameCardSet{};
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, asker, target,
                                       EInteractionType::FollowUpQuestion, answer));
  // The same changes are applied twice, once for the column of the target and once for that of the
  // asker, as each call picks out the steps of one column.
  steps->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesDoneToViriSheet(), target));
  steps->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesDoneToViriSheet(), asker));
  HighlightCellArgs cell;
  // A question is about a single card, so the value of the set can serve as the id of that card.
  cell.CardId = question.Value();
  cell.NewState = true;
  cell.PlayerColumnToHighlight = target;
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightCellDispatcher, std::move(cell)));
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kFollowUpAnswerSeconds));
  const auto askerSeat = gameData->GetPlayerById(asker);
  // The offer needs a coin: with 1 or more the view opens after the 2-second wait, with 0 the
  // chain ends there. Phones that do not own the asker skip it.
  if (askerOwn && askerSeat && askerSeat->NumCoins() >= 1) steps->Add(MakeFeedbackDispatchEvent(views.ShowAskFollowUpView));
  return steps;
}

// [SECTION] Viri cards

FeedbackPtr CompanionGameView::_OnDrawViriCardAction(Action::ActionDrawViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr || IsLocalPlayerOut()) return nullptr;
  auto steps = std::make_shared<Parallel>();
  steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ChangeCompanionBoardViewVisibilityState,
                                       action->PlayerId(), false));
  steps->Add(_Barrier(Situation::DrawnViriCardPresentationFinished));
  return steps;
}

// Lets the seat choose a card for the viri card in play. The target and type of that card decide
// between the category picker and the player's own hand; a combination that fits neither just
// lowers the panel. A phone that does not own the seat closes its player picker.
FeedbackPtr CompanionGameView::_OnSetPlayerState_ViriCardPickCardAction(
    Action::ActionSetPlayerState_ViriCardPickCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  if (!_Own(seat)) {
    steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardPickPlayerView));
    return steps;
  }
  steps->Add(_Panel(false));
  const auto card = LatestViriCard(*gameData);
  // Without a card there is no target to choose by. The warning is logged and the chain ends after
  // lowering the panel.
  if (!card) {
    M::LogWarning(kLogChannel, "A card choice for a viri card, but no viri card was drawn");
    return steps;
  }
  using DataStore::EViriCardTarget;
  using DataStore::EViriCardType;
  // The category picker serves cards aimed at suspects, weapons or locations, whatever their type.
  // For a card aimed at one player it is used just for the single reveal.
  if (IsCategoryTarget(card->Target) || (card->Target == EViriCardTarget::Player && card->Type == EViriCardType::RevealSingle)) {
    auto pick = std::make_shared<Parallel>();
    AddChangeViriSheetModeFeedback(*pick, EViriSheetMode::Overview, true, false);
    pick->Add(MakeFeedbackDispatchEvent(views.ShowViriCardPickCardView, seat, card->Target));
    steps->Add(pick);
    steps->Add(_SoftRumble());
  } else if ((card->Target == EViriCardTarget::AllPlayers || card->Target == EViriCardTarget::AllPlayersToLeftPlayer) &&
             card->Type == EViriCardType::RevealSingle) {
    const std::optional<std::string> local = LocalPlayerId();
    const auto localSeat = local ? gameData->GetPlayerById(*local) : nullptr;
    std::string other;
    // The neighbour is named when each player shows a card to the next one. For a card aimed at
    // all players the second id stays empty, and it also stays empty if the local seat or its
    // neighbour is not found.
    if (card->Target == EViriCardTarget::AllPlayersToLeftPlayer && localSeat) {
      if (const auto next = U::GetNextPlayerIndex(*localSeat, *m_GameContext)) other = next->PlayerId();
    }
    auto pick = std::make_shared<Parallel>();
    pick->Add(MakeFeedbackDispatchEvent(views.ShowPlayerHandViewForViriCardDispatcher, local.value_or(std::string()),
                                        other, localSeat ? localSeat->CardHand() : Data::GameCardSet{},
                                        &registry->InputDispachers.ViriCardChosenDispatcher));
    const auto current = gameData->GetCurrentPlayer();
    // The player whose turn it is already has the phone in hand from drawing the card, so the
    // rumble is for the others, who have to choose as well.
    if (!current || !_IsLocal(current->PlayerId())) pick->Add(_SoftRumble());
    pick->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, U::GetLocalization(kAllChoosingCardTerm)));
    AddChangeViriSheetModeFeedback(*pick, EViriSheetMode::Overview, true, false);
    steps->Add(pick);
  }
  return steps;
}

// Lets the owner pick a player for the viri card. The picker is the one used for key questions,
// but with the dispatcher for viri cards, so the choice is reported to the card's flow. Other
// phones get null.
FeedbackPtr CompanionGameView::_OnSetPlayerState_ViriCardPickPlayerAction(
    Action::ActionSetPlayerState_ViriCardPickPlayer* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr || !_Own(action->PlayerId())) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  auto steps = std::make_shared<Sequence>();
  steps->Add(_Panel(false));
  auto pick = std::make_shared<Parallel>();
  pick->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderForViewCompanionAppPickPlayerDispatcher));
  pick->Add(MakeFeedbackDispatchEvent(views.ShowPickPlayerView, action->PlayerId(),
                                      &registry->InputDispachers.ViriCardPlayerChosenDispatcher));
  AddChangeViriSheetModeFeedback(*pick, EViriSheetMode::Overview, true, false);
  steps->Add(pick);
  return steps;
}

// Asks the seat to reveal something. On the phone that owns it the hand view opens with either the
// one card asked for or the whole hand. Other phones close the picker they may have used to choose
// this player and raise the panel.
FeedbackPtr CompanionGameView::_OnSetPlayerState_ViriCardRespondAction(
    Action::ActionSetPlayerState_ViriCardRespond* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  if (!_Own(seat)) {
    auto others = std::make_shared<Parallel>();
    others->Add(MakeFeedbackDispatchEvent(views.HidePickPlayerView, LocalPlayerId().value_or(std::string())));
    others->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderForViewCompanionAppPickPlayerDispatcher));
    others->Add(_Panel(true));
    steps->Add(others);
    return steps;
  }
  const auto card = LatestViriCard(*gameData);
  const auto responder = gameData->GetPlayerById(seat);
  using DataStore::EViriCardType;
  // Decides whether the card to reveal is already fixed. That holds for each RevealChoice card,
  // and for RevealSingle when it aims at a category. A RevealSingle card aimed at a player leaves
  // the choice to the responder, so the whole hand is offered, as it is when no card is known.
  const bool single = card && (card->Type == EViriCardType::RevealChoice ||
                               (card->Type == EViriCardType::RevealSingle && IsCategoryTarget(card->Target)));
  const Data::GameCardSet cards = single ? Data::GameCardSet(action->CardToReveal())
                                         : (responder ? responder->CardHand() : Data::GameCardSet{});
  steps->Add(_Panel(false));
  auto respond = std::make_shared<Parallel>();
  respond->Add(MakeFeedbackDispatchEvent(views.ShowPlayerHandViewForViriCardDispatcher, seat, std::string(), cards,
                                         &registry->InputDispachers.ViriCardChosenDispatcher));
  AddChangeViriSheetModeFeedback(*respond, EViriSheetMode::Overview, true, false);
  respond->Add(_SoftRumble());
  respond->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  steps->Add(respond);
  return steps;
}

FeedbackPtr CompanionGameView::_OnCardPickedToRevealForViriCardAction(Action::ActionCardPickedToRevealForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto steps = std::make_shared<Sequence>();
  // Closes both places where a card could have been picked, the hand and the category picker,
  // since this handler does not ask which of them was used.
  if (_Own(action->PlayerId())) {
    steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HidePlayerHandView));
    steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HideViriCardPickCardView));
  }
  return steps;
}

// Follows up a picked card that may belong to nobody. If a seat holds it, the chain stops after
// closing the pickers, as _OnShowCardForViriCardAction presents the reveal. If no seat holds it, a
// banner says so and names the card.
FeedbackPtr CompanionGameView::_OnViriCardPickedSingleCardToBeRevealedAction(
    Action::ActionViriCardPickedSingleCardToBeRevealed* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const auto card = LatestViriCard(*gameData);
  // With a card aimed at players the picked card comes from a hand, so the question of ownership
  // does not arise. When no card is known the check below is made all the same.
  if (card && !IsCategoryTarget(card->Target)) return MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView);
  auto steps = std::make_shared<Sequence>();
  if (_Own(action->PlayerId())) {
    steps->Add(MakeFeedbackDispatchEvent(views.HidePlayerHandView));
    steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardPickCardView));
  }
  const Data::GameCardId picked(action->PickedCard());
  // Every seat is looked at, the local one included, and empty slots are passed over. The first
  // holder found ends the chain.
  for (const auto& seat : gameData->Players()) {
    if (seat && seat->CardHand().Contains(picked)) return steps;
  }
  std::string name;
  const auto& deck = gameData->CardDeck();
  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  // A card the deck does not hold (bad input) is named by nothing.
  if (deck && store && deck->CardSet().Contains(picked)) {
    if (const auto content = deck->GetCardByGameCardId(*store, picked)) name = U::GetLocalization(content->LocKey);
  } else {
    M::LogWarning(kLogChannel, "The picked card " + std::to_string(action->PickedCard()) + " is no card of the deck");
  }
  steps->Add(_Panel(false));
  auto banner = std::make_shared<Parallel>();
  banner->Add(MakeFeedbackDispatchEvent(views.ShowNoOwnershipBanner, U::GetLocalizationWithParams(kNoOneHasCardTerm, {name})));
  steps->Add(banner);
  return steps;
}

// Presents one card shown through a viri card. An empty target means that everyone sees it and an
// empty holder that it lies in the envelope. Where the card goes to one other player, the phone of
// the holder still writes its notes, and phones of neither side get null.
FeedbackPtr CompanionGameView::_OnShowCardForViriCardAction(Action::ActionShowCardForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& holder = action->HolderId();
  const std::string& target = action->TargetPlayer();
  const ViriSheetChanges& changes = action->Changes();
  if (!target.empty() && !_IsLocal(target)) {
    if (_IsLocal(holder)) return ConstructTakeNotesOnViriSheetFeedback(changes, target);
    return nullptr;
  }
  const Data::GameCardSet shown(action->CardId());
  auto steps = std::make_shared<Sequence>();
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  steps->Add(_Panel(false));
  // A card from the envelope has no player who replies, so the notes go to the envelope's column
  // and the reply and highlight steps are left out.
  if (holder.empty()) {
    steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, kEnvelopeColumn));
    return steps;
  }
  if (_Own(holder)) {
    steps->Add(MakeFeedbackDispatchEvent(views.HidePlayerHandView));
    steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardPickCardView));
  }
  const auto card = LatestViriCard(*gameData);
  using DataStore::EViriCardTarget;
  auto reply = std::make_shared<Parallel>();
  // The request is shown again where several seats are involved: for cards passed to the neighbour
  // whatever their type, and for RevealChoice cards not aimed at one player. For a RevealSingle
  // card aimed at a category just the reply is shown.
  if (card && (card->Target == EViriCardTarget::AllPlayersToLeftPlayer ||
               (card->Target != EViriCardTarget::Player && card->Type == DataStore::EViriCardType::RevealChoice))) {
    const auto current = gameData->GetCurrentPlayer();
    reply->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher,
                                         current ? current->PlayerId() : std::string(), EInteractionType::ViriCard));
    reply->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, action->PlayerId(),
                                         EInteractionType::ViriCard, shown));
  }
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, holder));
  reply->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, LocalPlayerId().value_or(std::string()),
                                       holder, EInteractionType::ViriCard, shown));
  steps->Add(reply);
  const Data::GameCardId cardId(action->CardId());
  // With no target everybody has seen the card, so the notes are built for each seat in turn, and
  // the highlight is added for the seats the phone owns. With a target, which is the local player
  // at this point, one highlight and one set of notes are enough.
  if (target.empty()) {
    for (const std::string& seat : SeatOrder(*gameData)) {
      if (_Own(seat)) steps->Add(ViriSheetHighlights::CreateHighlightRowAndColumnFeedback(*m_GameContext, cardId, holder));
      steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, seat));
    }
  } else {
    steps->Add(ViriSheetHighlights::CreateHighlightRowAndColumnFeedback(*m_GameContext, cardId, holder));
    steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, target));
  }
  // The holder's column is written last in both cases, after the columns of those who saw the
  // card.
  steps->Add(ConstructTakeNotesOnViriSheetFeedback(changes, holder));
  return steps;
}

// Shows the cards that all seats reveal, one seat after another. Each seat gets a group with its
// highlights, notes and reply, then a wait, then the hiding of the reply, so that two replies are
// not on the screen together.
FeedbackPtr CompanionGameView::_OnShowCardsForViriCardAction(Action::ActionShowCardsForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || IsLocalPlayerOut()) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::optional<std::string> local = LocalPlayerId();
  auto steps = std::make_shared<Sequence>();
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  steps->Add(_Panel(false));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerOrderViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.SlideInPlayerOrderViewDispatcher));
  std::map<std::string, std::int64_t> cards;
  // Turned into a map so that the loop can follow the play order and not the order of the action.
  // If a seat were listed twice, its last card would count.
  for (const auto& [seat, card] : action->CardsToReveal()) cards[seat] = card;
  // After the local player, once round the play order: its own card last.
  std::vector<std::string> order = local ? SeatsAfter(*gameData, *local) : PlayOrderSeats(*gameData);
  // With the order A, B, C and the local player B, the seats after B are C and A, and adding B
  // gives C, A, B. An empty list stays empty. Without a local player the plain play order is used.
  if (local && !order.empty()) order.push_back(*local);
  const float answerSeconds = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<
                                  Feedback::Settings::PassivePlayerFeedbackSettings>()
                                  ->TimeAnswerOnScreen;
  for (const std::string& seat : order) {
    const auto it = cards.find(seat);
    if (it == cards.end()) {
      M::LogWarning(kLogChannel, "The revealed cards name no card of the seat " + seat + ": it is skipped");
      continue;
    }
    const Data::GameCardSet card(it->second);
    auto reveal = std::make_shared<Parallel>();
    HighlightRowsArgs rows;
    rows.CardsToHighlight = CardIdsOf(card);
    rows.NewState = true;
    reveal->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightRowsDispatcher, std::move(rows)));
    HighlightCellArgs cell;
    cell.PlayerColumnToHighlight = seat;
    cell.CardId = it->second;
    cell.NewState = true;
    cell.Contour = false;
    reveal->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightCellDispatcher, std::move(cell)));
    // The local player's card was seen by others, so its changes are applied to the column of
    // every seat. A card from another seat changes just the column of that seat, from a different
    // set of changes.
    if (_IsLocal(seat)) {
      for (const std::string& any : SeatOrder(*gameData))
        reveal->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesForLocalCard(), any));
    } else {
      reveal->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesForOtherReveal(), seat));
    }
    reveal->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, seat));
    reveal->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, local.value_or(std::string()), seat,
                                          EInteractionType::ViriCard, card));
    steps->Add(reveal);
    steps->Add(std::make_shared<Feedback::FeedbackWait>(answerSeconds));
    auto hide = std::make_shared<Parallel>();
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    hide->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    steps->Add(hide);
  }
  return steps;
}

// Gives the owner time to look at what the card revealed and to take notes. The sheet is asked for
// in Edit, and the view to continue comes up beside it. Phones that do not own the seat get null.
FeedbackPtr CompanionGameView::_OnSetPlayerState_ViewViriCardsConsequencesAction(
    Action::ActionSetPlayerState_ViewViriCardsConsequences* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr || !_Own(action->PlayerId())) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  const auto card = LatestViriCard(*gameData);
  const bool playerTarget = card && !IsCategoryTarget(card->Target);
  const auto* shown = LastThisTurn<Action::ActionShowCardForViriCard>(*gameData);
  // The banner goes when the card was aimed at players or when the shown card had a holder. For a
  // category card found in the envelope it stays. The warning below is for the remaining case, a
  // category card or an unknown one with no shown card this turn.
  if (playerTarget || (shown != nullptr && !shown->HolderId().empty())) {
    steps->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  } else if (shown == nullptr) {
    // Unexpected: a category card's consequences come after its shown card.
    M::LogWarning(kLogChannel, "The consequences of a viri card follow no shown card this turn: the banner stays");
  }
  steps->Add(_Panel(false));
  auto view = std::make_shared<Parallel>();
  AddChangeViriSheetModeFeedback(*view, EViriSheetMode::Edit, true, false);
  view->Add(MakeFeedbackDispatchEvent(views.ShowViriCardReadyToContinueView, seat));
  steps->Add(view);
  return steps;
}

// Clears the whole viri card display once the player has finished looking, and raises the panel
// last. The views are hidden one after another without asking which of them the card had used, so
// it fits every type of card.
FeedbackPtr CompanionGameView::_OnSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesAction(
    Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr || !_Own(action->PlayerId())) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  auto steps = std::make_shared<Sequence>();
  steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardDrawn));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetClearAllHighlights, true, kTurnEndClearHighlightsSeconds));
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
  steps->Add(MakeFeedbackDispatchEvent(views.HideViriCardReadyToContinueView));
  steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
  steps->Add(MakeFeedbackDispatchEvent(views.HideCardsChosenForViriCards));
  steps->Add(MakeFeedbackDispatchEvent(views.SlideOutPlayerOrderViewDispatcher));
  steps->Add(_Panel(true));
  return steps;
}

// The player has chosen and now waits for the rest, so the picker and the banner close before the
// panel comes up.
FeedbackPtr CompanionGameView::_OnSetPlayerState_WaitForViriCardsAction(
    Action::ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr || !_Own(action->PlayerId())) return nullptr;
  auto steps = std::make_shared<Sequence>();
  steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HideViriCardPickCardView));
  steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HideTurnStatusBannerView));
  steps->Add(_Panel(true));
  return steps;
}

FeedbackPtr CompanionGameView::_OnExitViriCardFlowAction(Action::ActionExitViriCardFlow* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto steps = std::make_shared<Parallel>();
  // A chosen location may be displayed for any seat, so each one is cleared, not just the one
  // whose turn it is.
  for (const std::string& seat : SeatOrder(*gameData))
    steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HideViriCardChosenLocation, seat));
  steps->Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.HideTurnStatusBannerView));
  return steps;
}

// [SECTION] Accusations and the end of the match

FeedbackPtr CompanionGameView::_OnSetPlayerState_PickAccusationAction(
    Action::ActionSetPlayerState_PickAccusation* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  if (!_Own(seat)) return steps;
  steps->Add(MakeFeedbackDispatchEvent(views.HideTurnEndOptionsViewDispatcher));
  auto pick = std::make_shared<Parallel>();
  pick->Add(MakeFeedbackDispatchEvent(views.StartPickAccusationViewDispatcher, seat));
  AddChangeViriSheetModeFeedback(*pick, EViriSheetMode::Overview, true, false);
  steps->Add(pick);
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::ACCUSATION_START_COMPANION_APP));
  return steps;
}

// Presents an accusation, in different ways for the accuser's phone and the others. The accuser
// sees the envelope and the outcome; a wrong accusation that does not end the match goes on to
// mark the seat as out. Other phones put the sheet away if the match is over, or else wait for the
// result.
FeedbackPtr CompanionGameView::_OnAccuseAction(Action::ActionAccuse* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& accuser = action->PlayerId();
  const Data::GameCardSet accusation = action->Accusation();
  // The accusation has to equal the solution as a whole set. With the solution 1, 2, 3 an
  // accusation of 1, 2, 4 is wrong, although two cards agree.
  const bool correct = gameData->Solution() == accusation;
  const bool ended = action->GameEnded();
  auto steps = std::make_shared<Sequence>();

  // Closes the sheet and locks opening and zooming. The mode change skips the settings and
  // overrides the overview-only limit, so ResolveViriSheetMode returns Hide in every case. Whoever
  // wants the sheet usable afterwards has to switch both abilities on again.
  const auto putAway = [&](Parallel& into) {
    AddChangeViriSheetModeFeedback(into, EViriSheetMode::Hide, false, true);
    into.Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, false));
    into.Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, false));
  };
  if (!_IsLocal(accuser)) {
    if (correct || ended) {
      auto away = std::make_shared<Parallel>();
      putAway(*away);
      steps->Add(away);
    } else {
      // The match goes on without the accuser, so the phone waits for the result to be shown
      // before it announces the replacement of that seat.
      steps->Add(_Barrier(Situation::ShowAccusationResult));
      steps->Add(MakeFeedbackDispatchEvent(views.AIReplacementEventDispatcher, accuser));
    }
    return steps;
  }

  const bool own = _Own(accuser);
  steps->Add(MakeFeedbackDispatchEvent(views.FTUEHideDispatcher, EFTUEStep::ACCUSATION_START_COMPANION_APP));
  auto away = std::make_shared<Parallel>();
  if (own) away->Add(MakeFeedbackDispatchEvent(views.EndPickAccusationViewDispatcher));
  putAway(*away);
  steps->Add(away);
  steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, accuser, EInteractionType::Accusation));
  steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, accuser, EInteractionType::Accusation,
                                       accusation));
  // The envelope gets both sets, so it can compare them itself. It comes after the request, which
  // shows the accusation, and before the outcome banner, which would otherwise give the result
  // away.
  steps->Add(MakeFeedbackDispatchEvent(views.ShowSolutionEnvelopeDispatcher, gameData->Solution(), accusation));
  if (own) {
    auto banner = std::make_shared<Parallel>();
    banner->Add(MakeFeedbackDispatchEvent(views.ShowAccusationOutcomeBannerView, correct,
                                          U::GetLocalization(correct ? kCorrectAccusationTerm : kIncorrectAccusationTerm)));
    steps->Add(banner);
  }
  // A correct accusation ends the chain with the envelope and banner still up; _OnEndGameAction
  // hides them later. The seat is marked as out in the wrong case alone.
  if (correct) return steps;
  steps->Add(MakeFeedbackDispatchEvent(views.SetPlayerOutEventDispatcher, accuser));
  if (ended) return steps;
  // Announces the same situation that the other phones wait for in the branch above. It is sent
  // after the envelope and the banner, so the others do not move on before the accuser has seen
  // the result.
  steps->Add(std::make_shared<Feedback::FeedbackSendNetworkMessageToPlatform>(*m_GameContext,
                                                                              Situation::ShowAccusationResult));
  auto waiting = std::make_shared<Parallel>();
  // Concerns a local seat that is not presented as a person. No decision is asked of it, so the
  // sheet can be opened and zoomed again and a waiting banner appears. For an owned seat this
  // group stays empty.
  if (!own) {
    auto abilities = std::make_shared<Parallel>();
    abilities->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, true));
    abilities->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, true));
    waiting->Add(abilities);
    waiting->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, U::GetLocalization(kWaitingTerm)));
  }
  steps->Add(waiting);
  return steps;
}

// Lets the player who accused wrongly look at the envelope until they confirm, then closes it and
// asks how to go on. The order matters: the popup comes after the confirmation and after the
// accusation views are gone. Phones of other players get an empty sequence.
FeedbackPtr CompanionGameView::_OnSetPlayerState_DecideOnPostWrongAccusationFlowAction(
    Action::ActionSetPlayerState_DecideOnPostWrongAccusationFlow* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  if (!_IsLocal(seat)) return steps;
  steps->Add(MakeFeedbackDispatchEvent(views.ShowConfirmReadyViewDispatcher, seat));
  steps->Add(std::make_shared<Feedback::FeedbackWaitForConfirmation>(*m_GameContext));
  auto hide = std::make_shared<Parallel>();
  hide->Add(MakeFeedbackDispatchEvent(views.HideSolutionEnvelopeDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideAccusationOutcomeBannerView));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  steps->Add(hide);
  steps->Add(std::make_shared<Feedback::FeedbackShowPostWrongAccusationPopup>(*m_GameContext));
  return steps;
}

// Returns to the front end's camera and clears the views of the last turn, those an accusation
// leaves open among them. The camera step comes first and uses the front end found by _Frontend,
// which can be null.
FeedbackPtr CompanionGameView::_OnEndGameAction(Action::ActionEndGame* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  if (action == nullptr || registry == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  auto steps = std::make_shared<Sequence>();
  steps->Add(std::make_shared<Feedback::FeedbackCleanupDiceCameraToFrontEndCamera>(_Frontend()));
  auto hide = std::make_shared<Parallel>();
  hide->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
  hide->Add(MakeFeedbackDispatchEvent(views.HideSolutionEnvelopeDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideAccusationOutcomeBannerView));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
  hide->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  steps->Add(hide);
  steps->Add(_Panel(true));
  return steps;
}

FeedbackPtr CompanionGameView::_OnSetPlayerState_EnterPostGameAnalysis(
    Action::PostGameAnalysis::ActionSetPlayerState_EnterPostGameAnalysisPhase* action) {
  // Checks the context and not the registry, because the one step that may be added, the barrier,
  // needs just the context. The local player waits for the end of the closing scene; for other
  // seats the chain is empty.
  if (action == nullptr || m_GameContext == nullptr) return nullptr;
  auto steps = std::make_shared<Sequence>();
  if (_IsLocal(action->PlayerId())) steps->Add(_Barrier(Situation::EndCutsceneFinished));
  return steps;
}

// Opens the score on the local player's phone when the analysis begins. The sheet is locked and,
// if allowed, hidden, and the panel is lowered so that the score is visible.
FeedbackPtr CompanionGameView::_OnViriSheetNotesReceivedAction(
    Action::PostGameAnalysis::ActionSetViriSheetDataForComparison* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (action == nullptr || registry == nullptr || gameData == nullptr) return nullptr;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  auto steps = std::make_shared<Sequence>();
  if (!_IsLocal(seat)) return steps;
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeOpenCloseAbilityState, false));
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeZoomInOutAbilityState, false));
  // Here the settings count as well, so the override alone does not force the change: Hide is
  // added when the sheet is not overview-only and both autoEdit and autoHide are on.
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Hide, true, true);
  steps->Add(_Panel(false));
  const auto* accuse = LastThisTurn<Action::ActionAccuse>(*gameData);
  // Takes the accusation of the latest turn. If that turn had none, for example because the match
  // ended in another way, the score is shown as not correct.
  const bool correct = accuse != nullptr && accuse->Accusation() == gameData->Solution();
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerScoreCompanionAppDispatcher, seat, correct));
  return steps;
}

}  // namespace Vesko::View

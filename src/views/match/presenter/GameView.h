#pragma once
// The presenter of a match on the main screen (the device with the 3D
// board): the component on the root of the "Views/Ingame/GameView"
// template that the game controller makes for each match. It never changes
// game state. Init subscribes one handler to each action-presentation
// dispatcher of the match (the table in GameView.cpp, 42 rows, in order),
// lets the tutorials join the match, sets up the in-game UI root and the
// board's camera rig (whose main camera the board casts its taps through),
// and initialises every in-game view of the loaded scenes and each room's
// reenactment; Cleanup undoes it all in the same order, the rig last before
// the dice, and the next match may Init again.
//
// Besides the handlers it builds the chains that bring the board in (the
// lobby close and the quick load of a restored match), the one rule that
// turns a wanted viri-sheet mode into a step, and the steps that show note
// changes on the viri sheet.
//
// The game start, the turn frame (start, ready, confirm-ready, turn-end
// choice, end), the dice roll and the move, the suggestion with its
// passing seats and its reply, the accusation with its outcome, the end
// of the match (arrest, photograph, achievements) and the post-match
// phase, and the notes this device's player writes and erases are
// presented here. The handlers of the follow-up and viri-card
// presentations are subscribed and answer no step until their own
// presentations fill them in.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "game/host/IGameView.h"
#include "game/state/ViriSheetChanges.h"
#include "views/base/BaseView.h"
#include "views/base/UIRootView.h"
#include "views/board/IBoardScenePresenter.h"
#include "views/match/presenter/IngameActionMaps.h"

namespace Engine {
class Asset;
}
namespace Vesko {
class ActionHistory;
class FrontendController;
}  // namespace Vesko
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class Board;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}
namespace Vesko::Feedback {
class IFeedbackContainer;
class SequentialFeedback;
}  // namespace Vesko::Feedback

namespace Vesko::View {

class BoardView;
class PhotographerController;
class ReenactmentView;

class GameView : public Engine::Cloneable<GameView>, public IGameView, public IBoardScenePresenter {
public:
  static constexpr const char* kLogChannel = "GameView";
  static constexpr const char* kDiceLogChannel = "FeedbackDiceController";
  static constexpr const char* kInitAgainMessage =
      "Calling Init again is not allowed. Make sure this is called only once!";
  static constexpr const char* kNullDiceControllerMessage = "Null DiceController reference.";
  static constexpr const char* kSpriteSheetPath = "Spritesheets/ViriSheetTextIcons";
  static constexpr const char* kSpriteSheetCollection = "ui_spritesheets";
  static constexpr const char* kSpriteSheetContextTag = "global";
  static constexpr const char* kPressPlaySound = "SFX_PressPlay";
  static constexpr const char* kMusicLevelKey = "settings_music";
  static constexpr float kMusicFadeDuration = 1.0f;
  static constexpr int kSubscriptionRowCount = 42;
  // The board rig's cameras a turn start switches.
  static constexpr const char* kFoyerCamera = "Foyer";
  static constexpr const char* kRollDiceCamera = "RollDice";
  // A remote seat's roll that came without its recorded throw.
  static constexpr const char* kNullReplayDataMessage = "Found null DiceRollReplayData";

  // What the viri-sheet mode rule reads from the device and the settings.
  struct ViriSheetModeInputs {
    // Local play, and this presenter is the main screen (which shows no sheet).
    bool localPlayMainScreen = false;
    // The screen offers only the overview (4:3-like aspect).
    bool overviewOnly = false;
    // The platform lets the sheet hide itself (phone and handheld menus).
    bool autoHideToggeable = false;
    bool autoHide = true;
    bool autoEdit = false;
  };

  GameView() = default;

  // [SECTION] Scene references (set by the template or the board scene's work)
  void SetUIRootView(UIRootView* uiRootView);
  // The camera debug label's object, hidden by Init.
  void SetVCamDebugLabel(Engine::SceneObject* label);
  // The 3D board; null (the default) while there is none.
  void SetBoardView(BoardView* boardView) { m_BoardView = boardView; }
  void SetCameraOvermind(CameraOverMind* cameraOverMind) { m_CameraOverMind = cameraOverMind; }
  // The arrest photographer the lobby-close chain initialises (null: none).
  void SetPhotographerController(PhotographerController* controller) { m_PhotographerController = controller; }
  // The front end whose loading screen and cameras the chains use; null
  // (the default): the application's.
  void SetFrontendController(FrontendController* frontendController) { m_FrontendController = frontendController; }

  Engine::SceneObject* ReenactmentLocatorsParent() const { return m_ReenactmentLocatorsParent.get(); }
  Engine::SceneObject* CameraParent() const { return m_CameraParent.get(); }
  Engine::SceneObject* RoomHighlightsParent() const { return m_RoomHighlightsParent.get(); }
  const std::shared_ptr<DataStore::Board>& BoardData() const { return m_BoardData; }

  // [SECTION] IBoardScenePresenter
  // Hands the board view its objects (the locators' transforms, the
  // highlights and the grid), keeps the board record and the scene's
  // roots; the camera rig is the camera parent's CameraOverMind component
  // (none: the rig is unchanged).
  void SetBoardObjects(std::shared_ptr<DataStore::Board> boardData, Engine::SceneObject* reenactmentParentLocator,
                       Engine::SceneObject* tokenParentLocator, Engine::SceneObject* labelParentLocator,
                       Engine::SceneObject* secPassageParentLocator, Engine::SceneObject* cameraParentLocator,
                       Engine::SceneObject* roomHighlightsParent, Engine::SceneObject* gridOverlay) override;

  // [SECTION] IGameView
  void SetContext(Logic::GameContext& gameContext) override { m_GameContext = &gameContext; }
  Logic::GameContext* GameContext() const { return m_GameContext; }
  Host::EAppType GetAppType() const override { return Host::EAppType::MainBinary; }
  // The lobby-close chain: LobbyCloseSteps in sequence.
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext& gameContext) override;
  // Queues QuickLoadSteps, the skippable one with Add, the others with
  // AddNonSkippable (they play in full in skip mode too).
  void AddBoardPhaseQuickLoadFeedback(Logic::GameContext& gameContext, Feedback::FeedbackController& queue) override;

  // The closed lobby turned into the running board: close the lobby, the
  // press-play sound, the loading screen, the music faded out, board and
  // dice scenes loaded together, the photographer, the board's objects
  // handed over, the dice set up and their camera put on the board's, this
  // presenter's Init, and the front end handing over to the board.
  std::vector<Feedback::FeedbackPtr> LobbyCloseSteps(Logic::GameContext& gameContext);
  struct QueuedStep {
    Feedback::FeedbackPtr step;
    bool skippable = false;
  };
  // The music switched off, the loading screen, board, dice, board objects
  // and photographer, then the quick-load step itself (the only skippable
  // one) and, where the sheet cannot hide itself, the sheet's overview.
  std::vector<QueuedStep> QuickLoadSteps(Logic::GameContext& gameContext);
  void Init() override;
  void Cleanup() override;
  IDiceController* GetDiceController() override { return m_DiceController; }
  void SetDiceController(IDiceController* diceController) override { m_DiceController = diceController; }
  CameraOverMind* GetCameraOverMind() override { return m_CameraOverMind; }
  IBoardView* GetBoardView() override;
  // The roll-dice view's invalid-roll steps; null without a roll-dice view.
  std::shared_ptr<Feedback::IFeedback> ShowInvalidDiceRoll(const std::string& playerId) override;

  UIRootView* GetUIRootView() const { return m_UIRootView.get(); }
  bool IsInitialised() const { return m_Init; }
  bool LocalPlayScoreRevealed() const { return m_LocalPlayScoreRevealed; }
  void SetLocalPlayScoreRevealed(bool revealed) { m_LocalPlayScoreRevealed = revealed; }
  // Held only to keep the viri sheet's text icons loaded.
  const std::shared_ptr<Engine::Asset>& ViriSheetSpriteAsset() const { return m_ViriSheetSpriteAsset; }

  // [SECTION] Views
  // The first view Init found that is a T and passes the predicate (none:
  // any T); null when there is none.
  template <class T>
  T* GetView(const std::function<bool(T*)>& predicate = {}) const;
  const std::vector<Engine::Ref<BaseView>>& Views() const { return m_Views; }
  // The room's reenactment, null for a room without one.
  ReenactmentView* GetReenactmentView(const std::string& roomName) const;
  std::size_t ReenactmentViewCount() const { return m_BoardReenactmentViews.size(); }

  // [SECTION] Viri-sheet mode
  // Appends at most one step asking the viri sheet for the mode (see
  // ResolveViriSheetMode), read from this device.
  void AddChangeViriSheetModeFeedback(Feedback::IFeedbackContainer& whereToPlaceFeedback, EViriSheetMode newMode,
                                      bool checkAgainstSettings, bool overrideModeLimitation) const;
  // The mode to ask for, or none when nothing is asked.
  static std::optional<EViriSheetMode> ResolveViriSheetMode(EViriSheetMode newMode, bool checkAgainstSettings,
                                                            bool overrideModeLimitation,
                                                            const ViriSheetModeInputs& inputs);
  ViriSheetModeInputs CurrentViriSheetModeInputs() const;
  // The menus are the phone's or the handheld's.
  static bool IsAutoHideToggeable();

  // [SECTION] Notes
  // One note dispatch per change of the record, in order.
  std::shared_ptr<Feedback::SequentialFeedback> ConstructTakeNotesOnViriSheetFeedback(
      const ViriSheetChanges::NoteChangeAction& cellChanges, bool automatic) const;
  // The local player's automatic notes on that column; empty on the
  // local-play main screen.
  std::shared_ptr<Feedback::SequentialFeedback> ConstructTakeNotesOnViriSheetFeedback(
      const ViriSheetChanges& changesDone, const std::string& targetPlayer) const;

  // The seat moved from one room to another through a secret passage.
  static bool UsedSecretPassage(const Logic::GameContext& gameContext, const std::string& playerId);

  // The one seat this device presents as a person (none on the local-play
  // main screen); with none or several an error is logged and the first
  // (or none) is taken.
  std::optional<std::string> FindHumanPresentedSeat() const;

  // The root actions whose direct consequences hold a turn start, counted
  // in history order up to 2 (1: the match's first turn is starting).
  static int CountTurnStarts(const ActionHistory& history);

  // The dispatcher names of the subscription table, in subscription order.
  static std::vector<std::string> SubscriptionRowNames();

protected:
  void Start() override;

private:
  // The table: visit(name, dispatcher, handler) for every row, in order.
  // Rows of the notes system are left out without its dispatchers.
  template <class Visit>
  static void _ForEachSubscriptionRow(GameView* self, Events::EventDispatcherRegistry& registry,
                               Events::Feedback::LocalActionFeedbackEventDispatchers* local, Visit&& visit);
  void _LoadSpriteSheets();
  bool _IsLocalPlay() const;
  // The match's; null without a match.
  Events::EventDispatcherRegistry* _Registry() const;
  const Data::GameData* _GameData() const;
  FrontendController* _Frontend() const;
  Feedback::FeedbackPtr _LoadingScreenStep(Logic::GameContext& gameContext) const;
  void _CleanupDice();

  // [SECTION] Handlers, one per row of the table
  Feedback::FeedbackPtr _OnAccuseAction(Action::ActionAccuse* action);
  Feedback::FeedbackPtr _OnEndGameAction(Action::ActionEndGame* action);
  Feedback::FeedbackPtr _OnEndTurnAction(Action::ActionEndTurn* action);
  Feedback::FeedbackPtr _OnMoveAction(Action::ActionMove* action);
  Feedback::FeedbackPtr _OnRollDiceAction(Action::ActionRollDice* action);
  Feedback::FeedbackPtr _OnSetPlayerViriSheetInputModeAction(Action::ActionSetLobbyPlayerViriSheetAssistantMode* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ConfirmReadyAction(Action::ActionSetPlayerState_ConfirmReady* action);
  Feedback::FeedbackPtr _OnSetPlayerState_MoveAction(Action::ActionSetPlayerState_Move* action);
  Feedback::FeedbackPtr _OnSetPlayerState_PickAccusationAction(Action::ActionSetPlayerState_PickAccusation* action);
  Feedback::FeedbackPtr _OnSetPlayerState_PickSuggestionAction(Action::ActionSetPlayerState_PickSuggestion* action);
  Feedback::FeedbackPtr _OnSetPlayerState_PickSuggestionReplyAction(
      Action::ActionSetPlayerState_PickSuggestionReply* action);
  Feedback::FeedbackPtr _OnSetPlayerState_PickTurnEndOptionAction(Action::ActionSetPlayerState_PickTurnEndOption* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ReadyAction(Action::ActionSetPlayerState_Ready* action);
  Feedback::FeedbackPtr _OnSetPlayerState_RollDiceAction(Action::ActionSetPlayerState_RollDice* action);
  Feedback::FeedbackPtr _OnStartGameAction(Action::ActionStartGame* action);
  Feedback::FeedbackPtr _OnStartTurnAction(Action::ActionStartTurn* action);
  Feedback::FeedbackPtr _OnSuggestAction(Action::ActionSuggest* action);
  Feedback::FeedbackPtr _OnSuggestionReplyAction(Action::ActionSuggestionReply* action);
  Feedback::FeedbackPtr _OnFollowUpQuestionAction(Action::ActionFollowUpQuestion* action);
  Feedback::FeedbackPtr _OnPickFollowUpQuestionPlayerAction(Action::ActionPickFollowUpQuestionPlayer* action);
  Feedback::FeedbackPtr _OnSetPlayerState_PickFollowUpQuestionAction(
      Action::ActionSetPlayerState_PickFollowUpQuestion* action);
  Feedback::FeedbackPtr _OnCardPickedToRevealForViriCardAction(Action::ActionCardPickedToRevealForViriCard* action);
  Feedback::FeedbackPtr _OnViriCardPickedSingleCardToBeRevealedAction(
      Action::ActionViriCardPickedSingleCardToBeRevealed* action);
  Feedback::FeedbackPtr _OnDrawViriCardAction(Action::ActionDrawViriCard* action);
  Feedback::FeedbackPtr _OnExitViriCardFlowAction(Action::ActionExitViriCardFlow* action);
  Feedback::FeedbackPtr _OnMovePlayersToLocationPickedForViriCardAction(
      Action::ActionMovePlayersToLocationPickedForViriCard* action);
  Feedback::FeedbackPtr _OnPickLocationToMoveForViriCardAction(Action::ActionPickLocationToMoveForViriCard* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ViriCardPickCardAction(Action::ActionSetPlayerState_ViriCardPickCard* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ViriCardPickLocationAction(
      Action::ActionSetPlayerState_ViriCardPickLocation* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ViriCardPickPlayerAction(
      Action::ActionSetPlayerState_ViriCardPickPlayer* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ViriCardRespondAction(Action::ActionSetPlayerState_ViriCardRespond* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ViewViriCardsConsequencesAction(
      Action::ActionSetPlayerState_ViewViriCardsConsequences* action);
  Feedback::FeedbackPtr _OnSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesAction(
      Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences* action);
  Feedback::FeedbackPtr _OnSetPlayerState_WaitForViriCardsAction(
      Action::ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard* action);
  Feedback::FeedbackPtr _OnShowCardForViriCardAction(Action::ActionShowCardForViriCard* action);
  Feedback::FeedbackPtr _OnShowCardsForViriCardAction(Action::ActionShowCardsForViriCard* action);
  Feedback::FeedbackPtr _OnTakeNotesAction(LocalActionTakeNoteInViriSheet* action);
  Feedback::FeedbackPtr _OnEraseNotesAction(LocalActionEraseNotesInViriSheet* action);
  Feedback::FeedbackPtr _OnSetPlayerState_DecideOnPostWrongAccusationFlowAction(
      Action::ActionSetPlayerState_DecideOnPostWrongAccusationFlow* action);
  Feedback::FeedbackPtr _OnEnterPostGameAnalysisPhase(Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase* action);
  Feedback::FeedbackPtr _OnViriSheetNotesReceivedAction(
      Action::PostGameAnalysis::ActionSetViriSheetDataForComparison* action);
  Feedback::FeedbackPtr _OnCompareViriSheetNotesAction(
      Action::PostGameAnalysis::ActionSetPlayerState_CompareViriSheetNotes* action);

  // [SECTION] Accusations and the end of the match
  // The foyer's moment before an accusation, appended to steps.
  void _ConstructPreAccusationFeedback(Feedback::SequentialFeedback& steps, const std::string& accuser,
                                       bool human) const;
  // The end of the match's achievement and statistic steps, appended to
  // queue: the theme's games-played statistic always, the rest only for a
  // last accuser who is a person on this device.
  void _IncrementAchievements(bool won, const std::optional<std::string>& lastAccuserId,
                              Feedback::SequentialFeedback& queue) const;

  Engine::Ref<UIRootView> m_UIRootView;
  Engine::Ref<Engine::SceneObject> m_VCamDebugLabel;
  BoardView* m_BoardView = nullptr;
  Logic::GameContext* m_GameContext = nullptr;
  std::vector<Engine::Ref<BaseView>> m_Views;
  std::map<std::string, ReenactmentView*> m_BoardReenactmentViews;
  bool m_Init = false;
  Engine::Ref<Engine::SceneObject> m_ReenactmentLocatorsParent;
  Engine::Ref<Engine::SceneObject> m_CameraParent;
  Engine::Ref<Engine::SceneObject> m_RoomHighlightsParent;
  std::shared_ptr<DataStore::Board> m_BoardData;
  CameraOverMind* m_CameraOverMind = nullptr;
  IDiceController* m_DiceController = nullptr;
  PhotographerController* m_PhotographerController = nullptr;
  FrontendController* m_FrontendController = nullptr;
  std::shared_ptr<Engine::Asset> m_ViriSheetSpriteAsset;
  bool m_LocalPlayScoreRevealed = false;
  // A match watched with no seat of this device's: its scores were shown.
  bool m_WatchedScoreRevealed = false;
  // What Init subscribed to, so that Cleanup leaves the same rows.
  Events::EventDispatcherRegistry* m_SubscribedRegistry = nullptr;
  Events::Feedback::LocalActionFeedbackEventDispatchers* m_SubscribedLocal = nullptr;
  // The notes input the camera rig was given at Init, to leave at Cleanup.
  Events::LocalEventDispatchers* m_RigLocalEvents = nullptr;
  // The in-game action maps of this device's person's steps.
  IngameActionMaps m_ActionMaps;
};

template <class T>
T* GameView::GetView(const std::function<bool(T*)>& predicate) const {
  for (const Engine::Ref<BaseView>& ref : m_Views) {
    T* view = dynamic_cast<T*>(ref.get());
    if (view != nullptr && (!predicate || predicate(view))) return view;
  }
  return nullptr;
}

}  // namespace Vesko::View

#pragma once
// The presenter of a local-play match on a phone: the component on the
// root of the "Views/Ingame/CompanionGameView" template that the game
// controller makes for each match of the companion program. It never
// changes game state. The main screen shows the board and everybody's
// public moments; the phone shows what belongs to its own player: the
// prompts (each after a barrier wait for the main screen's same moment),
// the hand, the private viri sheet with its automatic notes, the 2D board
// for the move, and short summaries of the others' requests and replies.
//
// Init subscribes one handler per row of the table in CompanionGameView.cpp
// (37 rows, the tutorials joining before the last), initialises the UI root
// and every in-game view it finds; Cleanup leaves the same rows and cleans
// up the tutorials, the UI root, the views and the dice. A second Init
// subscribes nothing twice and initialises only views it has not seen.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "game/host/IGameView.h"
#include "game/state/ERemoteFeedbackEventSituation.h"
#include "game/state/ViriSheetChanges.h"
#include "views/base/BaseView.h"
#include "views/base/UIRootView.h"
#include "views/board/IBoardView.h"

namespace Engine::UI {
class Canvas;
}
namespace Vesko {
class FrontendController;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Feedback {
class IFeedbackContainer;
class SequentialFeedback;
}  // namespace Vesko::Feedback

namespace Vesko::View {

class CompanionBoardView;

class CompanionGameView : public Engine::Cloneable<CompanionGameView>, public IGameView {
public:
  static constexpr const char* kLogChannel = "CompanionGameView";
  static constexpr const char* kDiceLogChannel = "FeedbackDiceController";
  static constexpr const char* kNullDiceControllerMessage = "Null DiceController reference.";
  static constexpr const char* kReplyLogChannel = "AddingReply";
  static constexpr const char* kPressPlaySound = "SFX_PressPlay";
  static constexpr const char* kMusicLevelKey = "settings_music";
  static constexpr float kMusicFadeDuration = 1.0f;
  static constexpr int kSubscriptionRowCount = 37;
  // The viri sheet's column of the envelope.
  static constexpr const char* kEnvelopeColumn = "Envelope";

  // What the viri-sheet mode rule reads from the screen and the settings.
  struct ViriSheetModeInputs {
    bool overviewOnly = false;
    bool autoEdit = false;
    bool autoHide = false;
  };

  CompanionGameView() = default;

  // [SECTION] Scene references (set by the template)
  void SetUIRootView(UIRootView* uiRootView) { m_UIRootView = uiRootView; }
  void SetBoardViewCanvas(Engine::UI::Canvas* canvas);
  Engine::UI::Canvas* CABoardViewCanvas() const;
  // The 2D board (a CompanionBoardView); without one set, the one among
  // the children is found when the component starts.
  void SetBoardView(IBoardView* boardView) { m_BoardView = boardView; }
  // The front end whose loading screen and cameras the chains use; null
  // (the default): the application's.
  void SetFrontendController(FrontendController* frontendController) { m_FrontendController = frontendController; }

  // [SECTION] IGameView
  void SetContext(Logic::GameContext& gameContext) override { m_GameContext = &gameContext; }
  Logic::GameContext* GameContext() const { return m_GameContext; }
  Host::EAppType GetAppType() const override { return Host::EAppType::CompanionApp; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext& gameContext) override;
  void AddBoardPhaseQuickLoadFeedback(Logic::GameContext& gameContext, Feedback::FeedbackController& queue) override;
  void Init() override;
  void Cleanup() override;
  IDiceController* GetDiceController() override { return m_DiceController; }
  void SetDiceController(IDiceController* diceController) override { m_DiceController = diceController; }
  IBoardView* GetBoardView() override;
  UIRootView* GetUIRootView() const { return m_UIRootView.get(); }

  // The lobby-close chain's steps, in order.
  std::vector<Feedback::FeedbackPtr> LobbyCloseSteps(Logic::GameContext& gameContext);
  struct QueuedStep {
    Feedback::FeedbackPtr step;
    bool skippable = false;
  };
  // The resume chain: the loading screen and the dice (played in full even
  // when skipping), then the phone's quick load (skippable).
  std::vector<QueuedStep> QuickLoadSteps(Logic::GameContext& gameContext);

  // [SECTION] Views
  // The first view Init found that is a T and passes the predicate (none:
  // any T); null before Init or when there is none.
  template <class T>
  T* GetView(const std::function<bool(T*)>& predicate = {}) const;
  const std::vector<Engine::Ref<BaseView>>& Views() const { return m_Views; }
  bool IsInitialised() const { return m_Initialised; }

  // [SECTION] Viri-sheet mode
  // Appends at most one mode change to the container (see ResolveViriSheetMode).
  void AddChangeViriSheetModeFeedback(Feedback::IFeedbackContainer& whereToPlaceFeedback, EViriSheetMode newMode,
                                      bool checkAgainstSettings, bool overrideModeLimitation) const;
  // The mode to ask for, or none when nothing is asked. On a screen limited
  // to the overview, Hide and Edit become Overview unless forced; a change
  // subject to the settings is dropped on such a screen, when automatic
  // editing is off, and, for Hide, when automatic hiding is off.
  static std::optional<EViriSheetMode> ResolveViriSheetMode(EViriSheetMode newMode, bool checkAgainstSettings,
                                                            bool overrideModeLimitation,
                                                            const ViriSheetModeInputs& inputs);
  static ViriSheetModeInputs CurrentViriSheetModeInputs();

  // [SECTION] Notes
  // One note dispatch per change of the record, in order.
  std::shared_ptr<Feedback::SequentialFeedback> ConstructTakeNotesOnViriSheetFeedback(
      const ViriSheetChanges::NoteChangeAction& cellChanges, bool automatic) const;
  // The changes recorded for the local player's sheet on the target's
  // column, each as an automatic cell chain; empty when there are none.
  std::shared_ptr<Feedback::SequentialFeedback> ConstructTakeNotesOnViriSheetFeedback(
      const ViriSheetChanges& changesDone, const std::string& targetPlayer) const;

  // The dispatcher names of the subscription table, in subscription order.
  static std::vector<std::string> SubscriptionRowNames();

  // The phone's player; none before the device knows it.
  std::optional<std::string> LocalPlayerId() const;
  // The local player's seat has made a wrong accusation.
  bool IsLocalPlayerOut() const;

protected:
  void Start() override;

private:
  template <class Visit>
  static void _ForEachSubscriptionRow(CompanionGameView* self, Events::EventDispatcherRegistry& registry,
                                      Events::Feedback::LocalActionFeedbackEventDispatchers* local, Visit&& visit);
  void _Subscribe(bool subscribe);
  Events::EventDispatcherRegistry* _Registry() const;
  const Data::GameData* _GameData() const;
  FrontendController* _Frontend() const;
  Feedback::FeedbackPtr _LoadingScreenStep(Logic::GameContext& gameContext, bool show) const;
  void _CleanupDiceController();
  bool _Own(const std::string& playerId) const;
  bool _IsLocal(const std::string& playerId) const;
  // Parts shared by the handlers.
  Feedback::FeedbackPtr _Panel(bool visible) const;
  Feedback::FeedbackPtr _Barrier(Network::ERemoteFeedbackEventSituation situation) const;
  Feedback::FeedbackPtr _SoftRumble() const;

  // [SECTION] Handlers, one per row of the table
  Feedback::FeedbackPtr _OnAccuseAction(Action::ActionAccuse* action);
  Feedback::FeedbackPtr _OnEndGameAction(Action::ActionEndGame* action);
  Feedback::FeedbackPtr _OnEndTurnAction(Action::ActionEndTurn* action);
  Feedback::FeedbackPtr _OnMoveAction(Action::ActionMove* action);
  Feedback::FeedbackPtr _OnRollDiceAction(Action::ActionRollDice* action);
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
  Feedback::FeedbackPtr _OnSetPlayerState_PickFollowUpQuestionAction(
      Action::ActionSetPlayerState_PickFollowUpQuestion* action);
  Feedback::FeedbackPtr _OnCardPickedToRevealForViriCardAction(Action::ActionCardPickedToRevealForViriCard* action);
  Feedback::FeedbackPtr _OnViriCardPickedSingleCardToBeRevealedAction(
      Action::ActionViriCardPickedSingleCardToBeRevealed* action);
  Feedback::FeedbackPtr _OnDrawViriCardAction(Action::ActionDrawViriCard* action);
  Feedback::FeedbackPtr _OnExitViriCardFlowAction(Action::ActionExitViriCardFlow* action);
  Feedback::FeedbackPtr _OnSetPlayerState_ViriCardPickCardAction(Action::ActionSetPlayerState_ViriCardPickCard* action);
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
  Feedback::FeedbackPtr _OnViriSheetNotesReceivedAction(
      Action::PostGameAnalysis::ActionSetViriSheetDataForComparison* action);
  Feedback::FeedbackPtr _OnSetPlayerState_EnterPostGameAnalysis(
      Action::PostGameAnalysis::ActionSetPlayerState_EnterPostGameAnalysisPhase* action);
  Feedback::FeedbackPtr _OnPrimaryPlayerChanged(Action::ActionLocalPlaySetPrimaryPlayer* action);

  Engine::Ref<UIRootView> m_UIRootView;
  Engine::Ref<Engine::UI::Canvas> m_CABoardViewCanvas;
  Logic::GameContext* m_GameContext = nullptr;
  IDiceController* m_DiceController = nullptr;
  std::vector<Engine::Ref<BaseView>> m_Views;
  IBoardView* m_BoardView = nullptr;
  FrontendController* m_FrontendController = nullptr;
  bool m_Initialised = false;
  bool m_TutorialsJoined = false;
  // What Init subscribed to, so that Cleanup leaves the same rows.
  Events::EventDispatcherRegistry* m_SubscribedRegistry = nullptr;
  Events::Feedback::LocalActionFeedbackEventDispatchers* m_SubscribedLocal = nullptr;
};

template <class T>
T* CompanionGameView::GetView(const std::function<bool(T*)>& predicate) const {
  for (const Engine::Ref<BaseView>& ref : m_Views) {
    T* view = dynamic_cast<T*>(ref.get());
    if (view != nullptr && (!predicate || predicate(view))) return view;
  }
  return nullptr;
}

}  // namespace Vesko::View

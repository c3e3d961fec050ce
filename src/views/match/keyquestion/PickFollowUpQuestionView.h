#pragma once
// The key question's card pick, once the target player is picked on the
// turn-order strip: a category list and a horizontal row of that
// category's cards. The card clicked is highlighted in the target's column
// of the viri sheet and raised as FollowUpQuestionPickedDispatcher; a
// category pick is raised as FollowUpCategoryChosen. Picking another target
// moves a highlight already made to the new target's column. All of it
// plays on the view's own step container, ticked every frame, so that the
// view answers the player at once.

#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class PromptMarker;

class HorizontalCardLayout;
class ISuggestionCategoryOptionView;
class SuggestionCardView;
class SuggestionCategoryOptionPickerView;

class PickFollowUpQuestionView : public Engine::Cloneable<PickFollowUpQuestionView, BaseView> {
public:
  static constexpr const char* kLogChannel = "PickFollowUpQuestionView";
  // How long a highlight of the viri sheet's cell takes to turn on or off.
  static constexpr float kHighlightDuration = 0.05f;

  PickFollowUpQuestionView();
  // Copies the settings; the copy listens to nothing and has its own container.
  PickFollowUpQuestionView(const PickFollowUpQuestionView& other);
  ~PickFollowUpQuestionView() override;

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag, passed on to the category list and the card row.
  void SetInteractable(bool interactable) override;
  // Ticks the view's own step container.
  void Update() override;

  HorizontalCardLayout* GetHorizontalCardLayout() const { return m_HorizontalCardLayout.get(); }
  SuggestionCategoryOptionPickerView* CategoryPickerView() const { return m_CategoryOptionPickerView.get(); }
  Data::GameCardSet FollowUpPicked() const { return m_FollowUpPicked; }
  const std::string& TargetPlayerId() const { return m_TargetPlayerId; }
  int CurrentCategoryIndex() const { return m_CurrentCategoryIndex; }
  Feedback::ParallelFeedback& OwnFeedback() const { return *m_FeedbackController; }

  // The target was picked (the input event of the turn-order strip).
  void _OnPickFollowUpQuestionStateTransition(std::string targetPlayer);
  Feedback::FeedbackPtr _OnShowPickFollowUpQuestionView(const std::string& targetPlayerId);
  Feedback::FeedbackPtr _OnHidePickFollowUpQuestionView();
  void _OnCategoryOptionPicked(ISuggestionCategoryOptionView* option);
  void _OnCardSelected(SuggestionCardView* card);

  // Settings.
  Engine::Ref<HorizontalCardLayout> m_HorizontalCardLayout;
  Engine::Ref<SuggestionCategoryOptionPickerView> m_CategoryOptionPickerView;

private:
  void _UpdateHighlightedCell(const std::string& previousPlayerId, Data::GameCardSet previousSelection,
                              const std::string& currentPlayer, Data::GameCardSet currentSelection);
  void _AddHighlightStep(const std::string& playerId, Data::GameCardSet cards, bool newState);

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  Data::GameCardSet m_FollowUpPicked;
  std::string m_TargetPlayerId;
  int m_CurrentCategoryIndex = 0;
  Engine::Ref<ISuggestionCategoryOptionView> m_SelectedCategoryOptionView;
  std::shared_ptr<Feedback::ParallelFeedback> m_FeedbackController;
  bool m_FeedbackStarted = false;
  // The card pick's prompt line: shown once the seat is picked and the
  // categories and their cards are on screen.
  std::unique_ptr<PromptMarker> m_Prompt;
  bool m_CardsReady = false;
  Engine::ListenerId m_CategoryListener = 0;
  Engine::ListenerId m_CardListener = 0;
};

}  // namespace Vesko::View

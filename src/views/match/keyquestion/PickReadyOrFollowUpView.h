#pragma once
// The choice of a seat in the key-question state: ask the key question
// picked in the key-question views, or declare itself ready. The view only
// collects the picks' input events, enables the ask button while a complete
// question exists (a target and a non-empty card set), and sends the
// confirmed choice to the seat's human state as ConfirmReadySelectedDispatcher
// or FollowUpQuestionConfirmedDispatcher. Either press first hides the
// key-question tutorial step on the match's presentation queue.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/content/ECardCategory.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class PickReadyOrFollowUpView : public Engine::Cloneable<PickReadyOrFollowUpView, BaseView> {
public:
  static constexpr const char* kLogChannel = "PickReadyOrFollowUpView";
  static constexpr const char* kAskTerm = "Buttons/Button/Ask";
  // Drawn after the word: the first sprite of the label's sprite asset.
  static constexpr const char* kAskSpriteSuffix = " <sprite index=0>";

  PickReadyOrFollowUpView() = default;
  // Copies the settings; the copy listens to nothing and holds no question.
  PickReadyOrFollowUpView(const PickReadyOrFollowUpView& other)
      : Cloneable(other),
        m_ConfirmReadyButton(other.m_ConfirmReadyButton),
        m_FollowUpQuestionButton(other.m_FollowUpQuestionButton) {}

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // Ready answers with the view (from the seat's entering the state on);
  // Ask only once a question is picked, and never while the view does not.
  void SetInteractable(bool interactable) override;

  UI::VeskoButton* ConfirmReadyButton() const { return m_ConfirmReadyButton.get(); }
  UI::VeskoButton* FollowUpQuestionButton() const { return m_FollowUpQuestionButton.get(); }
  Data::GameCardSet QuestionToAsk() const { return m_QuestionToAsk; }
  const std::string& TargetPlayer() const { return m_TargetPlayer; }

  void _OnPickReadyOrFollowUpStateTransitioned(std::string playerId, bool entered);
  Feedback::FeedbackPtr _ShowReadyOrFollowUpOptions(std::string playerId);
  Feedback::FeedbackPtr _HideReadyOrFollowUpOptions();
  void SelectedQuestionForFollowUp(std::string playerId, Data::GameCardSet question);
  void _OnChangeCategory(DataStore::ECardCategory category);
  void SelectedPlayerForFollowUp(std::string playerId);
  void _OnReadyButtonPressed();
  void _OnFollowUpButtonPressed();

  // Settings.
  Engine::Ref<UI::VeskoButton> m_ConfirmReadyButton;
  Engine::Ref<UI::VeskoButton> m_FollowUpQuestionButton;

private:
  void _SetAskInteractable(bool interactable);
  // Appends the hiding of the key-question tutorial step to the match's queue.
  void _HideTutorialStep();

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  Data::GameCardSet m_QuestionToAsk;
  std::string m_TargetPlayer;
  Engine::ListenerId m_ReadyListener = 0;
  Engine::ListenerId m_AskListener = 0;
};

}  // namespace Vesko::View

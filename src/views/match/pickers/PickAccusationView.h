#pragma once
// The picker of the final accusation: the suggestion picker with nothing
// preset, the hand of the player whose turn it is offered locked, the
// priority marks of the ticked envelope cards on the options, a cancel
// button, and AccusationPickedDispatcher (AccusationCanceledDispatcher on
// cancel) as its input events. It does not take part in the room intro.

#include "engine/scene/Ref.h"
#include "views/match/pickers/AccusationPriorityCards.h"
#include "views/match/pickers/PickSuggestionView.h"

namespace Vesko::View {

class PickAccusationView : public Engine::Cloneable<PickAccusationView, PickSuggestionView> {
public:
  static constexpr const char* kLogChannel = "PickAccusationView";

  PickAccusationView() = default;
  PickAccusationView(const PickAccusationView& other);

  void SetCancelButton(UI::VeskoButton* cancelButton) { m_CancelButton = cancelButton; }
  // "accusation marks read the solution" (see AccusationPriorityCards.h).
  void SetMarksReadSolution(bool value) { m_MarksReadSolution = value; }
  bool MarksReadSolution() const { return m_MarksReadSolution; }

  // The input action bound to cancelling does what the cancel button does.
  void PressCancel() { _OnCancelButtonPressed(); }

protected:
  void _SubscribeEvents() override;
  void _UnsubscribeEvents() override;
  Feedback::FeedbackPtr CreateCategoryOptionsFeedback(int categoryIndex) override;
  void _OnSubmitButtonPressed() override;
  void _SetupPickedCards(const std::string& playerId) override;
  Feedback::FeedbackPtr _OnPickSuggestionStart(const std::string& pickSuggestionPlayerId) override;
  UI::Input::EInputActionMap _ActionMap() const override;
  void _BindInput(ViewInputBinding& keys) override;
  const char* _PromptName() const override { return "PickAccusation"; }
  // Submit and "Cancel".
  void _AddButtonTargets(PromptTargets::List& targets) const override;

private:
  void _OnCancelButtonPressed();
  Data::GameCardSet _CurrentPlayerHand() const;

  Engine::Ref<UI::VeskoButton> m_CancelButton;
  bool m_MarksReadSolution = AccusationMarksSettings::kReadsSolutionDefault;
  Engine::ListenerId m_CancelListener = 0;
};

}  // namespace Vesko::View

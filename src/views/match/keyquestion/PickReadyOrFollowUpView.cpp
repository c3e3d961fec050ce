/*
 * Connects two buttons to the key-question state's events and sends the seat's choice back as
 * input events. Init wires the click listeners and then six dispatcher subscriptions, and Cleanup
 * undoes both, so the two lists must stay matched. State transitions open or close the view's
 * input, while the show and hide requests return steps that change its visibility. Question and
 * target picks arrive as separate events and are kept in m_QuestionToAsk and m_TargetPlayer until
 * the ask button sends them together.
 */
#include "views/match/keyquestion/PickReadyOrFollowUpView.h"

#include <memory>
#include <utility>

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/logic/GameContext.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/HudKit.h"

namespace Vesko::View {

using Feedback::Common::FeedbackViewSetVisible;

void PickReadyOrFollowUpView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // The buttons are wired before the dispatchers are looked up, and a missing one is only logged,
  // so the rest of the view still gets set up. The listener ids are kept because Cleanup needs
  // them to remove these lambdas, which hold a raw this.
  if (UI::VeskoButton* ready = m_ConfirmReadyButton.get()) {
    m_ReadyListener = ready->onClick().Add([this] { _OnReadyButtonPressed(); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The ready-or-ask view has no ready button");
  }
  if (UI::VeskoButton* ask = m_FollowUpQuestionButton.get()) {
    m_AskListener = ask->onClick().Add([this] { _OnFollowUpButtonPressed(); });
    ask->SetText(U::GetLocalization(kAskTerm) + kAskSpriteSuffix);
    // The suffix is the key coin the question costs.
    if (Engine::UI::TextLabel* label = ask->Label()) label->SetSpriteAsset(HudKit::TextSprite(HudKit::kKeyCoin));
  } else {
    QztLogger::M::LogError(kLogChannel, "The ready-or-ask view has no ask button");
  }
  // The registry pointer is kept so that Cleanup unsubscribes from the very object subscribed to
  // here. While it is null the press handlers send nothing.
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  m_Subscribed->StateDispatchers.PickReadyOrFollowUpStateDispatcher
      .Subscribe<&PickReadyOrFollowUpView::_OnPickReadyOrFollowUpStateTransitioned>(this);
  m_Subscribed->ViewFeedbackDispatchers.ShowPickReadyOrFollowUpView
      .Subscribe<&PickReadyOrFollowUpView::_ShowReadyOrFollowUpOptions>(this);
  m_Subscribed->ViewFeedbackDispatchers.HidePickReadyOrFollowUpView
      .Subscribe<&PickReadyOrFollowUpView::_HideReadyOrFollowUpOptions>(this);
  auto& input = m_Subscribed->InputDispachers;
  input.FollowUpQuestionPickedDispatcher.Subscribe<&PickReadyOrFollowUpView::SelectedQuestionForFollowUp>(this);
  input.FollowUpCategoryChosen.Subscribe<&PickReadyOrFollowUpView::_OnChangeCategory>(this);
  input.FollowUpQuestionPlayerPickedDispatcher.Subscribe<&PickReadyOrFollowUpView::SelectedPlayerForFollowUp>(this);
}

void PickReadyOrFollowUpView::Cleanup() {
  // Each part is undone on its own, since Init may have wired one button, both or none, and may
  // have stopped before subscribing. An id of 0 means no listener, and resetting it makes a second
  // Cleanup skip the removal.
  if (m_ReadyListener != 0) {
    if (UI::VeskoButton* ready = m_ConfirmReadyButton.get()) ready->onClick().Remove(m_ReadyListener);
    m_ReadyListener = 0;
  }
  if (m_AskListener != 0) {
    if (UI::VeskoButton* ask = m_FollowUpQuestionButton.get()) ask->onClick().Remove(m_AskListener);
    m_AskListener = 0;
  }
  if (m_Subscribed) {
    m_Subscribed->StateDispatchers.PickReadyOrFollowUpStateDispatcher
        .Unsubscribe<&PickReadyOrFollowUpView::_OnPickReadyOrFollowUpStateTransitioned>(this);
    m_Subscribed->ViewFeedbackDispatchers.ShowPickReadyOrFollowUpView
        .Unsubscribe<&PickReadyOrFollowUpView::_ShowReadyOrFollowUpOptions>(this);
    m_Subscribed->ViewFeedbackDispatchers.HidePickReadyOrFollowUpView
        .Unsubscribe<&PickReadyOrFollowUpView::_HideReadyOrFollowUpOptions>(this);
    auto& input = m_Subscribed->InputDispachers;
    input.FollowUpQuestionPickedDispatcher.Unsubscribe<&PickReadyOrFollowUpView::SelectedQuestionForFollowUp>(this);
    input.FollowUpCategoryChosen.Unsubscribe<&PickReadyOrFollowUpView::_OnChangeCategory>(this);
    input.FollowUpQuestionPlayerPickedDispatcher.Unsubscribe<&PickReadyOrFollowUpView::SelectedPlayerForFollowUp>(
        this);
    m_Subscribed = nullptr;
  }
  BaseView::Cleanup();
}

void PickReadyOrFollowUpView::_SetAskInteractable(bool interactable) {
  if (UI::VeskoButton* ask = m_FollowUpQuestionButton.get()) ask->SetInteractable(interactable);
}

void PickReadyOrFollowUpView::_OnPickReadyOrFollowUpStateTransitioned(std::string playerId, bool entered) {
  if (!m_GameContext) return;
  // Leaving the state closes the view whichever seat is named; entering opens it only for a seat
  // that passes IsHumanFeedbackType, and closes it for another.
  const bool interactable = entered && U::IsHumanFeedbackType(*m_GameContext, playerId);
  SetInteractable(interactable);
}

void PickReadyOrFollowUpView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (UI::VeskoButton* ready = m_ConfirmReadyButton.get()) ready->SetInteractable(interactable);
  // Ask is only ever switched off here. Opening the view enables ready at once but leaves ask as
  // it was, until SelectedQuestionForFollowUp finds a question to send.
  if (!interactable) _SetAskInteractable(false);
}

Feedback::FeedbackPtr PickReadyOrFollowUpView::_ShowReadyOrFollowUpOptions(std::string playerId) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return nullptr;
  // Ask is switched off as soon as the request arrives, not when the returned step plays, so a
  // question from an earlier turn cannot leave it enabled.
  _SetAskInteractable(false);
  return std::make_shared<FeedbackViewSetVisible>(this, true);
}

Feedback::FeedbackPtr PickReadyOrFollowUpView::_HideReadyOrFollowUpOptions() {
  if (!Visible()) return nullptr;
  return std::make_shared<FeedbackViewSetVisible>(this, false);
}

void PickReadyOrFollowUpView::SelectedQuestionForFollowUp(std::string playerId, Data::GameCardSet question) {
  // The question is stored even when it is empty or the view is closed; only the button depends on
  // those checks. The playerId here just helps decide whether ask is enabled, as the target that
  // gets sent comes from SelectedPlayerForFollowUp.
  m_QuestionToAsk = question;
  _SetAskInteractable(Interactable() && !playerId.empty() && !question.Empty());
}

// The stored question is kept, but ask stays off until another question pick arrives.
void PickReadyOrFollowUpView::_OnChangeCategory(DataStore::ECardCategory /*category*/) { _SetAskInteractable(false); }

void PickReadyOrFollowUpView::SelectedPlayerForFollowUp(std::string playerId) { m_TargetPlayer = std::move(playerId); }

void PickReadyOrFollowUpView::_HideTutorialStep() {
  Feedback::FeedbackController* queue = m_GameContext ? m_GameContext->GetFeedbackController() : nullptr;
  if (!queue || !m_Subscribed) {
    QztLogger::M::LogError(kLogChannel, "No presentation queue to hide the key-question tutorial on");
    return;
  }
  queue->Add(Feedback::MakeFeedbackDispatchEvent(m_Subscribed->ViewFeedbackDispatchers.FTUEHideDispatcher,
                                                 EFTUEStep::VARNELL_KEY_QUESTION));
}

void PickReadyOrFollowUpView::_OnReadyButtonPressed() {
  // The tutorial's hiding is queued before the choice is dispatched, so it stands ahead of steps
  // that handlers of the choice append to the same queue.
  _HideTutorialStep();
  if (m_Subscribed) m_Subscribed->InputDispachers.ConfirmReadySelectedDispatcher.Dispatch();
}

void PickReadyOrFollowUpView::_OnFollowUpButtonPressed() {
  _HideTutorialStep();
  if (m_Subscribed)
    m_Subscribed->InputDispachers.FollowUpQuestionConfirmedDispatcher.Dispatch(m_TargetPlayer, m_QuestionToAsk);
}

}  // namespace Vesko::View

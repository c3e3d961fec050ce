/*
 * Shows a continue button to the local human seat and turns its press into an input event. The
 * show and hide events return parallel feedback that changes this view's visibility together with
 * the confirm-ready view. A separate state event switches interactability, so the button can be on
 * screen before it accepts a press. Init makes the connections and Cleanup undoes them, with
 * m_Subscribed telling whether the dispatcher part was made.
 */
#include "views/match/viricard/ViriCardReadyToContinueView.h"

#include <memory>

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/ConfirmReadyView.h"

namespace Vesko::View {

using Feedback::Common::FeedbackViewSetVisible;

// The listener id and dispatcher pointer are left at 0 and null, so the copy has to go through its
// own Init before it reacts to anything.
ViriCardReadyToContinueView::ViriCardReadyToContinueView(const ViriCardReadyToContinueView& other)
    : Cloneable(other), m_ConfirmReadyButton(other.m_ConfirmReadyButton), m_ConfirmReadyView(other.m_ConfirmReadyView) {}

void ViriCardReadyToContinueView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (UI::VeskoButton* button = m_ConfirmReadyButton.get()) {
    m_ButtonListener = button->onClick().Add([this] { _OnReadyPressed(); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The ready-to-continue view has no button");
  }
  m_Subscribed = gameContext.GetEventDispatcher();
  // The button's listener is already in place at this point. If the dispatchers are missing, a
  // press still reaches _OnReadyPressed, which returns because m_Subscribed is null.
  if (!m_Subscribed) {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  m_Subscribed->StateDispatchers.ViewViriCardsConsequenceStateDispatcher
      .Subscribe<&ViriCardReadyToContinueView::_OnViriCardViewConsequencesStateTransitioned>(this);
  m_Subscribed->ViewFeedbackDispatchers.ShowViriCardReadyToContinueView
      .Subscribe<&ViriCardReadyToContinueView::_OnShowViriCardReadyToContinue>(this);
  m_Subscribed->ViewFeedbackDispatchers.HideViriCardReadyToContinueView
      .Subscribe<&ViriCardReadyToContinueView::_OnHideViriCardReadyToContinue>(this);
}

void ViriCardReadyToContinueView::Cleanup() {
  // Both halves are guarded by their own marker, the id and the pointer, because Init may have
  // completed only one of them: with no button the id is 0 while the subscriptions exist.
  if (m_ButtonListener != 0) {
    if (UI::VeskoButton* button = m_ConfirmReadyButton.get()) button->onClick().Remove(m_ButtonListener);
    m_ButtonListener = 0;
  }
  if (m_Subscribed) {
    m_Subscribed->StateDispatchers.ViewViriCardsConsequenceStateDispatcher
        .Unsubscribe<&ViriCardReadyToContinueView::_OnViriCardViewConsequencesStateTransitioned>(this);
    m_Subscribed->ViewFeedbackDispatchers.ShowViriCardReadyToContinueView
        .Unsubscribe<&ViriCardReadyToContinueView::_OnShowViriCardReadyToContinue>(this);
    m_Subscribed->ViewFeedbackDispatchers.HideViriCardReadyToContinueView
        .Unsubscribe<&ViriCardReadyToContinueView::_OnHideViriCardReadyToContinue>(this);
    m_Subscribed = nullptr;
  }
  BaseView::Cleanup();
}

void ViriCardReadyToContinueView::_OnViriCardViewConsequencesStateTransitioned(std::string playerId, bool entered) {
  if (!m_GameContext) return;
  // Both conditions must hold: entered with a local human seat gives true, while entered with any
  // other seat, or leaving with any seat, gives false and disables the button.
  const bool pressable = entered && U::IsHumanFeedbackType(*m_GameContext, playerId);
  SetInteractable(pressable);
}

void ViriCardReadyToContinueView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (UI::VeskoButton* button = m_ConfirmReadyButton.get()) button->SetInteractable(interactable);
}

Feedback::FeedbackPtr ViriCardReadyToContinueView::_OnShowViriCardReadyToContinue(std::string playerId) {
  // Null means there is nothing to play for this seat on this device.
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return nullptr;
  auto show = std::make_shared<Feedback::ParallelFeedback>();
  show->Add(std::make_shared<FeedbackViewSetVisible>(this, true));
  // The confirm-ready view is optional and may itself return no step, so its step is added only
  // when there is one. The view's own visibility step is in the group either way.
  if (ConfirmReadyView* confirmReady = m_ConfirmReadyView.get())
    if (auto step = confirmReady->_OnShowConfirmReady(playerId)) show->Add(step);
  return show;
}

Feedback::FeedbackPtr ViriCardReadyToContinueView::_OnHideViriCardReadyToContinue() {
  // The hide event carries no player id, so visibility stands in for the seat check: a device that
  // never showed the view has nothing to hide and returns null.
  if (!Visible()) return nullptr;
  auto hide = std::make_shared<Feedback::ParallelFeedback>();
  hide->Add(std::make_shared<FeedbackViewSetVisible>(this, false));
  if (ConfirmReadyView* confirmReady = m_ConfirmReadyView.get())
    if (auto step = confirmReady->_OnHideConfirmReady()) hide->Add(step);
  return hide;
}

void ViriCardReadyToContinueView::_OnReadyPressed() {
  // Interactable() is checked again at the press, so nothing is sent before the state event has
  // enabled the view.
  if (!m_Subscribed || !Interactable()) return;
  m_Subscribed->InputDispachers.ViriCardReadyToContinueSelectedDispatcher.Dispatch();
}

}  // namespace Vesko::View

/*
 * Carries a press on the confirm button to the input event that names the asked seat, with the
 * button listener held from Init to Cleanup.
 */
#include "views/match/keyquestion/PickFollowUpQuestionPlayerView.h"

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/avatar/AvatarFrameView.h"

namespace Vesko::View {

void PickFollowUpQuestionPlayerView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (UI::VeskoButton* button = m_ConfirmPickButton.get())
    m_ButtonListener = button->onClick().Add([this] { _OnConfirmPickButtonPressed(); });
}

void PickFollowUpQuestionPlayerView::Cleanup() {
  // A zero id means no listener was added, so cleaning up twice, or without a button, removes
  // nothing.
  if (m_ButtonListener != 0) {
    if (UI::VeskoButton* button = m_ConfirmPickButton.get()) button->onClick().Remove(m_ButtonListener);
    m_ButtonListener = 0;
  }
  m_SelectedPlayerOption = nullptr;
  BaseView::Cleanup();
}

void PickFollowUpQuestionPlayerView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (UI::VeskoButton* button = m_ConfirmPickButton.get()) button->SetInteractable(interactable);
}

void PickFollowUpQuestionPlayerView::_OnConfirmPickButtonPressed() {
  // The reference can come back empty, so the frame is read once and tested together with the
  // registry before its player id is used.
  AvatarFrameView* frame = m_SelectedPlayerOption.get();
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!Interactable() || !frame || !registry) return;
  registry->InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Dispatch(frame->PlayerId());
}

}  // namespace Vesko::View

/*
 * Runs one player choice from the moment the list is shown to the confirmed pick. Init hooks the
 * button, the list and three dispatcher events to this view, and Cleanup takes them off again. The
 * show handler clears the last selection and returns the steps that reveal and fill the list,
 * while a separate state event decides whether input is accepted. A press on an option is kept in
 * m_SelectedPlayerOption, which the confirm press later reads to send that player's id. Being
 * visible and being interactable are therefore independent, and a pick needs an interactable view
 * with an option selected.
 */
#include "views/match/viricard/ViriCardPickPlayerView.h"

#include <memory>
#include <utility>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/pickers/PlayerOptionPickerView.h"
#include "views/match/pickers/PlayerOptionView.h"
#include "views/match/pickers/steps/FeedbackPickerSteps.h"

namespace Vesko::View {

using Feedback::Common::FeedbackViewSetVisible;

// Only the two wired references are copied. The dispatcher pointer, both listener ids and the
// selection start at their empty defaults, so Cleanup on a copy that was never initialised removes
// no listener belonging to the source.
ViriCardPickPlayerView::ViriCardPickPlayerView(const ViriCardPickPlayerView& other)
    : Cloneable(other), m_PlayerPicker(other.m_PlayerPicker), m_ConfirmPickButton(other.m_ConfirmPickButton) {}

void ViriCardPickPlayerView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (UI::VeskoButton* button = m_ConfirmPickButton.get()) {
    m_ButtonListener = button->onClick().Add([this] { _OnConfirmPickButtonPressed(); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The player pick has no confirm button");
  }
  if (PlayerOptionPickerView* picker = m_PlayerPicker.get()) {
    m_PickListener =
        picker->OnPlayerOptionPickedEvent.Add([this](PlayerOptionView* option) { _OnPlayerOptionPressedEvent(option); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The player pick has no player list");
  }
  m_Subscribed = gameContext.GetEventDispatcher();
  // A missing button or list is logged and Init carries on, but without dispatchers it stops here.
  // m_Subscribed then stays null, which Cleanup and the confirm press both take to mean that there
  // is nothing to unsubscribe from or send to.
  if (!m_Subscribed) {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  m_Subscribed->StateDispatchers.ViriCardPickPlayerStateDispatcher
      .Subscribe<&ViriCardPickPlayerView::_OnViriCardPickPlayerStateTransition>(this);
  m_Subscribed->ViewFeedbackDispatchers.ShowViriCardPickPlayerView
      .Subscribe<&ViriCardPickPlayerView::_OnShowViriCardPickPlayerView>(this);
  m_Subscribed->ViewFeedbackDispatchers.HideViriCardPickPlayerView
      .Subscribe<&ViriCardPickPlayerView::_OnHideViriCardPickPlayerView>(this);
}

void ViriCardPickPlayerView::Cleanup() {
  // An id of 0 means no listener was added. Resetting the ids here, and m_Subscribed below, keeps
  // a second call from removing anything twice. The references are looked up again because the
  // button or list may be gone by now.
  if (m_ButtonListener != 0) {
    if (UI::VeskoButton* button = m_ConfirmPickButton.get()) button->onClick().Remove(m_ButtonListener);
    m_ButtonListener = 0;
  }
  if (m_PickListener != 0) {
    if (PlayerOptionPickerView* picker = m_PlayerPicker.get()) picker->OnPlayerOptionPickedEvent.Remove(m_PickListener);
    m_PickListener = 0;
  }
  if (m_Subscribed) {
    m_Subscribed->StateDispatchers.ViriCardPickPlayerStateDispatcher
        .Unsubscribe<&ViriCardPickPlayerView::_OnViriCardPickPlayerStateTransition>(this);
    m_Subscribed->ViewFeedbackDispatchers.ShowViriCardPickPlayerView
        .Unsubscribe<&ViriCardPickPlayerView::_OnShowViriCardPickPlayerView>(this);
    m_Subscribed->ViewFeedbackDispatchers.HideViriCardPickPlayerView
        .Unsubscribe<&ViriCardPickPlayerView::_OnHideViriCardPickPlayerView>(this);
    m_Subscribed = nullptr;
  }
  m_SelectedPlayerOption = nullptr;
  BaseView::Cleanup();
}

void ViriCardPickPlayerView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (PlayerOptionPickerView* picker = m_PlayerPicker.get()) picker->SetInteractable(interactable);
  if (UI::VeskoButton* button = m_ConfirmPickButton.get()) button->SetInteractable(interactable);
}

void ViriCardPickPlayerView::_SetConfirmButtonOn(bool on) {
  if (UI::VeskoButton* button = m_ConfirmPickButton.get()) button->sceneObject()->SetActive(on);
}

void ViriCardPickPlayerView::_OnPlayerOptionPressedEvent(PlayerOptionView* option) {
  // The old option is deselected before the new one is selected. When the same option is pressed
  // twice, previous and option are the same object, and this order leaves it selected; the reverse
  // order would leave it stored but shown as unselected.
  if (PlayerOptionView* previous = m_SelectedPlayerOption.get()) previous->SetSelected(false);
  m_SelectedPlayerOption = option;
  if (option) option->SetSelected(true);
  _SetConfirmButtonOn(m_SelectedPlayerOption.get() != nullptr);
}

void ViriCardPickPlayerView::_OnConfirmPickButtonPressed() {
  PlayerOptionView* option = m_SelectedPlayerOption.get();
  // The flag is tested here as well as being passed to the button, so a direct call also sends
  // nothing while the view is not interactable. An option without player data has no id to send
  // and is ignored.
  if (!m_Subscribed || !Interactable() || !option || !option->PlayerData()) return;
  m_Subscribed->InputDispachers.ViriCardPlayerChosenDispatcher.Dispatch(option->PlayerData()->PlayerId());
}

void ViriCardPickPlayerView::_OnViriCardPickPlayerStateTransition(std::string playerId, bool entered) {
  if (!m_GameContext) return;
  // Only a local human seat entering the state turns input on. Leaving it, or another kind of seat
  // entering it, gives false and turns input off.
  SetInteractable(entered && U::IsHumanFeedbackType(*m_GameContext, playerId));
}

Feedback::FeedbackPtr ViriCardPickPlayerView::_OnShowViriCardPickPlayerView(std::string pickingPlayerId,
                                                                            std::vector<std::string> playerIds) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, pickingPlayerId)) return nullptr;
  // The selection and the confirm button are reset at once, when the steps are built, so a choice
  // left from an earlier showing cannot be confirmed in this one.
  if (PlayerOptionView* previous = m_SelectedPlayerOption.get()) previous->SetSelected(false);
  m_SelectedPlayerOption = nullptr;
  _SetConfirmButtonOn(false);
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, true));
  sequence->Add(std::make_shared<Feedback::FeedbackSetupPlayerOptionPicker>(m_PlayerPicker.get(), std::move(playerIds)));
  return sequence;
}

// The reset disposes of the options, the selected one too.
Feedback::FeedbackPtr ViriCardPickPlayerView::_OnHideViriCardPickPlayerView() {
  // Unlike the show handler, this one has no seat check and always returns a sequence. The view is
  // hidden first and the list reset second, so the options are not seen disappearing.
  m_SelectedPlayerOption = nullptr;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, false));
  sequence->Add(std::make_shared<Feedback::FeedbackResetPlayerOptionPicker>(m_PlayerPicker.get()));
  return sequence;
}

}  // namespace Vesko::View

/*
 * Turns match events into the ready button's state, and button presses into an input event. Init
 * hooks up the button and three dispatchers, and Cleanup undoes both. In between, a state
 * transition sets whether presses count, while show and hide requests answer with feedback steps,
 * or null when there is nothing to do, so visibility changes only when such a step runs.
 */
#include "views/match/ConfirmReadyView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/GameContext.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"

namespace Vesko::View {

// A copy (a view made from a template) listens to nothing yet.
ConfirmReadyView::ConfirmReadyView(const ConfirmReadyView& other)
    : Engine::Cloneable<ConfirmReadyView, BaseView>(other),
      m_ConfirmReadyButton(other.m_ConfirmReadyButton),
      m_ViriSheetModeLayoutAdjuster(other.m_ViriSheetModeLayoutAdjuster) {}

void ConfirmReadyView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (UI::VeskoButton* button = m_ConfirmReadyButton.get()) {
    // The lambda captures this view, so its id is kept for Cleanup to remove it; an id of 0 means
    // nothing is registered.
    m_Listener = button->onClick().Add([this] { _OnConfirmReadyPressed(); });
  } else {
    QztLogger::M::LogError(kChannel, "The confirm-ready view has no button");
  }
  if (ViriSheetModeLayoutAdjuster* adjuster = m_ViriSheetModeLayoutAdjuster.get()) adjuster->Init(gameContext);
  // Remembered so that Cleanup unsubscribes from this same registry. Without one the button
  // listener stays registered, but its handler drops every press.
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) {
    QztLogger::M::LogError(kChannel, "No dispatchers to listen to");
    return;
  }
  m_Subscribed->StateDispatchers.ConfirmReadyStateDispatcher
      .Subscribe<&ConfirmReadyView::_OnConfirmReadyStateTransitioned>(this);
  m_Subscribed->ViewFeedbackDispatchers.ShowConfirmReadyViewDispatcher.Subscribe<&ConfirmReadyView::_OnShowConfirmReady>(
      this);
  m_Subscribed->ViewFeedbackDispatchers.HideConfirmReadyViewDispatcher.Subscribe<&ConfirmReadyView::_OnHideConfirmReady>(
      this);
}

// Resetting the id and the registry pointer makes a second call skip both removals.
void ConfirmReadyView::Cleanup() {
  if (m_Listener != 0) {
    if (UI::VeskoButton* button = m_ConfirmReadyButton.get()) button->onClick().Remove(m_Listener);
    m_Listener = 0;
  }
  if (m_Subscribed) {
    m_Subscribed->StateDispatchers.ConfirmReadyStateDispatcher
        .Unsubscribe<&ConfirmReadyView::_OnConfirmReadyStateTransitioned>(this);
    m_Subscribed->ViewFeedbackDispatchers.ShowConfirmReadyViewDispatcher
        .Unsubscribe<&ConfirmReadyView::_OnShowConfirmReady>(this);
    m_Subscribed->ViewFeedbackDispatchers.HideConfirmReadyViewDispatcher
        .Unsubscribe<&ConfirmReadyView::_OnHideConfirmReady>(this);
    m_Subscribed = nullptr;
  }
  if (ViriSheetModeLayoutAdjuster* adjuster = m_ViriSheetModeLayoutAdjuster.get()) adjuster->Cleanup();
  BaseView::Cleanup();
}

void ConfirmReadyView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (UI::VeskoButton* button = m_ConfirmReadyButton.get()) button->SetInteractable(interactable);
}

void ConfirmReadyView::_OnConfirmReadyStateTransitioned(std::string playerId, bool entered) {
  // A transition that arrives while the view is inactive is dropped, so the button keeps its
  // earlier flag.
  if (!isActiveAndEnabled() || !m_GameContext) return;
  // Leaving the state gives false whichever seat it is, because entered is tested first.
  SetInteractable(entered && U::IsHumanFeedbackType(*m_GameContext, playerId));
}

Feedback::FeedbackPtr ConfirmReadyView::_OnShowConfirmReady(std::string playerId) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return nullptr;
  if (U::IsCompanionApp(*m_GameContext)) {
    const Data::GameData* gameData = m_GameContext->GetGameData();
    const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
    // A seat already in the state gets its flag from the transition handler instead. A player that
    // can't be found changes nothing. Unlike the steps below, this takes effect at once, before
    // the view is shown.
    if (player && player->LogicStateIndex() != static_cast<int>(Players::EPlayerState::ConfirmReady))
      SetInteractable(true);
  }
  // Parallel, so the rumble comes with the button's appearance rather than after it.
  auto show = std::make_shared<Feedback::ParallelFeedback>();
  show->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  show->Add(std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft));
  return show;
}

Feedback::FeedbackPtr ConfirmReadyView::_OnHideConfirmReady() {
  // An already hidden view needs no step.
  if (!Visible()) return nullptr;
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false);
}

void ConfirmReadyView::_OnConfirmReadyPressed() {
  // Checks the view's own flag as well as relying on the button's, and the registry, which is null
  // after Cleanup.
  if (!Interactable() || !m_Subscribed) return;
  m_Subscribed->InputDispachers.ConfirmReadySelectedDispatcher.Dispatch();
}

}  // namespace Vesko::View

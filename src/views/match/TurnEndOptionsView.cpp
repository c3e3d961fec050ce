/*
 * Offers the end-of-turn choice and reports which button was pressed. Two separate inputs open it:
 * the state dispatcher sets whether the buttons can be pressed, and the show and hide dispatchers
 * return steps that change visibility. Both setters end in _UpdatePrompt, which takes or gives up
 * the UI selection and opens or closes the prompt marker when the combined state changes. Presses
 * leave through the registry kept in m_Subscribed, which is set from Init to Cleanup.
 */
#include "views/match/TurnEndOptionsView.h"

#include <memory>

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko::View {

// Only the button references are taken over. The listener ids stay 0 and m_Subscribed stays null,
// so cleaning up a copy that was never initialised does not touch the listeners of its source.
TurnEndOptionsView::TurnEndOptionsView(const TurnEndOptionsView& other)
    : Engine::Cloneable<TurnEndOptionsView, BaseView>(other),
      m_EndTurnButton(other.m_EndTurnButton),
      m_AccusationButton(other.m_AccusationButton) {}

void TurnEndOptionsView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // The listeners capture this, so Cleanup has to remove them before the view goes away. Run
  // Cleanup before another Init as well, since a second Init overwrites the ids needed to remove
  // the first listeners.
  if (UI::VeskoButton* button = m_EndTurnButton.get())
    m_EndTurnListener = button->onClick().Add([this] { _OnEndTurnClicked(); });
  if (UI::VeskoButton* button = m_AccusationButton.get())
    m_AccusationListener = button->onClick().Add([this] { _OnAccusationClicked(); });
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) return;
  m_Subscribed->StateDispatchers.PickTurnEndOptionStateDispatcher
      .Subscribe<&TurnEndOptionsView::_OnPickTurnEndOptionStateTransitioned>(this);
  m_Subscribed->ViewFeedbackDispatchers.ShowTurnEndOptionsViewDispatcher
      .Subscribe<&TurnEndOptionsView::_OnShowTurnEndOptions>(this);
  m_Subscribed->ViewFeedbackDispatchers.HideTurnEndOptionsViewDispatcher
      .Subscribe<&TurnEndOptionsView::_HideTurnEndOptions>(this);
}

void TurnEndOptionsView::Cleanup() {
  // Cleanup receives no game context, so it works from the registry pointer kept by Init. Clearing
  // that pointer and the ids makes a second call skip these steps.
  if (m_Subscribed) {
    m_Subscribed->StateDispatchers.PickTurnEndOptionStateDispatcher
        .Unsubscribe<&TurnEndOptionsView::_OnPickTurnEndOptionStateTransitioned>(this);
    m_Subscribed->ViewFeedbackDispatchers.ShowTurnEndOptionsViewDispatcher
        .Unsubscribe<&TurnEndOptionsView::_OnShowTurnEndOptions>(this);
    m_Subscribed->ViewFeedbackDispatchers.HideTurnEndOptionsViewDispatcher
        .Unsubscribe<&TurnEndOptionsView::_HideTurnEndOptions>(this);
    m_Subscribed = nullptr;
  }
  if (m_EndTurnListener != 0) {
    if (UI::VeskoButton* button = m_EndTurnButton.get()) button->onClick().Remove(m_EndTurnListener);
    m_EndTurnListener = 0;
  }
  if (m_AccusationListener != 0) {
    if (UI::VeskoButton* button = m_AccusationButton.get()) button->onClick().Remove(m_AccusationListener);
    m_AccusationListener = 0;
  }
  BaseView::Cleanup();
}

void TurnEndOptionsView::SetInteractable(bool interactable) {
  // The base goes first because _UpdatePrompt reads Interactable(); called earlier, it would still
  // see the old value. SetVisible keeps the same order.
  BaseView::SetInteractable(interactable);
  if (UI::VeskoButton* button = m_EndTurnButton.get()) button->SetInteractable(interactable);
  if (UI::VeskoButton* button = m_AccusationButton.get()) button->SetInteractable(interactable);
  _UpdatePrompt();
}

void TurnEndOptionsView::SetVisible(bool visible) {
  BaseView::SetVisible(visible);
  _UpdatePrompt();
}

void TurnEndOptionsView::_UpdatePrompt() {
  const bool prompting = Visible() && Interactable();
  // Acts only on a change, so the two setters may come in either order and may repeat. If the view
  // is shown first, that call finds false and false and returns; making it interactable then opens
  // the prompt, and a second such call does nothing.
  if (prompting == m_Prompting) return;
  m_Prompting = prompting;
  UI::VeskoButton* endTurn = m_EndTurnButton.get();
  UI::VeskoButton* accuse = m_AccusationButton.get();
  UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
  if (prompting) {
    // The keys and the gamepad start on End Turn; the arrows reach Accuse,
    // Return or the gamepad's south button presses.
    if (input && endTurn) input->RequestEventSystemSelection(endTurn->sceneObject());
    std::string words;
    // A missing button is skipped along with its separator: texts "A" and "B" give "A | B", and
    // "B" alone gives "B".
    for (const UI::VeskoButton* button : {endTurn, accuse}) {
      if (!button) continue;
      if (!words.empty()) words += " | ";
      words += button->GetText();
    }
    // The callback holds words by reference, so it must not be used once this branch has returned.
    m_Prompt.Update(true, [&words] { return words; });
    return;
  }
  m_Prompt.Update(false, [] { return std::string(); });
  // Leaving the choice gives up the selection the view took.
  if (!input) return;
  const Engine::SceneObject* selected = input->GetCurrentEventSystemSelection();
  // Clears the selection only while it still rests on one of these two buttons, so a selection
  // that has already moved elsewhere is left alone.
  if (selected && ((endTurn && selected == endTurn->sceneObject()) || (accuse && selected == accuse->sceneObject())))
    input->RequestEventSystemSelection(nullptr);
}

void TurnEndOptionsView::Update() {
  if (!m_Prompt.Shown()) return;
  // The targets are built anew on every update while the prompt is shown, rather than kept from
  // its opening.
  PromptTargets::List targets;
  PromptTargets::Add(targets, PromptTargets::AtComponent("EndTurn", m_EndTurnButton.get()));
  PromptTargets::Add(targets, PromptTargets::AtComponent("Accuse", m_AccusationButton.get()));
  m_Prompt.UpdateTargets(std::move(targets));
}

void TurnEndOptionsView::_OnPickTurnEndOptionStateTransitioned(std::string playerId, bool entered) {
  if (!m_GameContext) return;
  // Both conditions must hold, so leaving the state disables the buttons, and so does entering it
  // for a seat that is not presented as a human.
  SetInteractable(entered && U::IsHumanFeedbackType(*m_GameContext, playerId));
}

Feedback::FeedbackPtr TurnEndOptionsView::_OnShowTurnEndOptions(std::string playerId) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return nullptr;
  // Visibility does not change here; the returned step carries the change, and null means there is
  // nothing to add.
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true);
}

Feedback::FeedbackPtr TurnEndOptionsView::_HideTurnEndOptions() {
  // The hide request names no seat, so the view's own visibility decides whether a step is needed.
  if (!Visible()) return nullptr;
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false);
}

void TurnEndOptionsView::_OnEndTurnClicked() {
  // Without a registry a press is dropped: the buttons are wired in Init even when the context has
  // no dispatcher.
  if (m_Subscribed) m_Subscribed->InputDispachers.EndTurnOptionSelectedDispatcher.Dispatch();
}

void TurnEndOptionsView::_OnAccusationClicked() {
  if (m_Subscribed) m_Subscribed->InputDispachers.AccusationOptionSelectedDispatcher.Dispatch();
}

}  // namespace Vesko::View

/*
 * Fits the shared suggestion picker to accusations: its own dispatchers, cancel button, key
 * bindings and card options. An opening request reaches _OpenPicker with the current player's
 * hand, and CreateCategoryOptionsFeedback then builds the options of a category for the phone's
 * row or the full picker. Picks gather in m_PickedCards by category index, and submitting sends
 * them as one set. Buttons and keys lead to the same handlers, so checks placed there cover both.
 */
#include "views/match/pickers/PickAccusationView.h"

#include <memory>

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/ViewInputBinding.h"
#include "views/match/pickers/IPickerCardRow.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/steps/FeedbackPickerSteps.h"

namespace Vesko::View {

// The cancel listener's id is deliberately not copied: it belongs to the source view, and a copy
// gets its own when it subscribes.
PickAccusationView::PickAccusationView(const PickAccusationView& other)
    : Cloneable(other), m_CancelButton(other.m_CancelButton), m_MarksReadSolution(other.m_MarksReadSolution) {}

void PickAccusationView::_SubscribeEvents() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  registry->StateDispatchers.PickAccusationStateDispatcher.Subscribe<&PickAccusationView::_OnStateTransitioned>(this);
  registry->ViewFeedbackDispatchers.StartPickAccusationViewDispatcher.Subscribe<&PickAccusationView::_OnStartPickEvent>(
      this);
  registry->ViewFeedbackDispatchers.EndPickAccusationViewDispatcher
      .Subscribe<&PickAccusationView::_OnPickSuggestionEnd>(this);
  // The cancel button is wired only once a registry has been found, since the press has nowhere to
  // go without one.
  if (auto* button = m_CancelButton.get())
    m_CancelListener = button->onClick().Add([this] { _OnCancelButtonPressed(); });
}

void PickAccusationView::_UnsubscribeEvents() {
  if (m_CancelListener != 0) {
    if (auto* button = m_CancelButton.get()) button->onClick().Remove(m_CancelListener);
    m_CancelListener = 0;
  }
  // The registry is fetched again through m_GameContext, so this has to run while the context is
  // still set. The cancel listener is removed first because that needs no registry.
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) return;
  registry->StateDispatchers.PickAccusationStateDispatcher.Unsubscribe<&PickAccusationView::_OnStateTransitioned>(this);
  registry->ViewFeedbackDispatchers.StartPickAccusationViewDispatcher
      .Unsubscribe<&PickAccusationView::_OnStartPickEvent>(this);
  registry->ViewFeedbackDispatchers.EndPickAccusationViewDispatcher
      .Unsubscribe<&PickAccusationView::_OnPickSuggestionEnd>(this);
}

Data::GameCardSet PickAccusationView::_CurrentPlayerHand() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // The hand is that of the player whose turn it is, not of m_PickingPlayerId. Without game data
  // or a current player the set is empty and no card is locked.
  const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
  return current ? current->CardHand() : Data::GameCardSet();
}

Feedback::FeedbackPtr PickAccusationView::_OnPickSuggestionStart(const std::string& pickSuggestionPlayerId) {
  return _OpenPicker(pickSuggestionPlayerId, _CurrentPlayerHand());
}

// An accusation starts with no category filled, whichever player makes it, so picks from an
// earlier opening must not remain.
void PickAccusationView::_SetupPickedCards(const std::string& /*playerId*/) { m_PickedCards.clear(); }

Feedback::FeedbackPtr PickAccusationView::CreateCategoryOptionsFeedback(int categoryIndex) {
  const DataStore::ECardCategory category = _CategoryAt(categoryIndex);
  const Data::GameCardSet locked = _CurrentPlayerHand();
  // find is used because operator[] would insert an entry for a category that has no pick yet, and
  // m_PickedCards should hold real picks only. A missing entry gives a default card id.
  const auto picked = m_PickedCards.find(categoryIndex);
  const Data::GameCardId pickedCard = picked != m_PickedCards.end() ? picked->second : Data::GameCardId();
  // The phone's row takes just this category's earlier pick, to emphasise it again, and gets no
  // priority marks. The full picker below takes the whole picked set and the marks.
  if (_IsCompanionApp()) {
    IPickerCardRow* row = m_Parts.companionAppCardLayout.get();
    return row ? row->CreateChangeCategoryFeedback(category, locked, pickedCard) : nullptr;
  }
  auto* picker = m_SuggestionCardOptionPickerView.get();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const Data::GameCardDeck::Category* deckCategory =
      gameData && gameData->CardDeck() ? gameData->CardDeck()->GetCategory(category) : nullptr;
  if (!picker || !deckCategory) return nullptr;
  // The marks are worked out anew each time a category's options are built, from the picking
  // player's notes, while the locked cards come from the current player's hand.
  const Data::GameCardSet priority =
      ComputeAccusationPriorityCards(*m_GameContext, m_PickingPlayerId, *deckCategory, m_MarksReadSolution);
  return std::make_shared<Feedback::FeedbackSetupAccusationCardOptionPicker>(picker, m_PickingPlayerId, category,
                                                                             _PickedSet(), locked, priority);
}

void PickAccusationView::_OnSubmitButtonPressed() {
  // The submit key calls this method directly, whatever the state of the button, so the check has
  // to be made here.
  if (!CanSubmit()) return;
  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
    registry->InputDispachers.AccusationPickedDispatcher.Dispatch(_PickedSet());
}

void PickAccusationView::_OnCancelButtonPressed() {
  if (!m_GameContext) return;
  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
    registry->InputDispachers.AccusationCanceledDispatcher.Dispatch();
}

UI::Input::EInputActionMap PickAccusationView::_ActionMap() const {
  return UI::Input::EInputActionMap::Ingame_PickAccusation;
}

void PickAccusationView::_BindInput(ViewInputBinding& keys) {
  using UI::Input::EInputAction;
  // The argument is the direction of the step through the categories: -1 for the previous one, 1
  // for the next.
  keys.Bind(EInputAction::PickAccusation_CycleCategoryLeft, [this] { CycleCategory(-1); });
  keys.Bind(EInputAction::PickAccusation_CycleCategoryRight, [this] { CycleCategory(1); });
  keys.Bind(EInputAction::PickAccusation_SubmitAccusation, [this] { _OnSubmitButtonPressed(); });
  keys.Bind(EInputAction::PickAccusation_CancelAccusation, [this] { _OnCancelButtonPressed(); });
  // Submit presses whatever control has the focus; it is PickAccusation_SubmitAccusation above
  // that sends the accusation.
  keys.Bind(EInputAction::Submit, [this] { PressFocused(); });
}

void PickAccusationView::_AddButtonTargets(PromptTargets::List& targets) const {
  // The shared picker's targets go in first, and Cancel is added only while it can be pressed, so
  // no prompt points at a disabled button.
  PickSuggestionView::_AddButtonTargets(targets);
  const UI::VeskoButton* cancel = m_CancelButton.get();
  if (cancel && cancel->IsInteractable()) PromptTargets::Add(targets, PromptTargets::AtComponent("Cancel", cancel));
}

}  // namespace Vesko::View

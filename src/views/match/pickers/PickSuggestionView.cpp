/*
 * Lets a human player choose one card for each category of the deck and submits the completed set
 * as an input event. Opening clears the earlier picks, presets the card of the room the player
 * stands in, and returns a feedback sequence that shows the view. From then on slot presses, keys
 * and card picks meet in two handlers that update the current category and the picked cards at
 * once, while what the player sees is queued as feedback. Cards come from either the option picker
 * or the companion app's card row, depending on the game context. The parts have to be set before
 * Init, and Cleanup takes the subscriptions back while the context can still be reached.
 */
#include "views/match/pickers/PickSuggestionView.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "game/board/GameBoard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/PromptMarker.h"
#include "views/base/ViewFactory.h"
#include "views/base/ViewInputBinding.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/pickers/IPickerCardRow.h"
#include "views/match/pickers/ISuggestionPreview.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"
#include "views/match/pickers/steps/FeedbackPickerSteps.h"

namespace Vesko::View {

using Feedback::Common::FeedbackViewSetInteractable;
using Feedback::Common::FeedbackViewSetVisible;

namespace {
// Feedback factories here may return null when there is nothing to play, for example without a
// card row or a preview. Dropping null at this point keeps such steps out of the containers, so
// callers can pass a factory's result straight in.
void AddIfAny(Feedback::IFeedbackContainer& container, Feedback::FeedbackPtr step) {
  if (step) container.Add(std::move(step));
}
}  // namespace

// This controller belongs to the view and is separate from the one the game context hands out,
// which _UpdateView uses for hints. Init starts it and Update drives it, so feedback added to it
// does not advance without those two calls.
PickSuggestionView::PickSuggestionView() : m_FeedbackController(std::make_shared<Feedback::ParallelFeedback>()) {}

// A copy keeps its settings and its parts (the copy's own, once remapped).
PickSuggestionView::PickSuggestionView(const PickSuggestionView& other)
    : Cloneable(other),
      m_Parts(other.m_Parts),
      m_SuggestionCardOptionPickerView(other.m_SuggestionCardOptionPickerView),
      m_SubmitButton(other.m_SubmitButton),
      m_Settings(other.m_Settings),
      m_FeedbackController(std::make_shared<Feedback::ParallelFeedback>()) {}

// Defined where ViewInputBinding and PromptMarker are complete types, which std::unique_ptr needs
// in order to delete what it holds.
PickSuggestionView::~PickSuggestionView() = default;

// The option picker and the submit button are also kept in references of their own, which the rest
// of the code reads, so a change to m_Parts alone would not reach them. Call this before Init:
// listeners are added to the parts known at that time, and _UnsubscribeWidgets removes them from
// whatever parts are set later.
void PickSuggestionView::SetParts(const Parts& parts) {
  m_Parts = parts;
  m_SuggestionCardOptionPickerView = parts.optionPicker;
  m_SubmitButton = parts.submitButton;
}

// [SECTION] Life

void PickSuggestionView::Init(Logic::GameContext& gameContext) {
  // The base comes first because the subscriptions below read m_GameContext, both to tell the
  // companion app apart and to find the dispatchers.
  BaseView::Init(gameContext);
  // Cleanup leaves this flag set, so a view that is initialised again does not start the same
  // controller twice.
  if (!m_FeedbackStarted) {
    m_FeedbackController->OnStart();
    m_FeedbackStarted = true;
  }
  _SubscribeWidgets();
  _SubscribeEvents();
  // The action map, the bindings and the prompt name come from virtual methods, which a derived
  // picker such as the accusation one replaces. That is why they are built here and not in the
  // constructor, where the derived versions would not be called yet.
  m_Keys = std::make_unique<ViewInputBinding>(_ActionMap());
  _BindInput(*m_Keys);
  m_Prompt = std::make_unique<PromptMarker>(_PromptName());
}

// The reverse of Init. Both unsubscribe calls run before the base cleanup because finding the
// dispatchers again needs m_GameContext. Once m_Keys is reset, KeysActive answers false and Update
// stops polling for navigation.
void PickSuggestionView::Cleanup() {
  _UnsubscribeEvents();
  _UnsubscribeWidgets();
  BaseView::Cleanup();
  m_Keys.reset();
  m_Prompt.reset();
}

// Cards are picked from one source per subscription: the companion row if the context says so, the
// option picker otherwise. Both lead to _OnCardPicked. A listener id of 0 stands for "not
// subscribed", and the removal below relies on that.
void PickSuggestionView::_SubscribeWidgets() {
  if (auto* button = m_SubmitButton.get()) {
    m_SubmitListener = button->onClick().Add([this] { _OnSubmitButtonPressed(); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The picker has no submit button");
  }
  if (ISuggestionPreview* preview = m_Parts.suggestionPreview.get())
    m_SlotListener =
        preview->SlotSelectedEvent.Add([this](int index) { _OnSuggestionCategoryPreviewSlotPressed(index); });
  if (_IsCompanionApp()) {
    if (IPickerCardRow* row = m_Parts.companionAppCardLayout.get()) {
      m_PickListener =
          row->OnNewCardHovered.Add([this](SuggestionCardView* card) { SuggestionCardPickedCompanionApp(card); });
      // Remembers which source holds the listener, so that removing it does not depend on asking
      // the context again.
      m_PickListenerOnRow = true;
    }
  } else if (auto* picker = m_SuggestionCardOptionPickerView.get()) {
    m_PickListener = picker->SuggestionCardOptionSelectedEvent.Add(
        [this](SuggestionCardOptionView* option) { SuggestionCardOptionOptionPicked(option); });
    m_PickListenerOnRow = false;
  }
}

// The submit listener goes too, so that a view initialised again raises one
// pick per press.
void PickSuggestionView::_UnsubscribeWidgets() {
  if (m_SubmitListener != 0) {
    if (auto* button = m_SubmitButton.get()) button->onClick().Remove(m_SubmitListener);
    m_SubmitListener = 0;
  }
  if (m_SlotListener != 0) {
    if (ISuggestionPreview* preview = m_Parts.suggestionPreview.get()) preview->SlotSelectedEvent.Remove(m_SlotListener);
    m_SlotListener = 0;
  }
  // The source is chosen by the remembered flag. An id given out by the row means nothing to the
  // option picker, so the two must not be mixed up.
  if (m_PickListener != 0) {
    if (m_PickListenerOnRow) {
      if (IPickerCardRow* row = m_Parts.companionAppCardLayout.get()) row->OnNewCardHovered.Remove(m_PickListener);
    } else if (auto* picker = m_SuggestionCardOptionPickerView.get()) {
      picker->SuggestionCardOptionSelectedEvent.Remove(m_PickListener);
    }
    m_PickListener = 0;
  }
}

// Each subscription made here needs its counterpart in _UnsubscribeEvents, as the dispatchers keep
// a pointer to this view. Without a registry the view still initialises, but no event will open or
// close it.
void PickSuggestionView::_SubscribeEvents() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  auto& view = registry->ViewFeedbackDispatchers;
  view.StartPickSuggestionViewDispatcher.Subscribe<&PickSuggestionView::_OnStartPickEvent>(this);
  view.EndPickSuggestionViewDispatcher.Subscribe<&PickSuggestionView::_OnPickSuggestionEnd>(this);
  view.EnterRoomIntroCardDispatcher.Subscribe<&PickSuggestionView::_OnEnterRoomIntroCard>(this);
  view.ExitRoomIntroCardDispatcher.Subscribe<&PickSuggestionView::_OnExitRoomIntroCard>(this);
  registry->StateDispatchers.PickSuggestionStateDispatcher.Subscribe<&PickSuggestionView::_OnStateTransitioned>(this);
}

void PickSuggestionView::_UnsubscribeEvents() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) return;
  auto& view = registry->ViewFeedbackDispatchers;
  view.StartPickSuggestionViewDispatcher.Unsubscribe<&PickSuggestionView::_OnStartPickEvent>(this);
  view.EndPickSuggestionViewDispatcher.Unsubscribe<&PickSuggestionView::_OnPickSuggestionEnd>(this);
  view.EnterRoomIntroCardDispatcher.Unsubscribe<&PickSuggestionView::_OnEnterRoomIntroCard>(this);
  view.ExitRoomIntroCardDispatcher.Unsubscribe<&PickSuggestionView::_OnExitRoomIntroCard>(this);
  registry->StateDispatchers.PickSuggestionStateDispatcher.Unsubscribe<&PickSuggestionView::_OnStateTransitioned>(this);
}

// Feedback runs on even when the keys are inactive, so closing steps can finish after input is
// switched off. Navigation uses unscaled time and therefore keeps its pace when the game's time
// scale changes. A positive y step goes towards the start of the option list: y = 1 becomes
// MoveOptionFocus(-1).
void PickSuggestionView::Update() {
  if (m_FeedbackStarted) m_FeedbackController->OnUpdate();
  if (m_Prompt && m_Prompt->Shown()) m_Prompt->UpdateTargets(_Targets());
  if (!KeysActive()) return;
  const ViewInputBinding::Step step = m_Keys->PollNavigate(Engine::Time::unscaledDeltaTime());
  if (step.y != 0) MoveOptionFocus(-step.y);
  if (step.x != 0) CycleCategory(step.x);
}

// Input depends on visibility and interactability together, so both setters refresh it, and they
// do so after the base call so that _RefreshInput reads the new value.
void PickSuggestionView::SetVisible(bool visible) {
  BaseView::SetVisible(visible);
  _RefreshInput();
}

// The setting is passed on to the card source in use. Before a context is known the source cannot
// be told, so the method ends after the view's own state and input are updated.
void PickSuggestionView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  _RefreshInput();
  if (!m_GameContext) return;
  if (_IsCompanionApp()) {
    if (IPickerCardRow* row = m_Parts.companionAppCardLayout.get())
      if (BaseView* view = row->AsView()) view->SetInteractable(interactable);
  } else if (auto* picker = m_SuggestionCardOptionPickerView.get()) {
    picker->SetInteractable(interactable);
  }
}

// Interactability follows the entering and leaving of the pick state, but only for a player whose
// feedback is of the human type; another player's pick leaves this view as it is.
void PickSuggestionView::_OnStateTransitioned(std::string playerId, bool entered) {
  if (m_GameContext && U::IsHumanFeedbackType(*m_GameContext, playerId)) SetInteractable(entered);
}

// [SECTION] Keys and gamepad

UI::Input::EInputActionMap PickSuggestionView::_ActionMap() const {
  return UI::Input::EInputActionMap::Ingame_PickSuggestion;
}

// Two actions can submit. PickSuggestion_SubmitSuggestion does so directly, while the general
// Submit action first presses a focused option and submits only when none is focused.
void PickSuggestionView::_BindInput(ViewInputBinding& keys) {
  using UI::Input::EInputAction;
  keys.Bind(EInputAction::PickSuggestion_CycleCategoryLeft, [this] { CycleCategory(-1); });
  keys.Bind(EInputAction::PickSuggestion_CycleCategoryRight, [this] { CycleCategory(1); });
  keys.Bind(EInputAction::PickSuggestion_SubmitSuggestion, [this] { _OnSubmitButtonPressed(); });
  keys.Bind(EInputAction::Submit, [this] { PressFocused(); });
}

bool PickSuggestionView::KeysActive() const { return m_Keys && m_Keys->Active(); }

// The keys and the prompt are live only while the view has a context, is visible and is
// interactable. Losing any of these drops the focus too, so the next opening does not begin with a
// highlight left over from the last one.
void PickSuggestionView::_RefreshInput() {
  const bool answering = m_GameContext && Visible() && Interactable();
  if (m_Keys) m_Keys->SetActive(answering);
  if (!answering) {
    m_FocusedOption = -1;
    _ShowFocus();
  }
  if (m_Prompt) m_Prompt->Update(answering, [this] { return _PromptWords(); });
}

PromptTargets::List PickSuggestionView::_Targets() const {
  // The options of the category on show that take a click, by card id,
  // then the slots and the buttons.
  PromptTargets::List targets;
  // The deck turns a game card id into the card id that names the target. Without game data or a
  // deck the options are left out, but the slots and buttons are still listed.
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  if (const auto* picker = m_SuggestionCardOptionPickerView.get(); picker && deck)
    for (const SuggestionCardOptionView* option : picker->OptionViews())
      if (option && option->GameCardId().Value() != 0 && option->Interactable() && !option->IsLocked() &&
          !option->IsSelected())
        PromptTargets::Add(targets,
                           PromptTargets::AtComponent(deck->GetCardIdByGameCardId(option->GameCardId()), option));
  _AddButtonTargets(targets);
  return targets;
}

// Slots are named by index, "Slot0", "Slot1" and so on. A slot with a preset card is not
// interactable and so is missing from the list, and the submit button joins it once the picks are
// complete.
void PickSuggestionView::_AddButtonTargets(PromptTargets::List& targets) const {
  // The preview's slots that take a click (a category to pick again).
  if (ISuggestionPreview* preview = m_Parts.suggestionPreview.get())
    for (int i = 0; i < preview->SlotCount(); ++i)
      if (const BaseView* slot = preview->SlotView(i); slot && slot->Interactable())
        PromptTargets::Add(targets, PromptTargets::AtComponent("Slot" + std::to_string(i), slot));
  const UI::VeskoButton* submit = m_SubmitButton.get();
  if (submit && submit->IsInteractable()) PromptTargets::Add(targets, PromptTargets::AtComponent("Submit", submit));
}

// Names the category on show. With none on show it takes the first one found without a card, and
// with all of them filled it falls back to category 0. For example, with index -1, category 0
// filled and category 1 empty, the words are those of category 1.
std::string PickSuggestionView::_PromptWords() const {
  int index = m_CurrentCategoryIndex;
  if (index < 0)
    for (const auto& [category, card] : m_PickedCards)
      if (card.Value() == 0) {
        index = category;
        break;
      }
  const DataStore::ECardCategory category = _CategoryAt(index < 0 ? 0 : index);
  return U::GetLocalization(SuggestionCardOptionPickerView::GetLocKey(category));
}

// Steps to the next category that can be offered, wrapping at both ends. The new index is not
// stored here: the method queues the preview's select feedback, and m_CurrentCategoryIndex is set
// in _OnSuggestionCategoryPreviewSlotPressed.
void PickSuggestionView::CycleCategory(int direction) {
  const int count = _CategoryCount();
  ISuggestionPreview* preview = m_Parts.suggestionPreview.get();
  if (count == 0 || direction == 0 || !preview || !Interactable()) return;
  const auto preset = [preview](int index) {
    // A slot that holds a card the opening picked (the suggestion's room)
    // is not offered.
    const BaseView* slot = preview->SlotView(index);
    return slot && !slot->Interactable();
  };
  const int step = direction > 0 ? 1 : -1;
  // With nothing on show the start lies just outside the range, so the first step lands on an end.
  // With three categories, going right starts at -1 and gives 0, and going left starts at 3 and
  // gives 2.
  int index = m_CurrentCategoryIndex < 0 ? (step > 0 ? -1 : count) : m_CurrentCategoryIndex;
  for (int tries = 0; tries < count; ++tries) {
    // Adding count before the second modulo keeps the result from going negative: from 0 going
    // left with three categories, -1 % 3 is -1, plus 3 is 2. The loop is limited to count tries,
    // so it ends even if every slot is preset.
    index = ((index + step) % count + count) % count;
    if (!preset(index)) break;
  }
  // Covers both ways of finding nothing new: the search came back round to the category on show,
  // or it ran out of tries on a preset slot.
  if (index == m_CurrentCategoryIndex || preset(index)) return;
  AddIfAny(*m_FeedbackController, preview->CreateSelectCategoryFeedback(index));
}

// Moves the highlight without picking anything; PressFocused does the picking. If no option takes
// a pick, the focus stays at -1.
void PickSuggestionView::MoveOptionFocus(int delta) {
  auto* picker = m_SuggestionCardOptionPickerView.get();
  const int count = picker ? static_cast<int>(picker->OptionViews().size()) : 0;
  // Only an option that takes a pick is focused: a card the player holds
  // (locked) is stepped over, as the mouse cannot pick it either.
  const auto focusable = [picker](int i) {
    const SuggestionCardOptionView* option = picker->OptionViews()[static_cast<std::size_t>(i)];
    return option && option->Interactable() && !option->IsLocked();
  };
  if (count == 0) {
    m_FocusedOption = -1;
    return;
  }
  // An index past the end counts as no focus, since the list may have become shorter after a
  // change of category. This first push ignores the size and direction of delta.
  if (m_FocusedOption < 0 || m_FocusedOption >= count) {
    // The first push lands on the selected option, or on the first that
    // takes a pick.
    m_FocusedOption = -1;
    for (int i = 0; i < count; ++i)
      if (picker->OptionViews()[i] == picker->SelectedOptionView() && focusable(i)) m_FocusedOption = i;
    for (int i = 0; i < count && m_FocusedOption < 0; ++i)
      if (focusable(i)) m_FocusedOption = i;
  } else {
    // As many options that take a pick that way; at the end of the list,
    // the focus stays.
    const int step = delta > 0 ? 1 : -1;
    // Locked options do not use up a move. With six options, option 2 locked and the focus on 1, a
    // delta of 2 goes to 3 and then to 4. With four options the same push reaches 3 and stops
    // there.
    for (int moves = std::abs(delta); moves > 0; --moves) {
      int next = m_FocusedOption + step;
      while (next >= 0 && next < count && !focusable(next)) next += step;
      if (next < 0 || next >= count) break;
      m_FocusedOption = next;
    }
  }
  _ShowFocus();
}

// Sets the flag on every option, not just the focused one, so the previous highlight goes out. An
// index of -1 matches none and clears them all.
void PickSuggestionView::_ShowFocus() {
  auto* picker = m_SuggestionCardOptionPickerView.get();
  if (!picker) return;
  const auto& options = picker->OptionViews();
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
    if (options[i]) options[i]->SetFocused(i == m_FocusedOption);
}

// The focus is gone after a press, so a second press with no navigation in between goes to the
// submit branch, which does nothing until all the cards are picked.
void PickSuggestionView::PressFocused() {
  auto* picker = m_SuggestionCardOptionPickerView.get();
  const int count = picker ? static_cast<int>(picker->OptionViews().size()) : 0;
  if (m_FocusedOption >= 0 && m_FocusedOption < count) {
    SuggestionCardOptionView* option = picker->OptionViews()[m_FocusedOption];
    // A pick that moves on to the next category rebuilds the list.
    m_FocusedOption = -1;
    if (option) option->Press();
    return;
  }
  _OnSubmitButtonPressed();
}

// [SECTION] Helpers

bool PickSuggestionView::_IsCompanionApp() const { return m_GameContext && U::IsCompanionApp(*m_GameContext); }

// Zero stands for a missing context, game data or deck as well as for an empty deck. A count above
// zero therefore proves that all three exist, and _CategoryAt and _OnSubmitButtonPressed rely on
// this when they dereference them.
int PickSuggestionView::_CategoryCount() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData && gameData->CardDeck() ? static_cast<int>(gameData->CardDeck()->Categories().size()) : 0;
}

// ECardCategory::Count is the answer for an index out of range, including the -1 of "nothing on
// show". Callers have to test for it before treating the result as a real category.
DataStore::ECardCategory PickSuggestionView::_CategoryAt(int categoryIndex) const {
  if (categoryIndex < 0 || categoryIndex >= _CategoryCount()) return DataStore::ECardCategory::Count;
  return m_GameContext->GetGameData()->CardDeck()->Categories()[categoryIndex].Id;
}

// The number of entries is not enough, because _SetupPickedCards makes an entry for each category
// and gives the unpicked ones id 0. With three categories and only the room preset there are three
// entries, but two hold 0, so the answer is false.
bool PickSuggestionView::CanSubmit() const {
  const int count = _CategoryCount();
  if (count == 0 || static_cast<int>(m_PickedCards.size()) != count) return false;
  for (const auto& [index, card] : m_PickedCards)
    if (card.Value() == 0) return false;
  return true;
}

// At submit time each id in the set is a real card, since CanSubmit has passed. While options are
// being built, the set may still take in the zero ids of categories not yet picked.
Data::GameCardSet PickSuggestionView::_PickedSet() const {
  Data::GameCardSet set;
  for (const auto& [index, card] : m_PickedCards) set = set.Add(card);
  return set;
}

// [SECTION] Opening and closing

Feedback::FeedbackPtr PickSuggestionView::_OnPickSuggestionStart(const std::string& pickSuggestionPlayerId) {
  return _OpenPicker(pickSuggestionPlayerId, Data::GameCardSet());
}

// Splits the opening in two: the picks and the current category are reset right away, while
// showing the view waits until the returned sequence is played. Null means the player is not of
// the human type and nothing has changed. cardsToLock is handed to the companion row alone; the
// option picker gets its contents later from CreateCategoryOptionsFeedback.
Feedback::FeedbackPtr PickSuggestionView::_OpenPicker(const std::string& playerId, Data::GameCardSet cardsToLock) {
  if (!m_GameContext || !U::IsHumanFeedbackType(*m_GameContext, playerId)) return nullptr;
  // Without this reset, a category left over from the last opening would make the slot handler
  // ignore the selection of that same category.
  m_CurrentCategoryIndex = -1;
  m_PickingPlayerId = playerId;
  // The picks must be in place before the steps below are created, as the preview's setup and the
  // preset test for the slots both read m_PickedCards.
  _SetupPickedCards(playerId);
  _UpdateView();

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, true));
  ISuggestionPreview* preview = m_Parts.suggestionPreview.get();
  if (!preview) {
    QztLogger::M::LogError(kLogChannel, "The picker has no suggestion preview");
    return sequence;
  }
  AddIfAny(*sequence, preview->CreateSetupFeedback(*m_GameContext, m_PickedCards, playerId));
  if (_IsCompanionApp()) {
    if (IPickerCardRow* row = m_Parts.companionAppCardLayout.get())
      AddIfAny(*sequence, row->CreateShowFeedback(DataStore::ECardCategory::Suspect, cardsToLock));
    AddIfAny(*sequence, preview->CreateSelectCategoryFeedback(0));
  }
  if (BaseView* previewView = preview->AsView())
    sequence->Add(std::make_shared<FeedbackViewSetInteractable>(previewView, true));
  if (m_Settings.showFirstCategoryOnSetup) AddIfAny(*sequence, preview->CreateSelectCategoryFeedback(0));
  // Slots with a preset card stop taking clicks, and CycleCategory reads that same state to skip
  // them. This step is last in the sequence, so the steps before it cannot undo it.
  auto slots = std::make_shared<Feedback::ParallelFeedback>();
  for (int k = 0; k < preview->SlotCount(); ++k) {
    BaseView* slot = preview->SlotView(k);
    if (!slot) continue;
    const auto picked = m_PickedCards.find(k);
    const bool preset = picked != m_PickedCards.end() && picked->second.Value() != 0;
    slots->Add(std::make_shared<FeedbackViewSetInteractable>(slot, !preset));
  }
  sequence->Add(slots);
  return sequence;
}

// Gives each category an entry, with id 0 for "not picked". With three categories and the room's
// at index 2, the result is 0, 0 and the room card. A player in no room gets zeros throughout and
// has to pick every category; without a deck the map stays empty and CanSubmit refuses. The
// context must exist, which _OpenPicker checks first.
void PickSuggestionView::_SetupPickedCards(const std::string& playerId) {
  m_PickedCards.clear();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  if (!deck) return;
  Data::GameCardId roomCard;
  if (const auto* space = U::GetCurrentGameBoardSpaceForPlayerId(*m_GameContext, playerId); space && space->Location)
    roomCard = deck->GetGameCardIdForCardId(space->Location->CardId);
  if (roomCard.Value() == 0)
    QztLogger::M::LogWarning(kLogChannel, "The player " + playerId + " stands in no room to suggest in");
  const Data::GameCardDeck::Category* roomCategory = deck->GetCategoryForCardId(roomCard);
  const auto& categories = deck->Categories();
  for (int i = 0; i < static_cast<int>(categories.size()); ++i)
    m_PickedCards[i] = roomCategory && roomCategory->Id == categories[i].Id ? roomCard : Data::GameCardId();
}

// Hides the view and empties the card source in use. The picks are left in place until the next
// _OpenPicker replaces them.
Feedback::FeedbackPtr PickSuggestionView::_OnPickSuggestionEnd() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, false));
  if (_IsCompanionApp()) {
    if (IPickerCardRow* row = m_Parts.companionAppCardLayout.get()) AddIfAny(*sequence, row->CreateResetFeedback());
  } else if (auto* picker = m_SuggestionCardOptionPickerView.get()) {
    sequence->Add(std::make_shared<Feedback::FeedbackResetSuggestionCardOptionPicker>(picker));
  }
  return sequence;
}

Feedback::FeedbackPtr PickSuggestionView::_OnEnterRoomIntroCard(SuggestionCardView* card) {
  ISuggestionPreview* preview = m_Parts.suggestionPreview.get();
  return preview ? preview->CreateRoomCardIntroFeedback(card) : nullptr;
}

Feedback::FeedbackPtr PickSuggestionView::_OnExitRoomIntroCard(SuggestionCardView* card) {
  ISuggestionPreview* preview = m_Parts.suggestionPreview.get();
  return preview ? preview->CreateRoomCardExitFeedback(card) : nullptr;
}

// [SECTION] Categories and picks

void PickSuggestionView::_OnSuggestionCategoryPreviewSlotPressed(int categoryIndex) {
  // Pressing the category already on show would rebuild its options for nothing. The automatic
  // advance in _OnCardPicked comes through here as well as the preview's slot event.
  if (categoryIndex == m_CurrentCategoryIndex) return;
  const DataStore::ECardCategory category = _CategoryAt(categoryIndex);
  if (category == DataStore::ECardCategory::Count) {
    QztLogger::M::LogError(kLogChannel, "No category " + std::to_string(categoryIndex) + " to offer");
    return;
  }
  // Stored before the options are built, because _OnCardPicked accepts only cards of the current
  // category. The focus is dropped because its index belonged to the old list.
  m_CurrentCategoryIndex = categoryIndex;
  m_FocusedOption = -1;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  AddIfAny(*sequence, CreateCategoryOptionsFeedback(categoryIndex));
  m_FeedbackController->Add(sequence);
  // The context needs no test here: _CategoryAt has just returned a real category, which it can
  // only read through the context.
  if (auto* local = m_GameContext->GetLocalDataSystemLogic())
    local->EventDispatchersRegistry().LocalInputEventDispatchers.SuggestionCategorySelectedDispatcher.Dispatch(
        category);
}

// The companion row is given this category's own pick, while the option picker is given the whole
// set of picks and the picking player. A null result means there is no card source to fill, and
// the caller then queues an empty sequence.
Feedback::FeedbackPtr PickSuggestionView::CreateCategoryOptionsFeedback(int categoryIndex) {
  const DataStore::ECardCategory category = _CategoryAt(categoryIndex);
  if (_IsCompanionApp()) {
    IPickerCardRow* row = m_Parts.companionAppCardLayout.get();
    const auto picked = m_PickedCards.find(categoryIndex);
    return row ? row->CreateChangeCategoryFeedback(category, Data::GameCardSet(),
                                                   picked != m_PickedCards.end() ? picked->second : Data::GameCardId())
               : nullptr;
  }
  auto* picker = m_SuggestionCardOptionPickerView.get();
  if (!picker) return nullptr;
  return std::make_shared<Feedback::FeedbackSetupSuggestionCardOptionPicker>(picker, m_PickingPlayerId, category,
                                                                             _PickedSet(), Data::GameCardSet());
}

void PickSuggestionView::SuggestionCardOptionOptionPicked(SuggestionCardOptionView* option) {
  if (option) _OnCardPicked(option->GameCardId(), option);
}

void PickSuggestionView::SuggestionCardPickedCompanionApp(SuggestionCardView* card) {
  // The row reports no card whenever it is cleared.
  if (card) _OnCardPicked(card->GameCardId(), nullptr);
}

// Shared end of both card sources; option is null when the card comes from the companion row.
// Returns false, with nothing changed, if the card is refused.
bool PickSuggestionView::_OnCardPicked(Data::GameCardId card, SuggestionCardOptionView* option) {
  if (!m_GameContext) return false;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  const Data::GameCardDeck::Category* category = deck ? deck->GetCategoryForCardId(card) : nullptr;
  // Refuses a card that does not belong to the category on show, such as one reported after the
  // options were closed and the index became -1. The comparison requires a category's Id to equal
  // its position in the deck's category list.
  if (!category || static_cast<int>(category->Id) != m_CurrentCategoryIndex) return false;

  const int current = m_CurrentCategoryIndex;
  m_PickedCards[current] = card;
  if (option)
    if (auto* picker = m_SuggestionCardOptionPickerView.get()) picker->SetSelectedOptionView(option);

  if (ISuggestionPreview* preview = m_Parts.suggestionPreview.get())
    AddIfAny(*m_FeedbackController,
             preview->CreateUpdateCardFeedback(current, card, U::GetCardBackId(*m_GameContext, m_PickingPlayerId)));

  if (auto* local = m_GameContext->GetLocalDataSystemLogic())
    local->EventDispatchersRegistry().LocalInputEventDispatchers.SuggestionCardSelectedDispatcher.Dispatch(category->Id,
                                                                                                           card);

  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher()) {
    HighlightRowsArgs args;
    // The chosen card is highlighted and the rest of its category is cleared, so changing a pick
    // moves the mark instead of adding another. For a category with cards 4, 5 and 6, picking 5
    // highlights 5 and clears 4 and 6.
    args.CardsToHighlight = {card.Value()};
    std::vector<std::int64_t> others;
    for (std::int64_t value : category->CardSet.Unpack())
      if (value != card.Value()) others.push_back(value);
    args.CardsToClearHighlight = std::move(others);
    args.NewState = true;
    args.Duration = kHighlightRowsDuration;
    m_FeedbackController->Add(
        Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetHighlightRowsDispatcher, args));
  }

  // Looks at the very next category and no further. With three categories and the room preset at
  // index 2, a pick in 0 moves on to 1, but a pick in 1 finds 2 filled and goes to the hide
  // branch. Changing an earlier pick once the next category is filled does not move on either.
  const int next = current + 1;
  const auto nextPicked = m_PickedCards.find(next);
  const bool nextEmpty = nextPicked == m_PickedCards.end() || nextPicked->second.Value() == 0;
  if (m_Settings.autoAdvanceCategory && next < _CategoryCount() && nextEmpty) {
    _OnSuggestionCategoryPreviewSlotPressed(next);
  } else if (m_Settings.autoHideOptionsOnPick) {
    // With no category on show, pressing the same slot again opens its options; otherwise the slot
    // handler would take it for a repeat and ignore it.
    m_CurrentCategoryIndex = -1;
    if (_IsCompanionApp()) {
      if (IPickerCardRow* row = m_Parts.companionAppCardLayout.get())
        AddIfAny(*m_FeedbackController, row->CreateResetFeedback());
    } else if (auto* picker = m_SuggestionCardOptionPickerView.get()) {
      m_FeedbackController->Add(std::make_shared<Feedback::FeedbackResetSuggestionCardOptionPicker>(picker));
    }
  }
  _UpdateView();
  return true;
}

// [SECTION] Submit

void PickSuggestionView::_UpdateView() {
  // The button pulses only when the picks go from incomplete to complete. Exchanging a card
  // afterwards keeps the value true and gives no second pulse, while an opening with an empty
  // category sets it back to false. The hints below, however, are queued on each call made while
  // submitting is possible.
  const bool canSubmit = CanSubmit();
  if (auto* button = m_SubmitButton.get()) button->SetInteractable(canSubmit);
  if (canSubmit && !m_SubmitWasPossible) _PulseSubmitButton();
  m_SubmitWasPossible = canSubmit;
  if (!canSubmit || !m_GameContext) return;

  Feedback::FeedbackController* queue = m_GameContext->GetFeedbackController();
  Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (!queue || !registry || !gameData) return;
  auto& view = registry->ViewFeedbackDispatchers;
  const bool companion = _IsCompanionApp();
  if (U::IsHumanFeedbackType(*m_GameContext, m_PickingPlayerId))
    queue->Add(
        Feedback::MakeFeedbackDispatchEvent(view.FTUEHideDispatcher, gameData->GameType() == Data::EGameType::LocalPlay
                                                                         ? EFTUEStep::SUGGESTION_CARDS_COMPANION_APP
                                                                         : EFTUEStep::SUGGESTION_CARDS));
  if (gameData->GameMode() == Data::EGameMode::Variant) {
    queue->Add(Feedback::MakeFeedbackDispatchEvent(
        view.FTUEInGameDispatcher,
        companion ? EFTUEStep::VARNELL_KEY_SUGGESTION_COMPANION_APP : EFTUEStep::VARNELL_KEY_SUGGESTION));
  } else if (gameData->GameMode() == Data::EGameMode::Classic || gameData->GameMode() == Data::EGameMode::ViriCards) {
    const auto current = gameData->GetCurrentPlayer();
    // The accusation picker inherits this method, so the hint about making a suggestion is held
    // back while the current player's state is PickAccusation.
    const bool accusing =
        current && current->LogicStateIndex() == static_cast<int>(Players::EPlayerState::PickAccusation);
    if (!accusing)
      queue->Add(Feedback::MakeFeedbackDispatchEvent(
          view.FTUEInGameDispatcher,
          companion ? EFTUEStep::SUGGESTION_SUGGEST_COMPANION_APP : EFTUEStep::SUGGESTION_SUGGEST));
  }
}

void PickSuggestionView::_PulseSubmitButton() {
  auto* button = m_SubmitButton.get();
  Engine::SceneObject* object = button ? button->sceneObject() : nullptr;
  if (!object) return;
  // A pulse may still be running. Cancelling it and restoring the scale to 1 makes the new one
  // start from the normal size and not from a half-grown button.
  Engine::Tween::Glidex::Cancel(object);
  object->transform()->SetLocalScale(Engine::Vector3(1.0f));
  Engine::Tween::Glidex::Sequence()
      .Append(Engine::Tween::Glidex::Scale(object, Engine::Vector3(kSubmitPulseScale), kSubmitPulseDuration))
      .Append(Engine::Tween::Glidex::Scale(object, Engine::Vector3(1.0f), kSubmitPulseDuration));
}

// A press with a card missing raises nothing (the button is not
// interactable then anyway); neither does one before any opening.
void PickSuggestionView::_OnSubmitButtonPressed() {
  // Reached from the button, its key and PressFocused, so the test cannot be left to the button's
  // interactable state. Passing it also means the context exists. The view does not close itself
  // here; that is the work of the end event.
  if (!CanSubmit()) return;
  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
    registry->InputDispachers.SuggestionPickedDispatcher.Dispatch(_PickedSet());
}

}  // namespace Vesko::View

/*
 * Connects the pickers' list methods to the feedback steps that run them. A set-up step has the
 * picker build its options first, because the show steps are then made from the resulting list,
 * and starts its group last, once it is filled. If the picker is gone by then, the group starts
 * without those steps. The resets differ: the card picker is hidden first and emptied at the end,
 * while the category and player lists are emptied at the start with the picker's visibility left
 * alone.
 */
#include "views/match/pickers/steps/FeedbackPickerSteps.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/categoryoption/ISuggestionCategoryOptionView.h"
#include "views/match/pickers/PlayerOptionPickerView.h"
#include "views/match/pickers/PlayerOptionView.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"
#include "views/match/pickers/SuggestionCategoryOptionPickerView.h"

namespace Vesko::Feedback {

using Common::FeedbackViewSetInteractable;
using Common::FeedbackViewSetVisible;

// The picker must not be null, whereas null entries among the options are skipped. The steps are
// made for the options passed in, so the list has to be filled before this is called.
void AddShowPickerAndOptions(ParallelFeedback& group, View::BaseView* picker,
                             const std::vector<View::BaseView*>& options) {
  // Read once while the group is being built, so all options get the same value even if the
  // picker's state changes before their steps run.
  const bool interactable = picker->Interactable();
  group.Add(std::make_shared<FeedbackViewSetVisible>(picker, true));
  for (View::BaseView* option : options) {
    if (!option) continue;
    group.Add(std::make_shared<FeedbackViewSetVisible>(option, true));
    group.Add(std::make_shared<FeedbackViewSetInteractable>(option, interactable));
  }
}

namespace {
// Converts a picker's typed option list into the BaseView list that AddShowPickerAndOptions takes,
// in the same order and with one entry per option.
template <class Option>
std::vector<View::BaseView*> AsViews(const std::vector<Option*>& options) {
  std::vector<View::BaseView*> views;
  views.reserve(options.size());
  for (Option* option : options) {
    // Chosen at compile time: an option class derived from BaseView converts by itself, any other
    // type must offer AsView. The test needs the complete option class, so its header has to be
    // included here.
    if constexpr (std::is_base_of_v<View::BaseView, Option>)
      views.push_back(option);
    else
      views.push_back(option->AsView());
  }
  return views;
}
}  // namespace

// [SECTION] Card option picker

FeedbackSetupSuggestionCardOptionPicker::FeedbackSetupSuggestionCardOptionPicker(
    View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView, std::string pickingPlayerId,
    DataStore::ECardCategory cardCategory, Data::GameCardSet pickedCardSet, Data::GameCardSet lockedCards)
    : m_Picker(suggestionCardOptionPickerView),
      m_PickingPlayerId(std::move(pickingPlayerId)),
      m_CardCategory(cardCategory),
      m_PickedCardSet(pickedCardSet),
      m_LockedCards(lockedCards) {}

void FeedbackSetupSuggestionCardOptionPicker::OnStart() {
  if (auto* picker = m_Picker.get()) {
    // Fills the option list, which the two calls below depend on.
    picker->FEEDBACK_SetupView(m_PickingPlayerId, m_CardCategory, m_PickedCardSet, m_LockedCards);
    // Called here and not in the constructor, where a virtual call would not reach the
    // accusation's override.
    _AddLeadingSteps();
    AddShowPickerAndOptions(*this, picker, AsViews(picker->OptionViews()));
  }
  ParallelFeedback::OnStart();
}

FeedbackSetupAccusationCardOptionPicker::FeedbackSetupAccusationCardOptionPicker(
    View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView, std::string pickingPlayerId,
    DataStore::ECardCategory cardCategory, Data::GameCardSet pickedCardSet, Data::GameCardSet lockedCards,
    Data::GameCardSet solutionCards)
    : FeedbackSetupSuggestionCardOptionPicker(suggestionCardOptionPickerView, std::move(pickingPlayerId), cardCategory,
                                              pickedCardSet, lockedCards),
      m_SolutionCards(solutionCards) {}

// Runs after the picker's list has been filled and before the visibility steps are added, so the
// marking step stands first in the group.
void FeedbackSetupAccusationCardOptionPicker::_AddLeadingSteps() {
  Add(std::make_shared<FeedbackSetupAccusationPriorityCards>(m_Picker.get(), m_SolutionCards));
}

FeedbackSetupAccusationPriorityCards::FeedbackSetupAccusationPriorityCards(
    View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView, Data::GameCardSet viriSheetSolutionCards)
    : m_Picker(suggestionCardOptionPickerView), m_SolutionCards(viriSheetSolutionCards) {}

// Reads the option list when the step ends, not when it is created, so it marks whatever options
// the picker holds by then. Setting up an option hides its mark, so this has to come after the
// set-up.
void FeedbackSetupAccusationPriorityCards::OnEnd() {
  auto* picker = m_Picker.get();
  if (!picker) return;
  // Sets the mark both ways: with cards A and B listed and only B in the set, B's mark goes on and
  // A's goes off.
  for (View::SuggestionCardOptionView* option : picker->OptionViews())
    option->SetAccusationTargetEnabled(m_SolutionCards.Contains(option->GameCardId()));
}

FeedbackResetSuggestionCardOptionPicker::FeedbackResetSuggestionCardOptionPicker(
    View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView)
    : m_Picker(suggestionCardOptionPickerView) {}

// Only the hiding is done here; the options stay in the list so that they are still there while
// the picker is being hidden.
void FeedbackResetSuggestionCardOptionPicker::OnStart() {
  if (auto* picker = m_Picker.get()) Add(std::make_shared<FeedbackViewSetVisible>(picker, false));
  ParallelFeedback::OnStart();
}

void FeedbackResetSuggestionCardOptionPicker::OnEnd() {
  ParallelFeedback::OnEnd();
  // The picker is looked up again because it may have gone since the start.
  if (auto* picker = m_Picker.get()) picker->FEEDBACK_ResetView();
}

// [SECTION] Category option picker

FeedbackSetupSuggestionCategoryOptionPicker::FeedbackSetupSuggestionCategoryOptionPicker(
    View::SuggestionCategoryOptionPickerView* optionPickerView, std::vector<DataStore::ECardCategory> categories,
    Engine::SceneObject* initialUpTarget, int selectedIndex, bool invokeInitialSelection)
    : m_Picker(optionPickerView),
      m_Categories(std::move(categories)),
      m_InitialUpTarget(initialUpTarget),
      m_SelectedIndex(selectedIndex),
      m_InvokeInitialSelection(invokeInitialSelection) {}

void FeedbackSetupSuggestionCategoryOptionPicker::OnStart() {
  if (auto* picker = m_Picker.get()) {
    // With an initial selection the picked event is raised inside this call, before the steps that
    // show the picker and its options have been added.
    picker->FEEDBACK_SetupView(m_Categories, m_InitialUpTarget, m_InvokeInitialSelection, m_SelectedIndex);
    AddShowPickerAndOptions(*this, picker, AsViews(picker->OptionViews()));
  }
  ParallelFeedback::OnStart();
}

FeedbackResetSuggestionCategoryOptionPicker::FeedbackResetSuggestionCategoryOptionPicker(
    View::SuggestionCategoryOptionPickerView* optionPickerView)
    : m_Picker(optionPickerView) {}

// Empties the list at once, without a group or a hiding step.
void FeedbackResetSuggestionCategoryOptionPicker::OnStart() {
  if (auto* picker = m_Picker.get()) picker->FEEDBACK_ResetView();
}

FeedbackSuggestionCategoryOptionPickerSelectCategory::FeedbackSuggestionCategoryOptionPickerSelectCategory(
    View::SuggestionCategoryOptionPickerView* pickerView, int optionIndex)
    : m_Picker(pickerView), m_OptionIndex(optionIndex) {}

// Takes the same path as a press on the option, so listeners of the picked event are called; an
// index outside the list is logged by the picker.
void FeedbackSuggestionCategoryOptionPickerSelectCategory::OnStart() {
  if (m_Picker) m_Picker->FEEDBACK_SelectCategory(m_OptionIndex);
}

// [SECTION] Player option picker

FeedbackSetupPlayerOptionPicker::FeedbackSetupPlayerOptionPicker(View::PlayerOptionPickerView* playerOptionPickerView,
                                                                 std::vector<std::string> playerIds)
    : m_Picker(playerOptionPickerView), m_PlayerIds(std::move(playerIds)) {}

// The same order as for the other lists: fill, add the show steps for the new options, then start
// the group.
void FeedbackSetupPlayerOptionPicker::OnStart() {
  if (auto* picker = m_Picker.get()) {
    picker->FEEDBACK_SetupView(m_PlayerIds);
    AddShowPickerAndOptions(*this, picker, AsViews(picker->OptionViews()));
  }
  ParallelFeedback::OnStart();
}

FeedbackResetPlayerOptionPicker::FeedbackResetPlayerOptionPicker(View::PlayerOptionPickerView* playerOptionPickerView)
    : m_Picker(playerOptionPickerView) {}

// Like the category reset, this leaves the picker itself shown or hidden as it was.
void FeedbackResetPlayerOptionPicker::OnStart() {
  if (auto* picker = m_Picker.get()) picker->FEEDBACK_ResetView();
}

}  // namespace Vesko::Feedback

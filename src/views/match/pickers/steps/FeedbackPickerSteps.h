#pragma once
// The steps through which the pickers' option lists are filled, emptied and
// switched: the card option list of the suggestion and accusation pickers,
// the category list and the player list. A set-up step fills the list when
// it starts (while the picker exists), then shows the picker and every
// option, giving each option the picker's interactable state as it is at
// that moment; all of it happens at once. The accusation's set-up first
// marks the priority cards among the options.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/content/ECardCategory.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/IFeedback.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/state/GameCardSet.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::View {
class BaseView;
class PlayerOptionPickerView;
class SuggestionCardOptionPickerView;
class SuggestionCategoryOptionPickerView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

// Adds to the group: the picker shown, and each option shown and given the
// picker's interactable state.
void AddShowPickerAndOptions(ParallelFeedback& group, View::BaseView* picker,
                             const std::vector<View::BaseView*>& options);

class FeedbackSetupSuggestionCardOptionPicker : public ParallelFeedback {
public:
  FeedbackSetupSuggestionCardOptionPicker(View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView,
                                          std::string pickingPlayerId, DataStore::ECardCategory cardCategory,
                                          Data::GameCardSet pickedCardSet, Data::GameCardSet lockedCards);
  void OnStart() override;

protected:
  // Steps that go into the group before the visibility steps.
  virtual void _AddLeadingSteps() {}

  Engine::Ref<View::SuggestionCardOptionPickerView> m_Picker;
  std::string m_PickingPlayerId;
  DataStore::ECardCategory m_CardCategory;
  Data::GameCardSet m_PickedCardSet;
  Data::GameCardSet m_LockedCards;
};

class FeedbackSetupAccusationCardOptionPicker : public FeedbackSetupSuggestionCardOptionPicker {
public:
  FeedbackSetupAccusationCardOptionPicker(View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView,
                                          std::string pickingPlayerId, DataStore::ECardCategory cardCategory,
                                          Data::GameCardSet pickedCardSet, Data::GameCardSet lockedCards,
                                          Data::GameCardSet solutionCards);

protected:
  void _AddLeadingSteps() override;

private:
  Data::GameCardSet m_SolutionCards;
};

// At its end, each option of the picker shows the priority mark exactly
// when its card is in the set.
class FeedbackSetupAccusationPriorityCards : public Feedback {
public:
  FeedbackSetupAccusationPriorityCards(View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView,
                                       Data::GameCardSet viriSheetSolutionCards);
  void OnEnd() override;

private:
  Engine::Ref<View::SuggestionCardOptionPickerView> m_Picker;
  Data::GameCardSet m_SolutionCards;
};

// Hides the picker when it starts; at its end, after its group, empties the
// list (while the picker exists).
class FeedbackResetSuggestionCardOptionPicker : public ParallelFeedback {
public:
  explicit FeedbackResetSuggestionCardOptionPicker(
      View::SuggestionCardOptionPickerView* suggestionCardOptionPickerView);
  void OnStart() override;
  void OnEnd() override;

private:
  Engine::Ref<View::SuggestionCardOptionPickerView> m_Picker;
};

class FeedbackSetupSuggestionCategoryOptionPicker : public ParallelFeedback {
public:
  FeedbackSetupSuggestionCategoryOptionPicker(View::SuggestionCategoryOptionPickerView* optionPickerView,
                                              std::vector<DataStore::ECardCategory> categories,
                                              Engine::SceneObject* initialUpTarget, int selectedIndex,
                                              bool invokeInitialSelection);
  void OnStart() override;

private:
  Engine::Ref<View::SuggestionCategoryOptionPickerView> m_Picker;
  std::vector<DataStore::ECardCategory> m_Categories;
  Engine::SceneObject* m_InitialUpTarget;
  int m_SelectedIndex;
  bool m_InvokeInitialSelection;
};

class FeedbackResetSuggestionCategoryOptionPicker : public Feedback {
public:
  explicit FeedbackResetSuggestionCategoryOptionPicker(View::SuggestionCategoryOptionPickerView* optionPickerView);
  void OnStart() override;

private:
  Engine::Ref<View::SuggestionCategoryOptionPickerView> m_Picker;
};

class FeedbackSuggestionCategoryOptionPickerSelectCategory : public Feedback {
public:
  FeedbackSuggestionCategoryOptionPickerSelectCategory(View::SuggestionCategoryOptionPickerView* pickerView,
                                                       int optionIndex);
  void OnStart() override;

private:
  View::SuggestionCategoryOptionPickerView* m_Picker;
  int m_OptionIndex;
};

class FeedbackSetupPlayerOptionPicker : public ParallelFeedback {
public:
  FeedbackSetupPlayerOptionPicker(View::PlayerOptionPickerView* playerOptionPickerView,
                                  std::vector<std::string> playerIds);
  void OnStart() override;

private:
  Engine::Ref<View::PlayerOptionPickerView> m_Picker;
  std::vector<std::string> m_PlayerIds;
};

class FeedbackResetPlayerOptionPicker : public Feedback {
public:
  explicit FeedbackResetPlayerOptionPicker(View::PlayerOptionPickerView* playerOptionPickerView);
  void OnStart() override;

private:
  Engine::Ref<View::PlayerOptionPickerView> m_Picker;
};

}  // namespace Vesko::Feedback

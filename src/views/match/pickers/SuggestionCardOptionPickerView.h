#pragma once
// The card option list of the suggestion and accusation pickers on the main
// screen: one option per card of a category, made through the view factory
// under the content rectangle (raised to y = 275 for the rooms, 0 for the
// others), the picking player's own cards shown with a badge in the
// player's colour, the cards already picked marked selected and the locked
// ones darkened. While the list is interactable its options breathe between
// 1 and 1.05 every 0.6 s (only those neither selected nor locked). A click
// on an option is passed on as SuggestionCardOptionSelectedEvent; the list
// raises no game input itself.

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/content/ECardCategory.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class TextLabel;
}
namespace Vesko {
class CaseFiles;
}

namespace Vesko::View {

class SuggestionCardOptionView;

class SuggestionCardOptionPickerView : public Engine::Cloneable<SuggestionCardOptionPickerView, BaseView> {
public:
  static constexpr const char* kLogChannel = "SuggestionCardOptionPickerView";
  static constexpr float kRoomContentY = 275.0f;
  static constexpr float kPulseScale = 1.05f;
  static constexpr float kPulseDuration = 0.6f;

  SuggestionCardOptionPickerView() = default;
  SuggestionCardOptionPickerView(const SuggestionCardOptionPickerView& other);

  // The parent of the options, and the optional header and its label.
  void SetParts(Engine::UI::RectTransform* content, Engine::SceneObject* categoryHeader,
                Engine::UI::TextLabel* categoryNameLabel);
  // Passed to every option made afterwards (null: none).
  void SetCaseFiles(const CaseFiles* caseFiles) { m_CaseFiles = caseFiles; }

  // Rebuilds the list for the category (see the file comment).
  void FEEDBACK_SetupView(const std::string& pickingPlayerId, DataStore::ECardCategory category,
                          Data::GameCardSet pickedCards, Data::GameCardSet lockedCards);
  // Disposes of every option and hides the header.
  void FEEDBACK_ResetView();
  // Unmarks the option selected before (while it exists) and marks this one.
  void SetSelectedOptionView(SuggestionCardOptionView* option);
  // The base flag, passed to every option; the breathing runs while true.
  void SetInteractable(bool interactable) override;

  // "GeneralInGame/Text/Choose<Category>Suggest"; the enumerator's name for
  // any other value.
  static std::string GetLocKey(DataStore::ECardCategory category);

  const std::vector<SuggestionCardOptionView*>& OptionViews() const { return m_SuggestionCardOptionViews; }
  SuggestionCardOptionView* SelectedOptionView() const;
  bool IsPulsing() const;

  Engine::Event<SuggestionCardOptionView*> SuggestionCardOptionSelectedEvent;

  void OnDestroy() override;

private:
  void _OnOptionClicked(SuggestionCardOptionView* option);
  void _UpdateInteractiveState();
  void _StopPulse();

  Engine::Ref<Engine::UI::RectTransform> m_Content;
  Engine::Ref<Engine::SceneObject> m_SuggestionCategoryHeader;
  Engine::Ref<Engine::UI::TextLabel> m_SuggestionCategoryNameLabel;
  const CaseFiles* m_CaseFiles = nullptr;
  std::vector<SuggestionCardOptionView*> m_SuggestionCardOptionViews;
  Engine::Ref<SuggestionCardOptionView> m_SelectedOptionView;
  int m_PulseTweenId = -1;
};

}  // namespace Vesko::View

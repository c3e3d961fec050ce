/*
 * Makes one option view per category and turns a press on one of them into a single event of the
 * picker. A pointer press and FEEDBACK_SelectCategory both end in _OnOptionSelected, which records
 * the index, clears the highlights and then raises the event. The current index is a position in
 * the option list, so whatever empties the list also sets it back to -1. Set-up needs the game
 * context and appends to the list, so FEEDBACK_ResetView belongs between two set-ups.
 */
#include "views/match/pickers/SuggestionCategoryOptionPickerView.h"

#include <string>
#include <utility>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/base/ViewFactory.h"
#include "views/match/categoryoption/ISuggestionCategoryOptionView.h"

namespace Vesko::View {

// A copy takes over the container reference and shares the icons, but starts with no options, no
// current index and no listeners: the options belong to the picker that made them.
SuggestionCategoryOptionPickerView::SuggestionCategoryOptionPickerView(const SuggestionCategoryOptionPickerView& other)
    : Cloneable(other),
      m_Container(other.m_Container),
      m_SuspectCategoryIcon(other.m_SuspectCategoryIcon),
      m_WeaponCategoryIcon(other.m_WeaponCategoryIcon),
      m_RoomCategoryIcon(other.m_RoomCategoryIcon) {}

void SuggestionCategoryOptionPickerView::SetCategoryIcons(std::shared_ptr<Engine::Sprite> suspect,
                                                          std::shared_ptr<Engine::Sprite> weapon,
                                                          std::shared_ptr<Engine::Sprite> room) {
  m_SuspectCategoryIcon = std::move(suspect);
  m_WeaponCategoryIcon = std::move(weapon);
  m_RoomCategoryIcon = std::move(room);
}

std::shared_ptr<Engine::Sprite> SuggestionCategoryOptionPickerView::IconFor(DataStore::ECardCategory category) const {
  switch (category) {
    case DataStore::ECardCategory::Suspect:
      return m_SuspectCategoryIcon;
    case DataStore::ECardCategory::Weapon:
      return m_WeaponCategoryIcon;
    case DataStore::ECardCategory::Room:
      return m_RoomCategoryIcon;
    default:
      return nullptr;
  }
}

void SuggestionCategoryOptionPickerView::FEEDBACK_SetupView(const std::vector<DataStore::ECardCategory>& categories,
                                                            Engine::SceneObject* /*initialUpTarget*/,
                                                            bool invokeInitialSelection, int selectedIndex) {
  // Options are created from the context, so without it nothing is made and the initial selection
  // is skipped too.
  if (!m_GameContext) {
    QztLogger::M::LogError(kLogChannel, "Cannot list categories before the view is initialised");
    return;
  }
  for (DataStore::ECardCategory category : categories) {
    ISuggestionCategoryOptionView* option = ISuggestionCategoryOptionView::Create(*m_GameContext, m_Container.get());
    // A failed creation ends the loop but keeps the options made so far. If the second of three
    // categories fails, one option is left, and a selectedIndex of 1 is then logged as out of
    // range.
    if (!option) break;
    option->Setup(category, IconFor(category));
    option->SetSelected(false);
    // The press hands over the option, not its index; the index is looked up at that moment.
    option->SuggestionCategoryOptionPressedEvent.Add(
        this, [this](ISuggestionCategoryOptionView* pressed) { _OnOptionSelected(pressed); });
    m_SuggestionCategoryOptionViews.push_back(option);
  }
  // Runs after the loop so that every index is in place. The picked event is raised inside this
  // call, so a listener must be added before set-up to hear it.
  if (invokeInitialSelection) FEEDBACK_SelectCategory(selectedIndex);
}

void SuggestionCategoryOptionPickerView::FEEDBACK_SelectCategory(int index) {
  if (index < 0 || index >= static_cast<int>(m_SuggestionCategoryOptionViews.size())) {
    QztLogger::M::LogError(kLogChannel, "No category option " + std::to_string(index) + " to select");
    return;
  }
  _OnOptionSelected(m_SuggestionCategoryOptionViews[index]);
}

void SuggestionCategoryOptionPickerView::_OnOptionSelected(ISuggestionCategoryOptionView* option) {
  int index = -1;
  for (int i = 0; i < static_cast<int>(m_SuggestionCategoryOptionViews.size()); ++i)
    if (m_SuggestionCategoryOptionViews[i] == option) index = i;
  if (index < 0) return;  // an option of an earlier list
  // Stored before the event, so a listener that reads CurrentSelectedIndex gets the new value.
  m_CurrentSelectedIndex = index;
  for (ISuggestionCategoryOptionView* each : m_SuggestionCategoryOptionViews) each->SetHighlightState(false, true);
  // Raised after the loop over the options, so a listener that changes the list does not disturb
  // that loop.
  SuggestionCategoryOptionPickedEvent.Invoke(option);
}

void SuggestionCategoryOptionPickerView::FEEDBACK_ResetView() {
  for (ISuggestionCategoryOptionView* option : m_SuggestionCategoryOptionViews)
    ViewFactory::DisposeView(option->AsView());
  // The list holds plain pointers, which must not outlive the views just disposed of.
  m_SuggestionCategoryOptionViews.clear();
  m_CurrentSelectedIndex = -1;
}

// Reaches only the options that exist now; options made later get the picker's state from the
// steps that show them.
void SuggestionCategoryOptionPickerView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  for (ISuggestionCategoryOptionView* option : m_SuggestionCategoryOptionViews)
    if (BaseView* view = option->AsView()) view->SetInteractable(interactable);
}

void SuggestionCategoryOptionPickerView::Cleanup() {
  if (Engine::Transform* container = m_Container.get()) {
    // Goes from the last child to the first, so the indexes still to be visited stay valid even if
    // a destroyed child leaves the container at once.
    for (int i = container->childCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(container->GetChild(i)->sceneObject());
  }
  m_SuggestionCategoryOptionViews.clear();
  m_CurrentSelectedIndex = -1;
  BaseView::Cleanup();
}

}  // namespace Vesko::View

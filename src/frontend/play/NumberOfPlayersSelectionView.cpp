/*
 * Builds the row of seat-count buttons in code and maps a count back to its entry. The view's Init
 * destroys the old entries, makes one per count and hands them to the selection group, which then
 * owns the list that lookups search.
 */
#include "frontend/play/NumberOfPlayersSelectionView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "frontend/play/PlayScreen.h"

namespace Vesko::Play {

void NumberOfPlayersEntry::Init(int numberOfPlayersValue) {
  m_NumberOfPlayersValue = numberOfPlayersValue;
  // The text is written only if a button is set, so SetButton has to come before Init.
  if (UI::VeskoButton* button = m_Button.get()) button->SetText(std::to_string(numberOfPlayersValue));
}

void NumberOfPlayersSelectionView::Init(UI::MenuSystem::ESelectionMode selectionMode, std::vector<int> defaultSelection) {
  _SetSelectionMode(selectionMode);
  _SetDefaultSelection(std::move(defaultSelection));
  Engine::SceneObject* container = m_EntryContainer.get() ? m_EntryContainer.get() : sceneObject();
  for (const Engine::Ref<NumberOfPlayersEntry>& old : m_Entries)
    if (NumberOfPlayersEntry* entry = old.get()) Engine::SceneObject::Destroy(entry->sceneObject());
  std::vector<NumberOfPlayersEntry*> entries;
  constexpr int count = kMaxPlayers - kMinPlayers + 1;
  for (int value = kMinPlayers; value <= kMaxPlayers; ++value) {
    // Centres the row on 0: with four entries the middle index is 1.5, so counts 3 to 6 land at
    // -390, -130, 130 and 390. Buttons 220 wide leave gaps of 40.
    const float x = (static_cast<float>(value - kMinPlayers) - (count - 1) / 2.0f) * 260.0f;
    const std::string name = std::to_string(value) + "PlayersButton";
    PlayScreen::EntryLook look = PlayScreen::EntryButton(container, name.c_str(), {x, 0.0f}, {220.0f, 220.0f}, "", 96.0f);
    // The entry sits on the button's parent, which is the object the loop above destroys on the
    // next Init.
    auto* entry = look.button->sceneObject()->parent()->AddComponent<NumberOfPlayersEntry>();
    entry->SetButton(look.button);
    entry->SetFrames(look.normal, look.selected);
    entry->Init(value);
    entries.push_back(entry);
  }
  _SetEntries(std::move(entries));
}

// Null for a count outside the range, and for any count before Init.
NumberOfPlayersEntry* NumberOfPlayersSelectionView::_ConvertDataToEntry(const int& value) const {
  for (const Engine::Ref<NumberOfPlayersEntry>& ref : m_Entries)
    if (NumberOfPlayersEntry* entry = ref.get(); entry && entry->NumberOfPlayersValue() == value) return entry;
  return nullptr;
}

}  // namespace Vesko::Play

#pragma once
// The seat counts 3 to 6 as a row of entries: the number-of-seats step of
// creating an online game (mode None: each press reports its number) and the
// room filter's seat page (Multiple).

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/play/ButtonEntry.h"
#include "ui/menus/SelectionGroup.h"

namespace Vesko::Play {

class NumberOfPlayersEntry : public ButtonEntry<NumberOfPlayersEntry> {
public:
  void Init(int numberOfPlayersValue);
  int NumberOfPlayersValue() const { return m_NumberOfPlayersValue; }

private:
  int m_NumberOfPlayersValue = 0;
};

class NumberOfPlayersSelectionView : public UI::MenuSystem::SelectionGroup<NumberOfPlayersEntry, int> {
public:
  static constexpr int kMinPlayers = 3;
  static constexpr int kMaxPlayers = 6;

  // Where the entries go (this object's own when unset).
  void SetEntryContainer(Engine::SceneObject* container) { m_EntryContainer = container; }
  // Makes the four entries afresh, 3 to 6, with that mode and selection.
  void Init(UI::MenuSystem::ESelectionMode selectionMode, std::vector<int> defaultSelection);
  void Cleanup() {}
  void OnPreShow() {}
  // The entry of that count, or null.
  NumberOfPlayersEntry* EntryFor(int value) const { return _ConvertDataToEntry(value); }

protected:
  int _ConvertEntryToData(const NumberOfPlayersEntry& entry) const override { return entry.NumberOfPlayersValue(); }
  NumberOfPlayersEntry* _ConvertDataToEntry(const int& value) const override;

private:
  Engine::Ref<Engine::SceneObject> m_EntryContainer;
};

}  // namespace Vesko::Play

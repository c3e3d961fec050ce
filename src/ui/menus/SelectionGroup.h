#pragma once
// The base of the front end's choice lists (game mode, number of players,
// game-setup page, theme): a scene component over an array of selectable
// entries that keeps the selected data values, changes them when an entry
// is pressed, by its selection mode, keeps every entry's selected look in
// step, and raises OnSelectionChanged with its selection list.
//
//   Single    pressing an unselected entry selects only it; pressing the
//             selected one changes nothing (no event)
//   Multiple  pressing toggles the entry's value in the selection (event
//             each time)
//   None      pressing makes the selection exactly that value (event) while
//             no entry ever looks selected; any other value acts as None
//
// Presses count only between BecomeActive and BecomeInactive, which the
// menus holding the groups call when they gain and lose focus; each
// BecomeActive subscribes once more, so callers pair them. A concrete group
// fixes the entry class (a component implementing ISelectableEntry of
// itself) and the data type, and maps between them. Values compare with the
// data type's ==. Main thread only.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/json/EnumInfo.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Vesko::UI::MenuSystem {

enum class ESelectionMode : std::int32_t { None = 0, Single = 1, Multiple = 2 };
ENGINE_ENUM(ESelectionMode, ByNumber, "Vesko.UI.ESelectionMode, Vesko", None, Single, Multiple)

template <class EntryType>
class ISelectableEntry {
public:
  virtual ~ISelectableEntry() = default;

  // Raised by the entry, with itself, when it is pressed.
  virtual Engine::Event<EntryType&>& OnEntryPressed() = 0;
  virtual bool IsEntrySelected() const = 0;
  virtual void SetEntrySelected(bool selectedState) = 0;
};

template <class EntryType, class DataType>
class SelectionGroup : public Engine::Component {
public:
  const std::vector<Engine::Ref<EntryType>>& Entries() const { return m_Entries; }
  // A copy of the selection.
  std::vector<DataType> Selection() const { return m_Selection; }

  // Raised with the group's own selection list.
  Engine::Event<const std::vector<DataType>&> OnSelectionChanged;

  // Replaces the selection, refreshes the entries, then raises the event.
  void SetSelection(std::vector<DataType> selection) {
    m_Selection = std::move(selection);
    _RefreshEntries();
    OnSelectionChanged.Invoke(m_Selection);
  }

  // Adds the press handler to every entry (once more per call).
  virtual void BecomeActive() {
    for (const Engine::Ref<EntryType>& ref : m_Entries) {
      EntryType* entry = ref.get();
      if (entry == nullptr) continue;
      const Engine::ListenerId id =
          entry->OnEntryPressed().Add(this, [this](EntryType& pressed) { _OnEntryPressed(pressed); });
      m_Subscriptions.push_back({ref, id});
    }
  }
  // Removes one press handler from every entry.
  virtual void BecomeInactive() {
    for (const Engine::Ref<EntryType>& ref : m_Entries) {
      EntryType* entry = ref.get();
      if (entry == nullptr) continue;
      for (auto it = m_Subscriptions.rbegin(); it != m_Subscriptions.rend(); ++it) {
        if (it->entry.get() != entry) continue;
        entry->OnEntryPressed().Remove(it->id);
        m_Subscriptions.erase(std::next(it).base());
        break;
      }
    }
  }

protected:
  SelectionGroup() = default;
  // Copies the mode, the entries and the selection; not the listeners nor
  // the entries' subscriptions.
  SelectionGroup(const SelectionGroup& other)
      : Engine::Component(other),
        m_SelectionMode(other.m_SelectionMode),
        m_Entries(other.m_Entries),
        m_Selection(other.m_Selection) {}

  virtual DataType _ConvertEntryToData(const EntryType& entry) const = 0;
  virtual EntryType* _ConvertDataToEntry(const DataType& data) const = 0;

  // Replaces the selection and refreshes the entries, without the event.
  void _SetDefaultSelection(std::vector<DataType> defaultSelection) {
    m_Selection = std::move(defaultSelection);
    _RefreshEntries();
  }
  // The entries' looks follow at the next refresh.
  void _SetSelectionMode(ESelectionMode selectionMode) { m_SelectionMode = selectionMode; }
  void _SetEntries(std::vector<EntryType*> entries) {
    m_Entries.assign(entries.begin(), entries.end());
    _RefreshEntries();
  }
  ESelectionMode _SelectionMode() const { return m_SelectionMode; }

  // Every entry looks selected exactly when its value is selected and the
  // mode shows selections (Single or Multiple; any other value acts as None).
  void _RefreshEntries() {
    const bool shows = m_SelectionMode == ESelectionMode::Single || m_SelectionMode == ESelectionMode::Multiple;
    for (const Engine::Ref<EntryType>& ref : m_Entries) {
      if (EntryType* entry = ref.get()) entry->SetEntrySelected(shows && _IsSelected(_ConvertEntryToData(*entry)));
    }
  }

  ESelectionMode m_SelectionMode = ESelectionMode::Single;
  std::vector<Engine::Ref<EntryType>> m_Entries;
  std::vector<DataType> m_Selection;

private:
  struct Subscription {
    Engine::Ref<EntryType> entry;
    Engine::ListenerId id;
  };

  bool _IsSelected(const DataType& value) const {
    return std::find(m_Selection.begin(), m_Selection.end(), value) != m_Selection.end();
  }

  void _OnEntryPressed(EntryType& entry) {
    const DataType value = _ConvertEntryToData(entry);
    switch (m_SelectionMode) {
      case ESelectionMode::Single:
        if (!_IsSelected(value)) {
          m_Selection = {value};
          OnSelectionChanged.Invoke(m_Selection);
          entry.SetEntrySelected(true);
        }
        break;
      case ESelectionMode::Multiple: {
        auto it = std::find(m_Selection.begin(), m_Selection.end(), value);
        if (it != m_Selection.end())
          m_Selection.erase(it);
        else
          m_Selection.push_back(value);
        OnSelectionChanged.Invoke(m_Selection);
        entry.SetEntrySelected(_IsSelected(value));
        break;
      }
      default:
        m_Selection = {value};
        OnSelectionChanged.Invoke(m_Selection);
        entry.SetEntrySelected(false);
        break;
    }
    _RefreshEntries();
  }

  std::vector<Subscription> m_Subscriptions;
};

}  // namespace Vesko::UI::MenuSystem

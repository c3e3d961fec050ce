#pragma once
// This device's own data of a match: the notes the player took here and the
// device's seat (the two members written inside the saved-game record and
// in the companion's record message), and, rebuilt at run time, the history
// of local actions with its cursor and the index of the notes system's
// state that should be active.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "game/state/ViriSheetNotes.h"

namespace Vesko {

class LocalAction;

class LocalGameData {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.LocalGameData, Vesko")

  LocalGameData() = default;
  LocalGameData(std::optional<std::string> localPlayerId, std::shared_ptr<Data::ViriSheetNotes> notes)
      : m_LocalViriSheetNotes(std::move(notes)), m_LocalPlayerId(std::move(localPlayerId)) {}

  const std::shared_ptr<Data::ViriSheetNotes>& LocalViriSheetNotes() const { return m_LocalViriSheetNotes; }
  const std::optional<std::string>& LocalPlayerId() const { return m_LocalPlayerId; }

  // The local actions' setters.
  void ACTION_SetLocalViriSheetNotes(std::shared_ptr<Data::ViriSheetNotes> notes) {
    m_LocalViriSheetNotes = std::move(notes);
  }
  void ACTION_SetLocalPlayerId(const std::optional<std::string>& id) { m_LocalPlayerId = id; }
  // The same for set-ups that build a record by hand (loaders, tests).
  void SetLocalViriSheetNotes(std::shared_ptr<Data::ViriSheetNotes> notes) { ACTION_SetLocalViriSheetNotes(std::move(notes)); }
  void SetLocalPlayerId(const std::optional<std::string>& id) { ACTION_SetLocalPlayerId(id); }

  // The notes system's state that should be active (an ELocalState value;
  // 0 for none). Setting it here does not ask for a switch.
  int LocalStateIndex() const { return m_LocalStateIndex; }
  void LocalStateIndex(int index) { m_LocalStateIndex = index; }
  // Sets it and asks the notes system to switch on its next idle tick.
  void SetLocalStateIndex(int localStateIndex);
  bool CheckAndClearIsStateDirty();

  // Cuts the entries behind the cursor, appends the action and moves the
  // cursor to the new end. A null action is refused (logged).
  void RegisterLocalAction(std::shared_ptr<LocalAction> localAction);
  // Cursor steps (nothing drives them: the notes have no undo). Null when
  // there is nothing to step over.
  std::shared_ptr<LocalAction> GetUndoAction();
  std::shared_ptr<LocalAction> GetRedoAction();
  int PointerIndex() const { return m_PointerIndex; }
  const std::vector<std::shared_ptr<LocalAction>>& History() const { return m_History; }

  void Reflect(Engine::Json::Archive& a) {
    a("m_LocalViriSheetNotes", m_LocalViriSheetNotes);
    a("m_LocalPlayerId", m_LocalPlayerId);
  }

  // Public as the notes system writes the sheet in place.
  std::shared_ptr<Data::ViriSheetNotes> m_LocalViriSheetNotes;
  std::optional<std::string> m_LocalPlayerId;

private:
  int m_PointerIndex = 0;
  std::vector<std::shared_ptr<LocalAction>> m_History;
  int m_LocalStateIndex = 0;
  bool m_IsStateDirty = false;
};

}  // namespace Vesko

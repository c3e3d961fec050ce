/*
 * Tracks local actions with a cursor that counts the entries before it, from 0 to the history
 * size. Undo and redo only move the cursor and hand back the action; running it is left to the
 * caller.
 */
#include "game/state/LocalGameData.h"

#include "core/logging/M.h"
#include "game/local/LocalAction.h"

namespace Vesko {

void LocalGameData::SetLocalStateIndex(int localStateIndex) {
  m_LocalStateIndex = localStateIndex;
  m_IsStateDirty = true;
}

bool LocalGameData::CheckAndClearIsStateDirty() {
  // Several index changes between two checks are reported once.
  const bool dirty = m_IsStateDirty;
  m_IsStateDirty = false;
  return dirty;
}

void LocalGameData::RegisterLocalAction(std::shared_ptr<LocalAction> localAction) {
  if (!localAction) {
    QztLogger::M::LogError("LocalGameData", "RegisterLocalAction: no action given");
    return;
  }
  // With three actions and one undo the cursor is 2: the third is dropped and the new one takes
  // its place.
  if (m_PointerIndex < static_cast<int>(m_History.size())) m_History.resize(static_cast<std::size_t>(m_PointerIndex));
  m_History.push_back(std::move(localAction));
  m_PointerIndex = static_cast<int>(m_History.size());
}

std::shared_ptr<LocalAction> LocalGameData::GetUndoAction() {
  if (m_PointerIndex <= 0 || m_History.empty()) return nullptr;
  --m_PointerIndex;
  return m_History[static_cast<std::size_t>(m_PointerIndex)];
}

std::shared_ptr<LocalAction> LocalGameData::GetRedoAction() {
  if (m_PointerIndex >= static_cast<int>(m_History.size())) return nullptr;
  return m_History[static_cast<std::size_t>(m_PointerIndex++)];
}

}  // namespace Vesko

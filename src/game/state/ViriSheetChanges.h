#pragma once
// The automatic note changes one action produced, grouped per sheet owner
// and per target column, kept for the viri-sheet views to play back. Never
// written to JSON: every device derives the same changes when it runs the
// action.

#include <map>
#include <string>
#include <vector>

#include "game/state/ViriSheetNotesManager.h"

namespace Vesko::View {

class ViriSheetChanges {
public:
  using NoteChangeAction = Data::ViriSheetNotesManager::NoteChangeAction;
  using Changes = std::vector<NoteChangeAction>;
  // target column (a seat's player id or "Envelope") -> changes, in order.
  using ChangesByTarget = std::map<std::string, Changes>;

  void AddNotes(const std::string& viriSheetOwnerId, const std::string& targetPlayer, const Changes& newNotes);

  // Empty when the owner got no changes.
  const ChangesByTarget& GetChanges(const std::string& viriSheetOwnerId) const;
  // The presenters' reads: they never fail, and leave the owner's map and
  // the target's list behind (empty) when they were missing.
  Changes& GetPlayerNotesOnPlayer(const std::string& viriSheetOwnerId, const std::string& targetPlayer);
  ChangesByTarget& GetAllNotesOfPlayer(const std::string& viriSheetOwner);
  const std::map<std::string, ChangesByTarget>& All() const { return m_Changes; }
  bool Empty() const { return m_Changes.empty(); }

private:
  std::map<std::string, ChangesByTarget> m_Changes;
};

}  // namespace Vesko::View

/*
 * Groups note changes in a nested map, by sheet owner and then by target column, appending so that
 * earlier changes stay first.
 */
#include "game/state/ViriSheetChanges.h"

namespace Vesko::View {

void ViriSheetChanges::AddNotes(const std::string& viriSheetOwnerId, const std::string& targetPlayer,
                                const Changes& newNotes) {
  // An owner appears only once something changed on its sheet.
  if (newNotes.empty()) return;
  // Missing entries are created here; a second call for the same pair adds to its list.
  Changes& target = m_Changes[viriSheetOwnerId][targetPlayer];
  target.insert(target.end(), newNotes.begin(), newNotes.end());
}

const ViriSheetChanges::ChangesByTarget& ViriSheetChanges::GetChanges(const std::string& viriSheetOwnerId) const {
  // Static, so the returned reference stays valid when the owner is unknown.
  static const ChangesByTarget kNone;
  const auto it = m_Changes.find(viriSheetOwnerId);
  return it == m_Changes.end() ? kNone : it->second;
}

ViriSheetChanges::Changes& ViriSheetChanges::GetPlayerNotesOnPlayer(const std::string& viriSheetOwnerId,
                                                                  const std::string& targetPlayer) {
  // Looking up an unknown owner adds it, after which Empty() is false.
  return m_Changes[viriSheetOwnerId][targetPlayer];
}

ViriSheetChanges::ChangesByTarget& ViriSheetChanges::GetAllNotesOfPlayer(const std::string& viriSheetOwner) {
  return m_Changes[viriSheetOwner];
}

}  // namespace Vesko::View

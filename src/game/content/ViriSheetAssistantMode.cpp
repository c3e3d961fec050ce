/*
 * Init folds AssistedNotes into a bit mask, which AllowsChange tests through the same
 * PermissionBits mapping.
 */
#include "game/content/ViriSheetAssistantMode.h"

namespace Vesko::DataStore {

void ViriSheetAssistantMode::Init(const std::string&) {
  UniqueId = Name;
  std::uint32_t mask = 0;
  // Or-ing in the raw Numbers value, 7, would also grant bits 1, 2 and 4.
  for (Data::EViriSheetNote note : AssistedNotes) mask |= PermissionBits(note);
  AssistedNotesMask = static_cast<Data::EViriSheetNote>(mask);
}

bool ViriSheetAssistantMode::AllowsChange(Data::EViriSheetNote note) const {
  return (Data::ToBits(AssistedNotesMask) & PermissionBits(note)) != 0;
}

}  // namespace Vesko::DataStore

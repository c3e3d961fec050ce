#pragma once
// One level of automatic note-keeping: which notes the assistant may write.

#include <cstdint>
#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "game/state/EViriSheetNote.h"

namespace Vesko::DataStore {

class ViriSheetAssistantMode : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.ViriSheetAssistantMode, Vesko")

  static constexpr const char* DEFAULT = "Assisted";
  static constexpr const char* MANUAL = "Manual";
  // In the permission mask, number notes take the bit after the single-bit notes.
  static constexpr std::uint32_t kNumbersPermissionBit = 128;

  std::string Name;
  std::string LocKey;
  std::vector<Data::EViriSheetNote> AssistedNotes;
  // Computed by Init and stored with the record.
  Data::EViriSheetNote AssistedNotesMask = Data::EViriSheetNote::None;

  // The unique id becomes Name; the mask becomes AssistedNotes or-ed
  // together, Numbers counted as bit 128.
  void Init(const std::string& uniqueId) override;
  // Whether the mask shares a bit with the note (Numbers again as 128).
  bool AllowsChange(Data::EViriSheetNote note) const;

  static std::uint32_t PermissionBits(Data::EViriSheetNote note) {
    return note == Data::EViriSheetNote::Numbers ? kNumbersPermissionBit : Data::ToBits(note);
  }

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Name", Name);
    a("LocKey", LocKey);
    a("AssistedNotes", AssistedNotes);
    a("AssistedNotesMask", AssistedNotesMask);
  }
};

}  // namespace Vesko::DataStore

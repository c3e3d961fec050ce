#pragma once
// The content rule of one kind of viri-sheet note: which notes cannot share
// a cell with it.

#include <vector>

#include "core/datastore/Metadata.h"
#include "game/state/EViriSheetNote.h"

namespace Vesko::DataStore {

class ViriSheetNote : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.ViriSheetNote, Vesko")

  Data::EViriSheetNote Note = Data::EViriSheetNote::None;
  std::vector<Data::EViriSheetNote> Excludes;

  // The Excludes values or-ed together as they are (Numbers counts as its
  // value 7), computed on first read and kept.
  Data::EViriSheetNote ExclusivityMask() {
    if (!m_MaskSet) {
      m_ExclusivityMask = Data::EViriSheetNote::None;
      for (Data::EViriSheetNote note : Excludes) m_ExclusivityMask |= note;
      m_MaskSet = true;
    }
    return m_ExclusivityMask;
  }

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Note", Note);
    a("Excludes", Excludes);
  }

private:
  Data::EViriSheetNote m_ExclusivityMask = Data::EViriSheetNote::None;
  bool m_MaskSet = false;
};

}  // namespace Vesko::DataStore

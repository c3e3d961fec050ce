#pragma once
// The collection of the rich-presence statuses; it can write the desktop
// store's rich-presence localisation file.

#include <string>

#include "core/datastore/MetadataCollection.h"

namespace Vesko::DataStore {

class StatusCollection : public Qzt::DataStore::MetadataCollection {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.StatusCollection, Vesko")

  // Writes a "lang" block with one "tokens" block per enabled language of
  // the localisation package. False (logged) when the file cannot be written.
  bool Export(const std::string& destination);
  // The text Export writes.
  std::string BuildExport();

private:
  void _WriteLine(const std::string& line);
  void _OpenBlock();
  void _CloseBlock();

  std::string m_Export;
  int m_IndentLevel = 0;
};

}  // namespace Vesko::DataStore

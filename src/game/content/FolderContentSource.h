#pragma once
// Content read straight from a folder of content files (a built "datastore"
// bundle folder, or a tool's output): every collection file, and the word
// lists stored at "DataStore/UserNames". Files that cannot be read are
// logged, skipped and listed in Errors().

#include <string>
#include <vector>

#include "game/content/ContentSource.h"

namespace Vesko::DataStore {

class FolderContentSource : public ContentSource {
public:
  explicit FolderContentSource(std::string folder) : m_Folder(std::move(folder)) {}

  Collections LoadMetadataCollections() override;
  std::shared_ptr<UserNames> LoadUserNames() override;

  const std::vector<std::string>& Errors() const { return m_Errors; }

private:
  void _LoadOnce();

  std::string m_Folder;
  bool m_Loaded = false;
  Collections m_Collections;
  std::shared_ptr<UserNames> m_UserNames;
  std::vector<std::string> m_Errors;
};

}  // namespace Vesko::DataStore

#include "game/content/FolderContentSource.h"

#include <cctype>

#include "core/datastore/MetadataCollectionFile.h"
#include "game/content/ContentTypes.h"
#include "game/content/UserNames.h"

namespace Vesko::DataStore {

namespace {

// The resource system's rule: the end of the path without its extension,
// compared without regard to case.
bool PathEndsWith(const std::string& relativePath, std::string_view suffix) {
  std::string path = relativePath.substr(0, relativePath.rfind('.'));
  if (path.size() < suffix.size()) return false;
  const std::size_t start = path.size() - suffix.size();
  if (start > 0 && path[start - 1] != '/') return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(path[start + i])) !=
        std::tolower(static_cast<unsigned char>(suffix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

void FolderContentSource::_LoadOnce() {
  if (m_Loaded) return;
  m_Loaded = true;
  RegisterContentTypes();
  Qzt::DataStore::MetadataCollectionFile::FolderContent content =
      Qzt::DataStore::MetadataCollectionFile::LoadFolder(m_Folder);
  m_Collections = std::move(content.collections);
  m_Errors = std::move(content.errors);
  for (const auto& [path, object] : content.objects) {
    auto userNames = std::dynamic_pointer_cast<UserNames>(object);
    // A bundle folder holds its assets under the collection's own folder
    // name, so "UserNames" alone also matches.
    if (userNames && !m_UserNames && (PathEndsWith(path, "DataStore/UserNames") || PathEndsWith(path, "UserNames"))) {
      m_UserNames = userNames;
    }
  }
}

ContentSource::Collections FolderContentSource::LoadMetadataCollections() {
  _LoadOnce();
  return m_Collections;
}

std::shared_ptr<UserNames> FolderContentSource::LoadUserNames() {
  _LoadOnce();
  return m_UserNames;
}

}  // namespace Vesko::DataStore

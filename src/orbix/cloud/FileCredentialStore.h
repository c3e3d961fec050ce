#pragma once
// Credentials in one JSON file (name to secret) in a private folder: the
// folder 0700, the file 0600, replaced atomically (a kill leaves the old or
// the new file), a symbolic link in the folder's or the file's place
// refused. A damaged file reads as empty (logged) and is replaced by the
// next write.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "orbix/cloud/ICredentialStore.h"

namespace Qzt::Hub {

class FileCredentialStore : public ICredentialStore {
public:
  static constexpr const char* kFileName = "credentials.json";

  explicit FileCredentialStore(std::string folder);

  std::optional<std::string> Get(const std::string& name) override;
  bool Set(const std::string& name, const std::string& secret) override;
  bool Delete(const std::string& name) override;

  const std::string& Folder() const { return m_Folder; }
  std::string FilePath() const { return m_Folder + "/" + kFileName; }

  // The file's text as entries; nullopt when it is no object of texts.
  static std::optional<std::map<std::string, std::string>> Parse(std::string_view text);

private:
  // nullopt: the file could not be read safely (logged).
  std::optional<std::map<std::string, std::string>> Load();
  bool Save(const std::map<std::string, std::string>& entries);
  bool PrepareFolder();

  std::string m_Folder;
};

}  // namespace Qzt::Hub

#pragma once
// Empties a data folder for a fresh start of the QA scripts: the files
// directly in it stay; every sub-folder goes with its files unless it is
// named "sessions" or the current session's id, and the same rule applies
// inside the folders kept. Only a folder this program made for its data
// (marked when it was made) is touched; a symbolic link is never followed
// (one below the folder is removed as a link, its target left alone).

#include <string>
#include <vector>

namespace Vesko::Diagnostics {

class DataFolderCleaner {
public:
  struct Result {
    // The folder is not one this program made: nothing was touched.
    bool Refused = true;
    // False when refused or when a deletion failed.
    bool Cleared = false;
    std::string Error;
    // What was deleted, relative to the folder.
    std::vector<std::string> Deleted;
  };

  static constexpr const char* kSessionsFolder = "sessions";

  static Result Clear(const std::string& dataFolder, const std::string& sessionId);
};

}  // namespace Vesko::Diagnostics

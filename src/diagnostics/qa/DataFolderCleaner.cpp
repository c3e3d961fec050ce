/*
 * Deletes sub-folders of a data folder while keeping certain names. Clear checks the folder first
 * and returns a refusal before anything is touched; then ClearBelow walks down, and every level
 * writes into the same Result. A failure does not end the walk: it lowers Cleared, and Error keeps
 * the message of the latest one.
 */
#include "diagnostics/qa/DataFolderCleaner.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"

namespace fs = std::filesystem;

namespace Vesko::Diagnostics {

namespace {

// Keeps the files directly in folder; recurses into kept sub-folders.
void ClearBelow(const fs::path& root, const fs::path& folder, const std::string& sessionId,
                DataFolderCleaner::Result& result) {
  std::error_code ec;
  // The listing is completed before anything is deleted, because it is unspecified whether a
  // directory iterator notices entries removed during the walk.
  std::vector<fs::directory_entry> entries;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
  if (ec) {
    result.Cleared = false;
    result.Error = "cannot read " + folder.string() + ": " + ec.message();
    return;
  }
  for (const fs::directory_entry& entry : entries) {
    const fs::file_status status = entry.symlink_status(ec);
    if (ec) continue;
    const std::string name = entry.path().filename().string();
    const std::string relative = entry.path().lexically_relative(root).string();
    if (fs::is_symlink(status)) {
      // A link where a folder could be: the link goes, what it points at stays.
      if (!fs::is_directory(fs::status(entry.path(), ec))) continue;
      if (fs::remove(entry.path(), ec)) result.Deleted.push_back(relative);
    } else if (!fs::is_directory(status)) {
      continue;
    } else if (name == DataFolderCleaner::kSessionsFolder || (!sessionId.empty() && name == sessionId)) {
      // With session "s1", sessions/s1 is kept while sessions/s0 and sessions/s1/tmp go. The
      // recursion records its own errors, so the check of ec below is skipped.
      ClearBelow(root, entry.path(), sessionId, result);
      continue;
    } else {
      // remove_all removes links inside as links, never their targets.
      fs::remove_all(entry.path(), ec);
      if (!ec) result.Deleted.push_back(relative);
    }
    if (ec) {
      result.Cleared = false;
      result.Error = "cannot delete " + entry.path().string() + ": " + ec.message();
    }
  }
}

}  // namespace

DataFolderCleaner::Result DataFolderCleaner::Clear(const std::string& dataFolder, const std::string& sessionId) {
  Result result;
  std::error_code ec;
  // symlink_status does not follow links, so a link to a folder fails the directory test below.
  const fs::file_status status = fs::symlink_status(dataFolder, ec);
  if (dataFolder.empty() || ec || !fs::is_directory(status)) {
    result.Error = "the data folder " + dataFolder + " is not a folder (or is a symbolic link)";
    return result;
  }
  if (!Engine::Application::IsMarkedDataFolder(dataFolder)) {
    result.Error = "the folder " + dataFolder + " was not made by this program for its data (it has no " +
                   Engine::Application::kDataFolderMark + ")";
    return result;
  }
  result.Refused = false;
  // Success is assumed from here on, and ClearBelow only ever lowers it.
  result.Cleared = true;
  ClearBelow(fs::path(dataFolder), fs::path(dataFolder), sessionId, result);
  return result;
}

}  // namespace Vesko::Diagnostics

/*
 * Sets unreadable stored data aside so that a storage can start empty, and clears temporaries left
 * by interrupted atomic writes. File recovery moves the damaged file, while preference recovery
 * copies the value and then deletes its key. Exceptions from the file system calls are caught and
 * logged, so callers see a result instead of a throw.
 */
#include "core/storage/StorageRecovery.h"

#include <exception>
#include <filesystem>

#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/storage/QztPlugin.h"
#include "engine/core/FileTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Qzt::Storage {

bool StorageRecovery::BackUpCorruptFile(const std::string& targetLocation, std::string_view errorMessage) {
  // Holds the given path until the link is resolved, so a failed resolution still leaves a path to
  // try.
  std::string damaged = targetLocation;
  try {
    damaged = FileSystem::File::ResolveLinks(targetLocation);
  } catch (const std::exception&) {
    // Reading it worked through the link; the move below reports the fault.
  }
  // The suffix is joined without a dot: "save.json" becomes "save.jsonbackup". For a link the name
  // comes from the resolved file, not from the link.
  const std::string backup = damaged + "backup";
  // Written to the engine log directly: the logger itself may be the one
  // whose start-up is being recovered.
  Engine::Log::Error("FilePersistentStorage: couldn't deserialize Save at " + targetLocation +
                     ". Backing up corrupt file to " + backup + ". Exception was " + std::string(errorMessage));
  try {
    // Clears the name for the move. If this throws, the move is not tried and the damaged file
    // stays in place.
    FileSystem::File::Delete(backup);
    FileSystem::File::Move(damaged, backup);
    return true;
  } catch (const std::exception& e) {
    Engine::Log::Error("FilePersistentStorage: could not back up " + damaged + " to " + backup + " (" + e.what() +
                       "); the damaged file is kept where it is and this store will not be written over it");
    return false;
  }
}

bool StorageRecovery::CheckNotAFile(const std::string& targetLocation) {
  std::string kind;
  if (!Engine::FileTarget::IsSomethingElse(targetLocation, &kind)) return false;
  Engine::Log::Error("FilePersistentStorage: " + targetLocation + " is not a file but " + kind +
                     "; the store starts empty and cannot be saved there until it is moved away");
  return true;
}

void StorageRecovery::BackUpCorruptPrefsValue(const std::string& playerPrefsKey, const std::string& storedValue,
                                              std::string_view recordTypeName) {
  QztPlugin::LogErrorF("PlayerPrefsCustomPersistentStorage",
                       "Couldn't deserialize prefs data: {0}. Backing up under '{1}' and resetting data",
                       recordTypeName, kPrefsBackupKey);
  // The copy is made before the key is deleted, so the value is never in neither place. The backup
  // key is shared, so a later damaged value replaces an earlier one.
  Engine::Prefs::SetString(kPrefsBackupKey, storedValue);
  Engine::Prefs::DeleteKey(playerPrefsKey);
}

int StorageRecovery::RemoveUnfinishedWrites(const std::string& folder,
                                            const std::function<bool(std::string_view fileName)>& ours,
                                            std::string_view channel) {
  std::vector<std::string> files;
  try {
    if (!FileSystem::Directory::Exists(folder)) return 0;
    files = FileSystem::Directory::GetFiles(folder);
  } catch (const std::exception& e) {
    QztPlugin::LogWarning(channel, "Could not look for unfinished writes in " + folder + ": " + e.what());
    return 0;
  }
  int removed = 0;
  for (const std::string& path : files) {
    // An empty target means the path is not an atomic write's temporary. The filter is then asked
    // about the target's file name, not the temporary's own name.
    const std::string target = FileSystem::File::AtomicWriteTarget(path);
    if (target.empty()) continue;
    const std::string name = std::filesystem::path(target).filename().string();
    if (name.empty() || !ours(name)) continue;
    // Caught per file, so one that cannot be deleted neither stops the loop nor counts as removed.
    try {
      FileSystem::File::Delete(path);
      ++removed;
    } catch (const std::exception& e) {
      QztPlugin::LogWarning(channel, "Could not remove the unfinished write " + path + ": " + e.what());
    }
  }
  return removed;
}

void StorageRecovery::WarnNoRecord(std::string_view channel, std::string_view where) {
  QztPlugin::LogWarning(channel, "The stored data at " + std::string(where) +
                                     " holds no record (empty or null); starting with an empty one");
}

std::string StorageRecovery::TypeText(std::string_view jsonTypeName) {
  // Without a comma find returns npos, and substr then yields the whole name.
  return std::string(jsonTypeName.substr(0, jsonTypeName.find(',')));
}

}  // namespace Qzt::Storage

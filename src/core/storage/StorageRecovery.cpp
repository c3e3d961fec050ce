#include "core/storage/StorageRecovery.h"

#include <exception>

#include "core/filesystem/File.h"
#include "core/storage/QztPlugin.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Qzt::Storage {

void StorageRecovery::BackUpCorruptFile(const std::string& targetLocation, std::string_view errorMessage) {
  const std::string backup = targetLocation + "backup";
  // Written to the engine log directly: the logger itself may be the one
  // whose start-up is being recovered.
  Engine::Log::Error("FilePersistentStorage: couldn't deserialize Save at " + targetLocation +
                     ". Backing up corrupt file to " + backup + ". Exception was " + std::string(errorMessage));
  try {
    FileSystem::File::Delete(backup);
    FileSystem::File::Move(targetLocation, backup);
  } catch (const std::exception& e) {
    Engine::Log::Error("FilePersistentStorage: could not back up " + targetLocation + " to " + backup + ": " +
                       e.what());
  }
}

void StorageRecovery::BackUpCorruptPrefsValue(const std::string& playerPrefsKey, const std::string& storedValue,
                                              std::string_view recordTypeName) {
  QztPlugin::LogErrorF("PlayerPrefsCustomPersistentStorage",
                       "Couldn't deserialize prefs data: {0}. Backing up under '{1}' and resetting data",
                       recordTypeName, kPrefsBackupKey);
  Engine::Prefs::SetString(kPrefsBackupKey, storedValue);
  Engine::Prefs::DeleteKey(playerPrefsKey);
}

void StorageRecovery::WarnNoRecord(std::string_view channel, std::string_view where) {
  QztPlugin::LogWarning(channel, "The stored data at " + std::string(where) +
                                     " holds no record (empty or null); starting with an empty one");
}

std::string StorageRecovery::TypeText(std::string_view jsonTypeName) {
  return std::string(jsonTypeName.substr(0, jsonTypeName.find(',')));
}

}  // namespace Qzt::Storage

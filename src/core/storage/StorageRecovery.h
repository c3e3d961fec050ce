#pragma once
// What the custom storages do with a stored record they cannot read: set it
// aside where a person (or a later build) can still recover it, then start
// empty. Shared by every record type, so out of line.

#include <functional>
#include <string>
#include <string_view>

namespace Qzt::Storage {

class StorageRecovery {
public:
  // Logs on the engine log, replaces any older backup at target + "backup"
  // and moves the damaged file there (a link's target beside itself, so the
  // link keeps naming the store). False, logged, when it could not be moved:
  // the damaged file then stays where it is and must not be written over.
  static bool BackUpCorruptFile(const std::string& targetLocation, std::string_view errorMessage);
  // Whether something other than a file (a folder, say) is where the store
  // belongs; logged when so.
  static bool CheckNotAFile(const std::string& targetLocation);
  // Logs through the logger, copies the value to "custom_prefs_storage_backup"
  // and removes the damaged key (the store is not flushed here).
  static void BackUpCorruptPrefsValue(const std::string& playerPrefsKey, const std::string& storedValue,
                                      std::string_view recordTypeName);
  // Deletes from the folder the temporary files that atomic writes left when
  // their process died before the rename, at start-up, before anything of
  // ours writes there again. Only temporaries of the files `ours` accepts (by
  // file name, e.g. "prefs_store.json") are touched: look-alikes of other
  // programs stay. A temporary that cannot go is harmless (nothing lists or
  // reads it) and only logged on the channel. How many went.
  static int RemoveUnfinishedWrites(const std::string& folder, const std::function<bool(std::string_view fileName)>& ours,
                                    std::string_view channel);
  // A record that reads back as nothing (an empty file, the text null).
  static void WarnNoRecord(std::string_view channel, std::string_view where);
  // "Qzt.Storage.SaveData" for "Qzt.Storage.SaveData, Qzt.Storage".
  static std::string TypeText(std::string_view jsonTypeName);

  static constexpr const char* kPrefsBackupKey = "custom_prefs_storage_backup";
};

}  // namespace Qzt::Storage

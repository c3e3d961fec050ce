#pragma once
// The player's long-lived progress in one record that follows the player
// between devices. The record lives in a local cache (a custom storage), so
// reads and writes work offline and stay in memory until Save; when a
// cloud-save handler is installed and available, the record is compared with
// the cloud copy, conflicts are settled by the resolver, and the record is
// uploaded only when it is not behind the cloud copy.
//
// Synchronisations (DownloadCloudSave, ManualResolve, Upload) run one at a
// time, since each upload raises the record's Version. One requested while
// another runs waits its turn; requests of the same kind that are waiting
// are merged into one, which then works on the record as it is when it
// starts. A synchronisation ends when the handler answers, which it does for
// every call (the platform handler after at most its time-out), and a
// download that fails is never taken for an empty cloud.

#include <functional>
#include <memory>
#include <string>

#include "core/storage/CustomPersistentStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "engine/core/Application.h"

namespace Qzt::Storage::CloudSave {

class CloudSaveHandler;
class CloudSaveResolver;

class CloudSaveStorage {
public:
  using Cache = CustomPersistentStorage<SyncedSaveData>;
  using ResolveRequiredCallback = std::function<void()>;

  static constexpr const char* kCachePrefsKey = "vz2_cloud_save_cache";
  static constexpr const char* kCacheFileName = "/CloudSaveData.vz2";
  static constexpr const char* kEditorCacheFileName = "/EditorCloudSaveData.vz2";

  // Stores the cache, initialises it (loading the record or starting an
  // empty one) and stores the resolver.
  static void Init(std::shared_ptr<Cache> cloudCacheStorageHandler,
                   std::shared_ptr<CloudSave::CloudSaveResolver> cloudSaveResolver);
  // Null uninstalls it; the storage then works purely locally.
  static void SetCloudSaveHandler(std::shared_ptr<CloudSave::CloudSaveHandler> cloudSaveHandler);

  static const std::shared_ptr<Cache>& CloudSaveCache();
  static const std::shared_ptr<CloudSave::CloudSaveResolver>& CloudSaveResolver();
  static const std::shared_ptr<CloudSave::CloudSaveHandler>& GetCloudSaveHandler();

  // The cache each platform keeps: the editor's and the desktop players'
  // files under the persistent data path, the preference value elsewhere.
  static std::shared_ptr<Cache> CreateCacheStorage(Engine::RuntimePlatform platform);

  // Before Init these log an error and give the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // In memory only, until Save.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // Stamps the record with the UTC time and writes the cache out; no upload.
  static void Save();

  // Compares the record with the cloud copy and adopts the resolver's
  // choice (in memory, with the cloud's Version); when the resolver cannot
  // choose, calls onResolveRequired.
  static void DownloadCloudSave(ResolveRequiredCallback onResolveRequired = nullptr);
  // Makes toKeep the record, with the cloud copy's Version, and uploads it.
  static void ManualResolve(std::shared_ptr<SyncedSaveData> toKeep);
  // Uploads the record when it is not behind the cloud copy.
  static void Upload();

  // Whether a synchronisation is running (one may be waiting behind it).
  static bool IsSynchronising();
  static void ResetForTests();
};

}  // namespace Qzt::Storage::CloudSave

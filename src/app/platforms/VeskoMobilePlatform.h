#pragma once
// The game's phone binding: the key-value store in the player preferences,
// the match saves and the cloud-save storage of the shared layout, with the
// cloud-save cache under a preference key. The social SDK's start-up has
// nothing to start on this machine.

#include "app/platforms/MobilePlatform.h"
#include "core/storage/cloud/CloudSaveStorage.h"

namespace Vesko {

class VeskoMobilePlatform : public Qzt::Platforms::MobilePlatform {
public:
  void _Init() override;
  std::shared_ptr<Qzt::Storage::PersistentStorage> _CreatePersistentStorageHandler() override;

protected:
  // The match saves, then the cloud-save storage over _CreateCloudSaveCache.
  void _InitSaveStorage();
  virtual std::shared_ptr<Qzt::Storage::CloudSave::CloudSaveStorage::Cache> _CreateCloudSaveCache();
  virtual void _InitSocialSdk();
};

}  // namespace Vesko

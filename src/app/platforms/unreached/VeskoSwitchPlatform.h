#pragma once
// The game's binding for the handheld console. Match saves go to the usual
// "SaveGames" folder; the console's save-data mount is not configured in
// this build, so preferences fall back to the player-preferences store
// (with an error on the log saying so).

#include "app/platforms/unreached/SwitchPlatform.h"

namespace Vesko {

class VeskoSwitchPlatform : public Qzt::Platforms::SwitchPlatform {
public:
  static constexpr const char* kLogChannel = "ZambroSwitchPlatform";
  static constexpr const char* MOUNT_NAME = "Vz2Save";
  static constexpr const char* PERSISTENT_STORAGE_FILENAME = "Vz2SaveData";
  static constexpr const char* CLOUD_SAVE_FILENAME = "Vz2CloudSaveData";
  // Where the mount's files appear.
  static constexpr const char* kMountRoot = "Vz2Save:/";

  void _InitializeSystems(Engine::SceneObject* parent) override;
  // The base's, then the match saves' file system.
  void _Init() override;
  // Points the data folder at the mount root and hands out the
  // player-preferences store.
  std::shared_ptr<Qzt::Storage::PersistentStorage> _CreatePersistentStorageHandler() override;
};

}  // namespace Vesko

#pragma once
// Console variant of the preference-backed store; no platform of this build
// installs it.

#include "core/storage/PlayerPrefsPersistentStorage.h"

namespace Qzt::Storage {

class PS4PersistentStorage : public PlayerPrefsPersistentStorage {
public:
  static constexpr const char* cSaveSubTitle = "Save Data";
  static constexpr const char* cSaveDescription = "Save data for ";

  void Initialize() override {}
};

}  // namespace Qzt::Storage

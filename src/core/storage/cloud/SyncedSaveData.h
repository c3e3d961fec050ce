#pragma once
// The cloud-synchronised form of the key-value record: the three maps plus
// when it was last saved and how many uploads it has been through. Version
// orders copies of one player's progress across devices: a copy whose
// Version is behind the cloud's is never uploaded over it.

#include <cstdint>

#include "core/storage/SaveData.h"
#include "engine/time/DateTime.h"

namespace Qzt::Storage::CloudSave {

class SyncedSaveData : public SaveData {
public:
  ENGINE_JSON_VALUE_TYPE("Qzt.Storage.CloudSave.SyncedSaveData, Qzt.Storage")

  // Set to the UTC time by CloudSaveStorage::Save; the zero date-time until then.
  Engine::DateTime Timestamp;
  // Raised by one for each upload; a copy adopted from the cloud takes the cloud's.
  std::int32_t Version = 0;

  // Whether the three maps hold the same entries; Timestamp and Version are
  // not compared.
  bool DataIsEqual(const SyncedSaveData& other) const;

  // Members "Ints", "Floats", "Strings", "Timestamp" (ISO 8601 text), "Version".
  void Reflect(Engine::Json::Archive& a);
};

}  // namespace Qzt::Storage::CloudSave

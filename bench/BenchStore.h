#pragma once
// The player's store of a benchmark: a file in a new temporary folder, so
// that a run neither reads nor changes the store of a real profile.

#include <stdlib.h>

#include <memory>
#include <string>

#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/JsonSerializer.h"

namespace Bench {

// prefix: the folder's name before its random part ("vesko-bench-boot").
inline void OpenTemporaryStore(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  const char* made = mkdtemp(pattern.data());
  const std::string folder = made ? made : "/tmp";
  using Qzt::Storage::SaveData;
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::FilePersistentStorage<SaveData>>(
      folder + "/SaveData.vz2", std::make_shared<Qzt::Storage::Serializers::JsonSerializer<SaveData>>()));
}

}  // namespace Bench

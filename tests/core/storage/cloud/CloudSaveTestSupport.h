#pragma once
// Devices for cloud-save tests: each has its own hub over one shared fake
// server and its own in-memory cache; one device at a time is installed in
// the process-wide CloudSaveStorage. The resolver applies the game's rule
// with a stand-in progress estimate: the sum of the integers whose key holds
// "casefile".

#include <memory>
#include <string>

#include "core/storage/CustomPersistentStorage.h"
#include "core/storage/cloud/CloudSaveResolver.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "engine/async/MainThread.h"
#include "orbix/FakeHubManager.h"
#include "orbix/FakeOrbixCloudServer.h"
#include "orbix/OrbixCloudSaveHandler.h"

namespace CloudSaveTesting {

using Qzt::Storage::CloudSave::CloudSaveResolver;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using Qzt::Storage::CloudSave::SyncedSaveData;

inline float ProgressEstimate(const SyncedSaveData& save) {
  float sum = 0;
  for (const auto& [key, value] : save.Ints) {
    if (key.find("casefile") != std::string::npos) sum += static_cast<float>(value);
  }
  return sum;
}

class TestCloudSaveResolver : public CloudSaveResolver {
protected:
  SavePtr _Resolve(const SavePtr& localSave, const SavePtr& cloudSave) override {
    const float local = ProgressEstimate(*localSave);
    const float cloud = ProgressEstimate(*cloudSave);
    if (cloud == 0.0f || localSave->DataIsEqual(*cloudSave)) return localSave;
    if (cloud > 0.0f && local == 0.0f) return cloudSave;
    return nullptr;
  }
};

// Keeps its record in memory; counts how often it was written out.
class MemoryCache : public Qzt::Storage::CustomPersistentStorage<SyncedSaveData> {
public:
  MemoryCache() : CustomPersistentStorage<SyncedSaveData>(nullptr) {}
  void Initialize() override {}
  void WriteToStorage() override { ++Writes; }
  int Writes = 0;
};

struct Device {
  explicit Device(const std::shared_ptr<Qzt::Hub::FakeOrbixCloudServer>& server, const std::string& player = "player-1")
      : Hub(std::make_shared<Qzt::Hub::FakeHubManager>(server)) {
    Hub->SignIn(player);
  }

  // Makes this device the one the storage works for.
  void Install() {
    CloudSaveStorage::ResetForTests();
    CloudSaveStorage::Init(Cache, Resolver);
    CloudSaveStorage::SetCloudSaveHandler(std::make_shared<Qzt::Hub::OrbixCloudSaveHandler>(Hub));
  }
  SyncedSaveData& Record() const { return *Cache->GetSaveData(); }

  std::shared_ptr<Qzt::Hub::FakeHubManager> Hub;
  std::shared_ptr<MemoryCache> Cache = std::make_shared<MemoryCache>();
  std::shared_ptr<TestCloudSaveResolver> Resolver = std::make_shared<TestCloudSaveResolver>();
};

// Replies of the fake server arrive during Pump; a few rounds settle a chain.
inline void Settle() {
  for (int i = 0; i < 20; ++i) Engine::MainThread::Pump();
}

}  // namespace CloudSaveTesting

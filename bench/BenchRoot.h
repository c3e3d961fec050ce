#pragma once
// What the benchmarks of the application's start share: the player's store
// in a new temporary folder (a run neither reads nor changes a real
// profile's), and a fresh application root on the null renderer.

#include <stdlib.h>

#include <memory>
#include <string>

#include "app/AppRoot.h"
#include "core/resources/ResourceSystem.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FrameLoop.h"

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

// A fresh engine and application root, as the program boots without a
// window: the resource system too starts afresh (the last root's bundles
// went with its objects).
inline void CreateNullRendererRoot() {
  Engine::FrameLoop::ResetForTests();
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Engine::GraphicsSettings graphics;
  graphics.backend = Engine::RendererBackend::Null;
  Engine::Graphics::Initialize(graphics);
  Vesko::AppRoot::Create();
}

}  // namespace Bench

#pragma once
// One row of the settings' platform table: a platform and its bundle folder.
// In JSON the platform is its name ("LinuxPlayer").

#include <string>

#include "engine/core/Application.h"
#include "engine/json/JsonType.h"

namespace Qzt::ResourceSystem {

struct SRuntimeBundlePlatform {
  ENGINE_JSON_VALUE_TYPE("Qzt.ResourceSystem.SRuntimeBundlePlatform, Qzt.ResourceSystem")

  SRuntimeBundlePlatform() = default;
  SRuntimeBundlePlatform(Engine::RuntimePlatform platform, std::string assetBundleCollectionName)
      : Platform(platform), AssetBundleCollectionName(std::move(assetBundleCollectionName)) {}

  Engine::RuntimePlatform Platform = Engine::RuntimePlatform::WindowsPlayer;
  std::string AssetBundleCollectionName;

  void Reflect(Engine::Json::Archive& a);
};

}  // namespace Qzt::ResourceSystem

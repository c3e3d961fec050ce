#pragma once
// AssetBundleLoader: how the asset-bundle handler opens a bundle by its
// collection name. Init is called once, by the handler's constructor, with
// the platform's bundle folder name.

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/async/Task.h"

namespace Qzt::ResourceSystem {

class AssetBundleLoader {
public:
  virtual ~AssetBundleLoader() = default;

  virtual void Init(const std::string& platform) { m_Platform = platform; }
  // The bundle now, or null when it cannot be opened.
  virtual std::shared_ptr<Engine::AssetBundle> Load(const std::string& assetBundleName) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAsync(std::string assetBundleName) = 0;
  virtual bool IsAssetBundleAvailable(const std::string& assetBundleName) = 0;

  const std::string& platform() const { return m_Platform; }

protected:
  std::string m_Platform;
};

}  // namespace Qzt::ResourceSystem

#pragma once
// Built-in resources: the assets in <streaming assets>/Resources/, loaded by
// their path below that folder without extension ("UI/Icons/Close"), in
// any case. The folder is listed on first use and again whenever the
// streaming-assets folder changes; assets are cached like a bundle's.
// Missing resources give null without a message; files that cannot be read
// as what their extension says give a logged error and null.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"
#include "engine/async/Task.h"

namespace Engine {

class AssetBundle;

class Resources {
public:
  static std::string Folder();

  static std::shared_ptr<Asset> Load(std::string_view path, const AssetType& type);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path, AssetType::Of<T>()));
  }

  // Every asset of the type below the folder ("" for all), in name order.
  static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, const AssetType& type);
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAll(folder, AssetType::Of<T>())) {
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    }
    return out;
  }

  static Task<std::shared_ptr<Asset>> LoadAsync(std::string path, AssetType type);
  template <class T>
  static Task<std::shared_ptr<T>> LoadAsync(std::string path) {
    return LoadAsync(std::move(path), AssetType::Of<T>()).Then([](const Task<std::shared_ptr<Asset>>& t) {
      return std::dynamic_pointer_cast<T>(t.Result());
    });
  }

  // Forgets the listing and the cache; assets already handed out stay
  // usable. The folder is listed again on the next load.
  static void Refresh();

private:
  static std::shared_ptr<AssetBundle> Store();
};

}  // namespace Engine

#pragma once
// AssetBundle: a folder of content files loaded and unloaded as a unit,
//   <streaming assets>/<platform folder>/<bundle>/...
// Asset names are the files' paths relative to the folder, in lower case
// with their extensions ("assets/content/ui/background/bgmenu.png"), in
// sorted order; the extension decides what a file holds (see AssetKind).
// Loading by name also accepts the name without extension, the file name or
// the file name without extension, case-insensitively; a typed load takes
// the first file by that name that can hold its type.
//
// Loaded assets are cached, so every load of one asset gives the same
// object. A typed load gives null, without a message, when the asset is not
// of that type; a file that cannot be read as what its extension says ends
// in a logged error and null. Main thread only; asynchronous loads read and
// decode on a worker thread and complete on the main thread.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetType.h"
#include "engine/async/Task.h"

namespace Engine {

struct DecodedAsset;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
  // Opens the bundle folder; null (with an error) when there is none.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  // Lists the folder on a worker thread.
  static Task<std::shared_ptr<AssetBundle>> LoadFromFileAsync(const std::string& path);

  // How often the folder at path was opened (successfully) since the last
  // reset, whichever way it was opened.
  static int OpenCount(const std::string& path);
  static void ResetOpenCounts();

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The folder's name ("menus") and its path as opened.
  const std::string& name() const { return m_Name; }
  const std::string& path() const { return m_Path; }
  bool isUnloaded() const { return m_Unloaded; }

  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const;

  // The main asset of a file (the texture of an image, not its sprite).
  std::shared_ptr<Asset> LoadAsset(std::string_view name);
  // The asset of that type from the file (for a component type, the template
  // whose root carries one), or null.
  std::shared_ptr<Asset> LoadAsset(std::string_view name, const AssetType& type);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name, AssetType::Of<T>()));
  }

  Task<std::shared_ptr<Asset>> LoadAssetAsync(std::string name, AssetType type);
  template <class T>
  Task<std::shared_ptr<T>> LoadAssetAsync(std::string name) {
    return LoadAssetAsync(std::move(name), AssetType::Of<T>()).Then([](const Task<std::shared_ptr<Asset>>& t) {
      return std::dynamic_pointer_cast<T>(t.Result());
    });
  }

  // Every asset of that type, in the bundle's order.
  std::vector<std::shared_ptr<Asset>> LoadAllAssets(const AssetType& type);
  std::vector<std::shared_ptr<Asset>> LoadAllAssets() { return LoadAllAssets(AssetType::Of<Asset>()); }
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAllAssets(AssetType::Of<T>())) {
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    }
    return out;
  }

  // Closes the bundle: its assets can no longer be loaded from it. With
  // unloadAllLoadedObjects every asset loaded from it is destroyed as well
  // (see Asset::Destroy); without, they stay usable by whoever holds them.
  void Unload(bool unloadAllLoadedObjects);

private:
  friend class Resources;

  struct Entry {
    std::string name;  // lower case, relative, with extension
    std::string file;  // path on disk
    AssetKind kind = AssetKind::Unknown;
    bool loaded = false;
    std::vector<std::shared_ptr<Asset>> objects;
    std::optional<Task<bool>> loading;
  };
  struct Listing {
    std::string path;
    std::string error;
    std::vector<std::string> warnings;
    std::vector<Entry> entries;
  };

  AssetBundle(std::string path, std::vector<Entry> entries);
  static std::shared_ptr<AssetBundle> Open(const std::string& path, bool count);
  static std::shared_ptr<AssetBundle> FromListing(Listing&& listing, bool count);
  static Listing List(const std::string& path);

  // The first entry by that name (see above) that can give the type, if one is given.
  std::optional<std::size_t> Find(std::string_view name, const AssetType* type = nullptr) const;
  bool CheckOpen(std::string_view what) const;
  std::optional<std::size_t> FindTexture(const std::string& name) const;
  std::shared_ptr<Asset> FirstMatch(const Entry& entry, const AssetType& type) const;
  bool LoadEntry(std::size_t index);
  Task<bool> LoadEntryAsync(std::size_t index);
  // Main-thread half of a load; false (logged) when it fails.
  bool Finish(std::size_t index, DecodedAsset& decoded, const std::shared_ptr<Asset>& texture);
  void ReportFailure(const Entry& entry, const std::string& error) const;

  std::string m_Path;
  std::string m_Name;
  std::string m_Label;  // "Asset bundle 'menus'", for messages
  std::vector<Entry> m_Entries;
  bool m_Unloaded = false;
};

}  // namespace Engine

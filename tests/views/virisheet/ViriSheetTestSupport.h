#pragma once
// The viri sheet's test tree (ViriSheetTestTree.h) and a match over the
// built content with a full deck dealt to its seats.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceLoadHandler.h"
#include "game/utils/UPlayersTestSupport.h"
#include "tests/views/virisheet/ViriSheetTestTree.h"

namespace ViriSheetTesting {

// Serves assets by path and remembers every single load asked for as
// "<path> <collection> <tag>": one asset for the single loads its
// predicate accepts, a list for the path of LoadAllAssetsAtPath. Installs
// itself as the resource handler with Install (ResetForTests undoes it).
class ServedAssets : public Qzt::ResourceSystem::ResourceLoadHandler {
public:
  static std::shared_ptr<ServedAssets> Install();
  // A template naming a builder registered under that name.
  static std::shared_ptr<Engine::Asset> BuilderTemplate(const std::string& name,
                                                        std::function<Engine::SceneObject*()> builder);

  std::function<bool(const std::string& path)> servesSingle;
  std::shared_ptr<Engine::Asset> single;
  std::string listPath;
  AssetList list;
  std::vector<std::string> asked;

  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& tag, const Engine::AssetType& type) override;
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string, std::string, std::string,
                                                              Engine::AssetType) override;
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string& path, const std::string& collection,
                                               const std::string& tag, const Engine::AssetType& type) override;
  void LoadCollection(const std::string&, const std::string&) override {}
  Engine::Task<void> LoadCollectionAsync(std::string, std::string) override;
  bool IsCollectionLoaded(const std::string&) const override { return true; }
  std::vector<std::string> GetLoadedCollections() const override { return {}; }
  std::optional<std::string> GetLoadedCollectionContextTag(const std::string&) const override { return std::nullopt; }
  void UnloadAllWithTag(const std::string&) override {}
  void UnloadCollection(const std::string&, bool) override {}
  bool CollectionIsAvailable(const std::string&) override { return true; }
};

// Seats "s0" .. "s<n-1>" in play order first, second, ...; the full deck
// dealt round the table; each seat's suspect is the deck's suspect of its
// index.
struct SheetMatch {
  explicit SheetMatch(int players, const std::string& localPlayerId = "s0");
  UPlayersTesting::Match match;
};

}  // namespace ViriSheetTesting

#pragma once
// A cross-promotion banner for another of the maker's games.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "engine/math/Color.h"
#include "game/content/ContentColor.h"

namespace Vesko::DataStore {

class CrossPromo : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.CrossPromo, Vesko")

  std::string AssetName;
  // Language codes the banner has texts for.
  std::vector<std::string> LangCodes;
  std::string LocalisationKey;
  bool Enabled = false;
  Engine::Color FontColor;
  std::string AppStoreURL;
  std::string PlayStoreURL;
  std::string SteamURL;
  std::string NintendoShopURL;

  // The first of LangCodes contained in the current language code (lower
  // case), so "pt" serves "pt-br"; "en" when none is, or the one found is empty.
  std::string GetLangCode() const;
  // The store page of this build's store.
  const std::string& GetStoreURL() const { return SteamURL; }

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("AssetName", AssetName);
    a("LangCodes", LangCodes);
    a("LocalisationKey", LocalisationKey);
    a("Enabled", Enabled);
    ReflectColor(a, "FontColor", FontColor);
    a("AppStoreURL", AppStoreURL);
    a("PlayStoreURL", PlayStoreURL);
    a("SteamURL", SteamURL);
    a("NintendoShopURL", NintendoShopURL);
  }
};

}  // namespace Vesko::DataStore

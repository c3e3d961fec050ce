#pragma once
// The content assets that the import tool creates and fills: the
// collections and the single stored objects loaded by path. They are data
// assets, so bundles load them as instances of their "$type".

#include "engine/assets/DataAsset.h"

namespace Qzt::DataStore {

class ImportableDatalet : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Qzt.DataStore.ImportableDatalet, Qzt.DataStore")
  void Reflect(Engine::Json::Archive&) override {}
  // Called by writers before the members are written (the counterpart of
  // OnAfterDeserialize, which loaders call once they are read).
  virtual void OnBeforeSerialize() {}
};

}  // namespace Qzt::DataStore

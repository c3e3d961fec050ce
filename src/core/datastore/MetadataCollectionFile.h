#pragma once
// Content files: one JSON document per stored content object (a collection,
// or a single object such as a word list), written with type names so each
// record is created as its own class from the closed type registry.
//
//   {"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore",
//    "Collection":[{"$type":"Vesko.DataStore.Theme, Vesko","UniqueId":"...",...}],
//    "CollectionType":"Theme"}
//
// Reading runs the after-deserialise callbacks; writing runs the
// before-serialise callbacks first, so records with jagged arrays are stored
// in their preserved form.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/datastore/ImportableDatalet.h"
#include "core/datastore/MetadataCollection.h"

namespace Qzt::DataStore {

// Registers the library's collection and record classes with the JSON type
// registry. Safe to call more than once.
void RegisterDataStoreTypes();

class MetadataCollectionFile {
public:
  static constexpr const char* kLogChannel = "DataStore";

  // The stored object of a document (a collection or another importable
  // object). Throws Engine::Json::Error naming what does not fit.
  // The name is the asset's name (its file name without extension).
  static std::shared_ptr<ImportableDatalet> Parse(std::string_view json, std::string name = "");
  // A collection document; throws Engine::Json::Error for anything else.
  static std::shared_ptr<MetadataCollection> ParseCollection(std::string_view json, std::string name = "");
  // The same, logging the error with the source's name and giving null.
  static std::shared_ptr<MetadataCollection> TryParseCollection(std::string_view json, std::string_view sourceName);

  static std::string Write(ImportableDatalet& object);

  struct FolderContent {
    // Collections in the order of their files' relative paths.
    std::vector<std::shared_ptr<MetadataCollection>> collections;
    // Every other stored object, with its path relative to the folder
    // (forward slashes, extension kept).
    std::vector<std::pair<std::string, std::shared_ptr<ImportableDatalet>>> objects;
    // One line per file that could not be read (also logged).
    std::vector<std::string> errors;
  };
  // Every ".json" file below the folder (asset descriptions such as
  // ".sprite.json" excepted). A file that cannot be read is logged and skipped.
  static FolderContent LoadFolder(const std::string& folder);
};

}  // namespace Qzt::DataStore

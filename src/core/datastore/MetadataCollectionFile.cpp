/*
 * Turns JSON documents into content objects and back, singly or for a whole folder. Parse does the
 * reading for the other entry points: ParseCollection narrows its result to a collection,
 * TryParseCollection turns exceptions into a log line and null, and LoadFolder gathers them as
 * error lines while going on with the next file. The classes named in the documents come from the
 * type registry, so RegisterDataStoreTypes has to run before documents that use these classes are
 * read.
 */
#include "core/datastore/MetadataCollectionFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/datastore/Metadata.h"
#include "core/datastore/MetadataCollectionGrouped.h"
#include "core/datastore/MetadataMultidimensionalArrays.h"
#include "core/datastore/MetadataSingleton.h"
#include "core/datastore/QztPlugin.h"
#include "engine/json/TypeRegistry.h"

namespace Qzt::DataStore {

namespace {

Engine::Json::Options ContentOptions() {
  Engine::Json::Options options;
  // The type names let a reader create each record as its own class.
  options.typeNames = true;
  return options;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test comes first because the unsigned subtraction would wrap around for a text
  // shorter than the suffix.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool IsContentFile(const std::string& name) {
  if (!EndsWith(name, ".json")) return false;
  // The leading dot matters: "hero.sprite.json" is left out, while a file named just "sprite.json"
  // counts as content.
  for (const char* description : {".sprite.json", ".sheet.json", ".template.json"}) {
    if (EndsWith(name, description)) return false;
  }
  return true;
}

}  // namespace

void RegisterDataStoreTypes() {
  auto& registry = Engine::Json::TypeRegistry::Instance();
  registry.Register<Metadata>();
  registry.Register<MetadataMultidimensionalArrays>();
  registry.Register<MetadataCollection>();
  registry.Register<MetadataCollectionGrouped>();
  registry.Register<MetadataSingleton>();
}

std::shared_ptr<ImportableDatalet> MetadataCollectionFile::Parse(std::string_view json, std::string name) {
  // The same reading as a bundle's data assets, so a file that loads here
  // loads from a bundle.
  std::string error;
  std::shared_ptr<Engine::DataAsset> asset = Engine::DataAsset::Parse(json, std::move(name), error);
  // A null asset is the failure signal here; the text in error becomes the exception's message.
  if (!asset) throw Engine::Json::Error(error);
  auto object = std::dynamic_pointer_cast<ImportableDatalet>(asset);
  if (!object) throw Engine::Json::Error(std::string("'") + asset->JsonTypeName() + "' is not a content object");
  // Runs only after the members are read, because records rebuild their jagged arrays from the
  // stored texts. A text that does not fit throws from here as well.
  object->OnAfterDeserialize();
  return object;
}

std::shared_ptr<MetadataCollection> MetadataCollectionFile::ParseCollection(std::string_view json, std::string name) {
  std::shared_ptr<ImportableDatalet> object = Parse(json, std::move(name));
  auto collection = std::dynamic_pointer_cast<MetadataCollection>(object);
  if (!collection) throw Engine::Json::Error(std::string("'") + object->JsonTypeName() + "' is not a metadata collection");
  return collection;
}

std::shared_ptr<MetadataCollection> MetadataCollectionFile::TryParseCollection(std::string_view json,
                                                                            std::string_view sourceName) {
  try {
    return ParseCollection(json, std::string(sourceName));
  } catch (const std::exception& e) {
    QztPlugin::LogError(kLogChannel, "Could not read metadata collection " + std::string(sourceName) + ": " + e.what());
    return nullptr;
  }
}

std::string MetadataCollectionFile::Write(ImportableDatalet& object) {
  object.OnBeforeSerialize();
  // The deleter does nothing because the caller keeps ownership; the handle only gives the writer
  // the shared pointer it takes.
  std::shared_ptr<ImportableDatalet> handle(&object, [](ImportableDatalet*) {});
  return Engine::Json::Write(handle, ContentOptions());
}

MetadataCollectionFile::FolderContent MetadataCollectionFile::LoadFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  FolderContent content;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    // A missing folder yields one error line and empty lists instead of an exception.
    content.errors.push_back("Content folder " + folder + " does not exist");
    QztPlugin::LogError(kLogChannel, content.errors.back());
    return content;
  }
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && IsContentFile(it->path().filename().string())) {
      files.push_back(fs::relative(it->path(), folder, ec).generic_string());
    }
  }
  // Directory iteration has no specified order, so sorting the relative paths keeps the load order
  // the same between runs and machines.
  std::sort(files.begin(), files.end());
  for (const std::string& relative : files) {
    const std::string path = (fs::path(folder) / relative).string();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    // An empty file passes this test and reaches Parse as empty text.
    if (!in.is_open() || in.bad()) {
      content.errors.push_back("Could not read content file " + path);
      QztPlugin::LogError(kLogChannel, content.errors.back());
      continue;
    }
    try {
      // Only the last extension is dropped, so "themes/space.json" gives the asset name "space".
      std::shared_ptr<ImportableDatalet> object = Parse(text.str(), fs::path(relative).stem().string());
      if (auto collection = std::dynamic_pointer_cast<MetadataCollection>(object)) {
        const std::size_t before = collection->Collection.size();
        // Strict casts let null through, so empty records left in would reach callers of
        // GetCollection as null entries.
        std::erase(collection->Collection, nullptr);
        if (collection->Collection.size() != before) {
          QztPlugin::LogWarning(kLogChannel, "Content file " + path + " holds empty records; they are left out");
        }
        content.collections.push_back(std::move(collection));
      } else {
        content.objects.emplace_back(relative, std::move(object));
      }
    } catch (const std::exception& e) {
      content.errors.push_back("Could not read content file " + path + ": " + e.what());
      QztPlugin::LogError(kLogChannel, content.errors.back());
    }
  }
  return content;
}

}  // namespace Qzt::DataStore

/*
 * Covers reading and writing metadata collections as JSON, from a single text up to a folder of
 * files. The class of each object is chosen by its "$type" through the type registry, so every
 * test that reads a document registers the types first. Parsing throws on a bad document, the Try
 * variant logs and returns null, and the folder load gathers errors while keeping the collections
 * it could read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DataStoreTestTypes.h"
#include "support/TestSupport.h"
#include "core/datastore/MetadataCollectionFile.h"
#include "engine/json/TypeRegistry.h"

using namespace DataStoreTests;
using namespace Qzt::DataStore;

namespace {

// The registry is one shared instance, and each test calls this so that it also works when run
// alone. Only the two record classes that occur in the documents are added to the store's own
// types.
void RegisterTestTypes() {
  RegisterDataStoreTypes();
  auto& r = Engine::Json::TypeRegistry::Instance();
  r.Register<Fruit>();
  r.Register<Tool>();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // folder load reads it. Binary mode keeps line ends as given.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(MetadataCollectionFile, ReadsRecordsAsTheClassesTheirTypesName) {
  RegisterTestTypes();
  auto collection = MetadataCollectionFile::ParseCollection(R"({"$type":"Qzt.DataStore.MetadataCollectionGrouped, Qzt.DataStore",
    "CollectionType":"Tool","Group":"shed",
    "Collection":[{"$type":"DataStoreTests.Tool, Tests","UniqueId":"saw","AssetName":"Saw","AssetType":"Tools"}]})",
                                                            "tools");
  auto grouped = std::dynamic_pointer_cast<MetadataCollectionGrouped>(collection);
  ASSERT_NE(grouped, nullptr);
  EXPECT_EQ(grouped->Group, "shed");
  // The collection's name comes from the second argument, not from the document.
  EXPECT_EQ(grouped->name(), "tools");
  auto tool = std::dynamic_pointer_cast<Tool>(grouped->Collection.at(0));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->AssetType, "Tools");

  // Written and read again, the same text.
  const std::string text = MetadataCollectionFile::Write(*collection);
  // rfind with position 0 tests only the start of the text, so 0 means that "$type" and the
  // grouped class name come first.
  EXPECT_EQ(text.rfind(R"({"$type":"Qzt.DataStore.MetadataCollectionGrouped, Qzt.DataStore")", 0), 0u);
  // Comparing the texts of two writes checks the whole content without comparing objects field by
  // field.
  EXPECT_EQ(MetadataCollectionFile::Write(*MetadataCollectionFile::ParseCollection(text)), text);
}

TEST(MetadataCollectionFile, BadDocumentsNameWhatIsWrong) {
  RegisterTestTypes();
  // Each pair is a document and a fragment its error must contain. The truncated document has an
  // empty fragment, which matches any message, so there only the kind of exception counts.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","Collection":[{"$type":"No.Such, Type"}]})",
       "No.Such, Type"},
      {R"({"$type":"Evil.Type, Anywhere"})", "Evil.Type, Anywhere"},
      {R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","Collection":)", ""},
      {R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":7})", "string"},
  };
  for (const auto& [json, fragment] : cases) {
    try {
      MetadataCollectionFile::ParseCollection(json);
      ADD_FAILURE() << "expected an error for " << json;
    } catch (const Engine::Json::Error& e) {
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
  }
  Testing::LogCapture log;
  // The second argument names the source, and the log line repeats it.
  EXPECT_EQ(MetadataCollectionFile::TryParseCollection("{oops", "broken.json"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[DataStore] Could not read metadata collection broken.json"));
}

TEST(MetadataCollectionFile, FolderLoadSkipsWhatItCannotReadAndKeepsTheRest) {
  RegisterTestTypes();
  const std::string dir = Testing::NewTempSubdir("collection-folder");
  // The null entry is dropped with a warning, and the collection is kept with its one record.
  WriteFile(dir + "/b/fruit.json", R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":"Fruit",
    "Collection":[{"$type":"DataStoreTests.Fruit, Tests","UniqueId":"apple"},null]})");
  // Written after b/fruit.json but expected first in the result, because the order follows the
  // relative path and not the time of writing.
  WriteFile(dir + "/a/tools.json", R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":"Tool","Collection":[]})");
  WriteFile(dir + "/broken.json", "{ not json");
  // Neither loaded nor counted as an error: the two errors belong to broken.json and c/plain.json,
  // so this name is passed over just like notes.txt.
  WriteFile(dir + "/icon.sprite.json", "{}");
  WriteFile(dir + "/notes.txt", "ignored");
  WriteFile(dir + "/c/plain.json", R"({"$type":"Qzt.DataStore.ImportableDatalet, Qzt.DataStore"})");

  Testing::LogCapture log;
  auto content = MetadataCollectionFile::LoadFolder(dir);
  ASSERT_EQ(content.collections.size(), 2u);
  EXPECT_EQ(content.collections[0]->CollectionType, "Tool");  // by relative path
  EXPECT_EQ(content.collections[1]->Collection.size(), 1u);  // the empty entry is left out
  ASSERT_EQ(content.errors.size(), 2u);                       // broken.json and the unregistered root type
  EXPECT_NE(content.errors[0].find("broken.json"), std::string::npos);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "holds empty records"));

  // A folder that does not exist is reported as one error in the result, not as an exception.
  auto missing = MetadataCollectionFile::LoadFolder(dir + "/nowhere");
  EXPECT_TRUE(missing.collections.empty());
  EXPECT_EQ(missing.errors.size(), 1u);
}

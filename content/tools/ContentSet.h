#pragma once
// Everything one content build read and built, before it is written: the
// collections with their records (and where each came from), the stored
// objects, the compiled boards and the texts of every language.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/tools/BoardModel.h"
#include "content/tools/Diagnostics.h"
#include "content/tools/RecordBuilder.h"
#include "content/tools/SourceTree.h"
#include "engine/json/Archive.h"

namespace Vesko::ContentBuild {

struct ContentCollection {
  std::string kind;
  std::string group;
  std::string collectionClass;  // type name
  SourceLocation where;         // the first "@collection" line
  std::vector<BuiltRecord> records;
};

// One theme's board scene as the content tool generated it (BoardSceneWriter).
struct GeneratedBoardScene {
  std::string themeId;
  std::string boardId;
  std::string bundle;
  std::string sceneText, boardDataText, modelText;
  std::shared_ptr<const Engine::Json::Value> sceneRoot;  // the scene template's root object
  std::vector<std::pair<std::string, std::string>> textures;  // path in the bundle, PNG bytes
};

struct ContentObject {
  std::string path;  // "DataStore/UserNames"
  std::shared_ptr<Qzt::DataStore::ImportableDatalet> object;
  SourceLocation where;
};

class ContentSet {
public:
  std::vector<ContentCollection> collections;
  std::vector<ContentObject> objects;
  std::vector<BoardModel> boards;
  std::vector<ContentLanguage> languages;
  // The menu registry's menu names (ContentMenus.h).
  std::vector<std::string> menus;
  // The themes' board scenes, in theme order, once the build made them.
  std::vector<GeneratedBoardScene> boardScenes;
  bool boardScenesMade = false;

  // The records of a kind, every collection of it, in collection order.
  std::vector<const BuiltRecord*> RecordsOf(const std::string& kind) const;
  const BuiltRecord* Find(const std::string& kind, const std::string& id) const;
  bool HasCollection(const std::string& kind) const;
  // A record as the game's JSON shows it (no type names), cached.
  const Engine::Json::Value& JsonOf(const BuiltRecord& record) const;
  // A text field of a record ("" when absent or not text), and a list field as texts.
  std::string Text(const BuiltRecord& record, const std::string& field) const;
  std::vector<std::string> Texts(const BuiltRecord& record, const std::string& field) const;
  // The language whose texts every term must have (the first one).
  const ContentLanguage* Primary() const { return languages.empty() ? nullptr : &languages.front(); }

private:
  mutable std::map<const void*, std::shared_ptr<Engine::Json::Value>> m_Json;
};

}  // namespace Vesko::ContentBuild

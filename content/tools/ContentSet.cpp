/*
 * Finds built records by kind and id, and reads their fields through a JSON form made on first
 * use. Text and Texts both go through JsonOf, so one conversion serves all later field reads of a
 * record.
 */
#include "content/tools/ContentSet.h"

#include <nlohmann/json.hpp>

#include "core/datastore/Metadata.h"

namespace Vesko::ContentBuild {

std::vector<const BuiltRecord*> ContentSet::RecordsOf(const std::string& kind) const {
  // The pointers lead into the collections' own vectors, so adding a record or a collection
  // afterwards can leave them dangling.
  std::vector<const BuiltRecord*> out;
  for (const ContentCollection& c : collections)
    if (c.kind == kind)
      for (const BuiltRecord& r : c.records) out.push_back(&r);
  return out;
}

const BuiltRecord* ContentSet::Find(const std::string& kind, const std::string& id) const {
  for (const BuiltRecord* r : RecordsOf(kind))
    if (r->record->UniqueId == id) return r;
  return nullptr;
}

bool ContentSet::HasCollection(const std::string& kind) const {
  for (const ContentCollection& c : collections)
    if (c.kind == kind) return true;
  return false;
}

const Engine::Json::Value& ContentSet::JsonOf(const BuiltRecord& record) const {
  // The key is the record object's address and an entry is not refreshed: a record changed after
  // its first read still shows the earlier JSON.
  auto it = m_Json.find(record.record.get());
  if (it != m_Json.end()) return *it->second;
  auto value = std::make_shared<Engine::Json::Value>(Engine::Json::ToValueWith(
      {}, &Engine::Json::VisitThunk<Qzt::DataStore::Metadata>, record.record.get()));
  m_Json.emplace(record.record.get(), value);
  return *value;
}

std::string ContentSet::Text(const BuiltRecord& record, const std::string& field) const {
  const Engine::Json::Value& json = JsonOf(record);
  if (!json.contains(field) || !json[field].is_string()) return {};
  return json[field].get<std::string>();
}

std::vector<std::string> ContentSet::Texts(const BuiltRecord& record, const std::string& field) const {
  std::vector<std::string> out;
  const Engine::Json::Value& json = JsonOf(record);
  if (!json.contains(field) || !json[field].is_array()) return out;
  // Other element types are dropped: ["a", 7, 2.5] gives "a" and "7".
  for (const auto& v : json[field]) {
    if (v.is_string()) out.push_back(v.get<std::string>());
    else if (v.is_number_integer()) out.push_back(std::to_string(v.get<std::int64_t>()));
  }
  return out;
}

}  // namespace Vesko::ContentBuild

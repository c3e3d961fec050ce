#pragma once
// The base of every content record: a unique id within its record kind.

#include <string>
#include <string_view>

#include "engine/json/Archive.h"

namespace Qzt::DataStore {

class Metadata : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Qzt.DataStore.Metadata, Qzt.DataStore")

  Metadata() = default;
  explicit Metadata(std::string uniqueId) : UniqueId(std::move(uniqueId)) {}

  std::string UniqueId;

  virtual std::string ToString() const { return UniqueId; }
  // The import tool calls this when it creates the record; records whose id
  // derives from other fields override it.
  virtual void Init(const std::string& uniqueId) { UniqueId = uniqueId; }

  void Reflect(Engine::Json::Archive& a) override { a("UniqueId", UniqueId); }

  // The record kind a class belongs to is named like the class: the last
  // dot-separated part of its qualified name ("Vesko.DataStore.Theme, Vesko"
  // gives "Theme").
  static std::string ShortTypeName(std::string_view jsonTypeName);
  std::string KindName() const { return ShortTypeName(JsonTypeName()); }
};

}  // namespace Qzt::DataStore

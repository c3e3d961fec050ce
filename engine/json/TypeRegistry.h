#pragma once
// The closed list of classes that JSON may create from a "$type". A name not
// registered here is an error when read; nothing else is ever instantiated.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/json/Archive.h"

namespace Engine::Json {

class TypeRegistry {
public:
  using Factory = std::function<std::unique_ptr<Polymorphic>()>;

  static TypeRegistry& Instance();

  template <PolymorphicType T>
  void Register() {
    Add(T::kJsonTypeName, [] { return std::unique_ptr<Polymorphic>(new T()); });
  }
  // Registering one name twice keeps the first factory.
  void Add(const std::string& typeName, Factory factory);
  bool Contains(const std::string& typeName) const;
  // Null for a name that is not registered.
  std::unique_ptr<Polymorphic> Create(const std::string& typeName) const;

private:
  std::unordered_map<std::string, Factory> m_Factories;
};

}  // namespace Engine::Json

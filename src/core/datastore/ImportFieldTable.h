#pragma once
// The import-annotated public fields of a record class, in the order the
// class declares them: a table beside the record, standing in for reading
// annotations off the class at run time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/datastore/ImportAttributes.h"
#include "engine/json/Archive.h"

namespace Qzt::DataStore {

template <class T>
struct IsJaggedArray : std::false_type {};
template <class T>
struct IsJaggedArray<std::vector<std::vector<T>>> : std::true_type {};
template <class T>
struct IsJaggedArray<std::optional<std::vector<std::vector<T>>>> : std::true_type {};

using ImportAttributeList = std::vector<std::shared_ptr<const DataImportAttribute>>;

struct ImportedField {
  std::string Name;
  ImportAttributeList Attributes;
  // An array whose elements are arrays; only those get the two converters.
  bool IsJaggedArray = false;
  std::function<std::string()> WriteJson;
  std::function<void(std::string_view)> ReadJson;

  // The first annotation that is an A or derives from it.
  template <class A>
  const A* GetAttribute() const {
    for (const auto& attribute : Attributes) {
      if (const auto* typed = dynamic_cast<const A*>(attribute.get())) return typed;
    }
    return nullptr;
  }
};

class ImportFieldTable {
public:
  template <class T>
  ImportFieldTable& Add(std::string name, T& field, ImportAttributeList attributes = {}) {
    ImportedField entry;
    entry.Name = std::move(name);
    entry.Attributes = std::move(attributes);
    if constexpr (IsJaggedArray<T>::value) {
      entry.IsJaggedArray = true;
      T* target = &field;
      // Compact, without type names: nested arrays of plain values.
      entry.WriteJson = [target] { return Engine::Json::Write(*target); };
      entry.ReadJson = [target](std::string_view text) { Engine::Json::Read(text, *target); };
    }
    m_Fields.push_back(std::move(entry));
    return *this;
  }

  const std::vector<ImportedField>& Fields() const { return m_Fields; }
  const ImportedField* Find(std::string_view name) const {
    for (const auto& field : m_Fields) {
      if (field.Name == name) return &field;
    }
    return nullptr;
  }

private:
  std::vector<ImportedField> m_Fields;
};

template <class A, class... Args>
std::shared_ptr<const DataImportAttribute> MakeAttribute(Args&&... args) {
  return std::make_shared<const A>(std::forward<Args>(args)...);
}

}  // namespace Qzt::DataStore

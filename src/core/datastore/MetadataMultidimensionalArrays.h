#pragma once
// A record whose jagged-array fields are kept as JSON texts beside its other
// fields, because the stored asset form holds no arrays of arrays. Writers
// call OnBeforeSerialize before they write the record; loaders call
// OnAfterDeserialize after reading it (MetadataCollection forwards both).
//
// A field takes part when it carries an annotation of the
// SimpleImportAttribute family and is an array of arrays. Subclasses list
// their annotated public fields in _DescribeFields, in declaration order.

#include <string>
#include <vector>

#include "core/datastore/ISerializationCallbackReceiver.h"
#include "core/datastore/ImportFieldTable.h"
#include "core/datastore/Metadata.h"

namespace Qzt::DataStore {

class MetadataMultidimensionalArrays : public Metadata, public ISerializationCallbackReceiver {
public:
  ENGINE_JSON_TYPE("Qzt.DataStore.MetadataMultidimensionalArrays, Qzt.DataStore")

  // One JSON text per preserved field, in the order of m_ArrayFieldNames.
  std::vector<std::string> m_ArrayData;
  std::vector<std::string> m_ArrayFieldNames;

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("m_ArrayData", m_ArrayData);
    a("m_ArrayFieldNames", m_ArrayFieldNames);
  }

  void OnBeforeSerialize() override;
  // A text that does not fit its field's type throws Engine::Json::Error;
  // names the class no longer has, or fields of another type, are skipped.
  void OnAfterDeserialize() override;

  ImportFieldTable DescribeFields() {
    ImportFieldTable table;
    _DescribeFields(table);
    return table;
  }

protected:
  virtual void _DescribeFields(ImportFieldTable&) {}
};

}  // namespace Qzt::DataStore

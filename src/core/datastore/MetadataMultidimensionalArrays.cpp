/*
 * Carries jagged-array fields over to the paired text and name lists before writing, and back
 * after reading.
 */
#include "core/datastore/MetadataMultidimensionalArrays.h"

namespace Qzt::DataStore {

void MetadataMultidimensionalArrays::OnBeforeSerialize() {
  // Cleared first so that repeated writes do not pile up entries.
  m_ArrayData.clear();
  m_ArrayFieldNames.clear();
  const ImportFieldTable table = DescribeFields();
  for (const ImportedField& field : table.Fields()) {
    if (!field.IsJaggedArray || !field.GetAttribute<SimpleImportAttribute>()) continue;
    m_ArrayData.push_back(field.WriteJson());
    m_ArrayFieldNames.push_back(field.Name);
  }
}

void MetadataMultidimensionalArrays::OnAfterDeserialize() {
  const ImportFieldTable table = DescribeFields();
  // Texts and names pair by index; with three names and two texts, only the first two are
  // restored.
  for (std::size_t i = 0; i < m_ArrayFieldNames.size() && i < m_ArrayData.size(); ++i) {
    const ImportedField* field = table.Find(m_ArrayFieldNames[i]);
    if (!field || !field->IsJaggedArray) continue;
    field->ReadJson(m_ArrayData[i]);
  }
}

}  // namespace Qzt::DataStore

#pragma once
// A two-key table asset: a value per (row key, column key). In memory a map
// of maps; stored as the row keys, the column keys and one row record per
// row key, with cells at the positions of their column keys. Every row must
// have the columns of the first row. Whoever fills or loads the asset calls
// Serialize / Deserialize.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/datastore/DataStoreErrors.h"
#include "core/datastore/ImportableDatalet.h"
#include "core/datastore/OrderedMap.h"
#include "engine/json/Archive.h"

namespace Qzt::DataStore {

// The cells of one row, in column-key order.
template <class T>
class Matrixvalues {
public:
  ENGINE_JSON_VALUE_TYPE("Qzt.DataStore.Matrixvalues, Qzt.DataStore")
  std::vector<T> Values;
  void Reflect(Engine::Json::Archive& a) { a("Values", Values); }
};

template <class T>
struct IsArrayType : std::false_type {};
template <class T>
struct IsArrayType<std::vector<T>> : std::true_type {};

template <class TKey1, class TKey2, class TValue, class TSerializeType = Matrixvalues<TValue>>
class MatrixMetadata : public ImportableDatalet {
public:
  using Row = OrderedMap<TKey2, TValue>;
  using Table = OrderedMap<TKey1, Row>;

  std::vector<TKey1> m_Keys1;
  std::vector<TKey2> m_Keys2;
  // Empty slots stand for rows without cells.
  std::vector<std::shared_ptr<TSerializeType>> m_MatrixData;
  // The rows as JSON, used only when the cell type is itself an array.
  std::string m_MatrixDataJson;

  const Table& ValuesDict() const { return m_ValuesDict; }
  void SetValuesDict(Table values) { m_ValuesDict = std::move(values); }

  void Serialize() {
    m_MatrixData = _Serialize();
    if constexpr (IsArrayType<TValue>::value) m_MatrixDataJson = Engine::Json::Write(m_MatrixData);
  }

  // Throws Engine::Json::Error for stored JSON that does not fit, and
  // DataStoreException for a stored form that does not fit its keys.
  void Deserialize() {
    if constexpr (IsArrayType<TValue>::value) {
      if (!m_MatrixDataJson.empty()) Engine::Json::Read(m_MatrixDataJson, m_MatrixData);
    }
    _Deserialize(m_MatrixData);
  }

  void Reflect(Engine::Json::Archive& a) override {
    a("m_Keys1", m_Keys1);
    a("m_Keys2", m_Keys2);
    if constexpr (!IsArrayType<TValue>::value) a("m_MatrixData", m_MatrixData);
    a("m_MatrixDataJson", m_MatrixDataJson);
  }

protected:
  virtual std::vector<std::shared_ptr<TSerializeType>> _Serialize() {
    std::vector<std::shared_ptr<TSerializeType>> rows(m_ValuesDict.size());
    m_Keys1 = m_ValuesDict.Keys();
    m_Keys2.clear();
    if (!m_ValuesDict.empty()) m_Keys2 = m_ValuesDict.begin()->second.Keys();
    OrderedMap<TKey2, std::size_t> columnIndex;
    for (std::size_t j = 0; j < m_Keys2.size(); ++j) columnIndex.TryAdd(m_Keys2[j], j);

    for (std::size_t i = 0; i < m_Keys1.size(); ++i) {
      const Row& row = *m_ValuesDict.Find(m_Keys1[i]);
      if (row.empty()) continue;
      // A row stored by column position cannot hold columns the first row lacks.
      if (row.size() != m_Keys2.size()) throw DataStoreException("MatrixMetadata: row " + std::to_string(i) +
                                                                 " does not have the columns of the first row");
      auto record = std::make_shared<TSerializeType>();
      record->Values.resize(row.size());
      for (const auto& [column, value] : row) {
        const std::size_t* position = columnIndex.Find(column);
        if (!position) throw DataStoreException("MatrixMetadata: row " + std::to_string(i) +
                                                " has a column that the first row lacks");
        record->Values[*position] = value;
      }
      rows[i] = std::move(record);
    }
    return rows;
  }

  virtual void _Deserialize(const std::vector<std::shared_ptr<TSerializeType>>& rows) {
    if (rows.size() > m_Keys1.size()) throw DataStoreException("MatrixMetadata: more stored rows than row keys");
    Table table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i] || rows[i]->Values.empty()) continue;
      if (rows[i]->Values.size() > m_Keys2.size()) {
        throw DataStoreException("MatrixMetadata: row " + std::to_string(i) + " has more cells than column keys");
      }
      Row& row = table[m_Keys1[i]];
      for (std::size_t j = 0; j < rows[i]->Values.size(); ++j) {
        if (TValue* existing = row.Find(m_Keys2[j])) {
          *existing = rows[i]->Values[j];
        } else {
          row.TryAdd(m_Keys2[j], rows[i]->Values[j]);
        }
      }
    }
    m_ValuesDict = std::move(table);
  }

private:
  Table m_ValuesDict;
};

}  // namespace Qzt::DataStore

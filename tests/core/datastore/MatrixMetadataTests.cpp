/*
 * Checks that a table of rows and columns survives being turned into its stored form, written as
 * JSON and read back. RoundTrip takes a table through the whole path, and Describe flattens the
 * result into text so that order, keys and cells are compared at once. The last test covers tables
 * and stored data whose rows and keys do not fit together.
 */
#include <gtest/gtest.h>

#include "core/datastore/MatrixMetadata.h"

using namespace Qzt::DataStore;

namespace {

class DistanceTable : public MatrixMetadata<std::string, std::string, int> {
public:
  ENGINE_JSON_TYPE("DataStoreTests.DistanceTable, Tests")
};

// Its cells are lists and its column keys are numbers, unlike the plain int cells of the other
// table.
class ListTable : public MatrixMetadata<std::string, int, std::vector<std::string>> {
public:
  ENGINE_JSON_TYPE("DataStoreTests.ListTable, Tests")
};

template <class M>
typename M::Table RoundTrip(typename M::Table table) {
  M written;
  written.SetValuesDict(std::move(table));
  // Serialize fills the stored fields from the table, so it must run before Write; Deserialize
  // does the reverse and must follow Read.
  written.Serialize();
  M read;
  Engine::Json::Read(Engine::Json::Write(written), read);
  read.Deserialize();
  return read.ValuesDict();
}

template <class Table>
std::string Describe(const Table& table) {
  std::string text;
  for (const auto& [row, cells] : table) {
    text += row + ":";
    // Keys and values are written as JSON, so text is quoted and an empty list looks different
    // from a list holding an empty string.
    for (const auto& [column, value] : cells) text += " " + Engine::Json::Write(column) + "=" + Engine::Json::Write(value);
    text += ";";
  }
  return text;
}

}  // namespace

TEST(MatrixMetadata, RowsWithTheSameColumnsSurviveInOrder) {
  DistanceTable::Table table;
  table["hall"].TryAdd("kitchen", 5);
  table["hall"].TryAdd("study", 9);
  // Indexing alone creates the row, with no cells in it.
  table["empty"];
  table["attic"].TryAdd("kitchen", 7);
  table["attic"].TryAdd("study", 2);
  auto back = RoundTrip<DistanceTable>(table);
  EXPECT_EQ(Describe(back), R"(hall: "kitchen"=5 "study"=9;attic: "kitchen"=7 "study"=2;)");
  EXPECT_FALSE(back.Contains("empty"));  // a row without cells comes back absent
}

TEST(MatrixMetadata, ArrayCellsTravelAsJson) {
  ListTable::Table table;
  // The cells include an empty list and a list with one empty string, two values that must not
  // become the same on the way.
  table["a"].TryAdd(1, {"x", "y"});
  table["a"].TryAdd(2, {});
  table["b"].TryAdd(1, {"z"});
  table["b"].TryAdd(2, {""});
  ListTable written;
  written.SetValuesDict(table);
  written.Serialize();
  EXPECT_FALSE(written.m_MatrixDataJson.empty());
  EXPECT_EQ(Describe(RoundTrip<ListTable>(table)), Describe(table));
}

TEST(MatrixMetadata, StoredFormsThatDoNotFitTheirKeysAreRefused) {
  // Row "a" has only column "x" and row "b" only "y". The stored form keeps one list of column
  // keys for all rows, so these two cannot be expressed.
  DistanceTable::Table ragged;
  ragged["a"].TryAdd("x", 1);
  ragged["b"].TryAdd("y", 2);
  DistanceTable table;
  table.SetValuesDict(ragged);
  EXPECT_THROW(table.Serialize(), DataStoreException);

  DistanceTable empty;
  empty.Serialize();
  EXPECT_TRUE(empty.m_Keys2.empty());
  EXPECT_TRUE(empty.m_MatrixData.empty());

  DistanceTable tooMany;
  tooMany.m_Keys1 = {"a"};
  tooMany.m_Keys2 = {"x"};
  auto row = std::make_shared<Matrixvalues<int>>();
  // Two values against a single column key. The next case has two rows against a single row key.
  row->Values = {1, 2};
  tooMany.m_MatrixData = {row};
  EXPECT_THROW(tooMany.Deserialize(), DataStoreException);
  tooMany.m_MatrixData = {nullptr, nullptr};
  EXPECT_THROW(tooMany.Deserialize(), DataStoreException);
}

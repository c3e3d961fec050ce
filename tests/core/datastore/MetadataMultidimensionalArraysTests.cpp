/*
 * Checks how a record's arrays of arrays travel through two parallel string lists:
 * OnBeforeSerialize writes each preserved field as JSON text beside its field name, and
 * OnAfterDeserialize finds the field by that name and parses the text back. One test record
 * declares a field per annotation case, and a filler gives it known contents so the lists can be
 * compared literally. The content file test then runs the same path through the collection writer
 * and parser. The last test stands apart and looks at the import attribute classes alone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/datastore/MetadataCollection.h"
#include "core/datastore/MetadataCollectionFile.h"
#include "core/datastore/MetadataMultidimensionalArrays.h"
#include "engine/json/TypeRegistry.h"

using namespace Qzt::DataStore;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Two lists describe this record: Reflect hands plain members to the archive, while
// _DescribeFields gives import fields with their attributes. Flat is in both; the jagged fields
// are only in the second, so they reach a file through the base class's string lists or not at
// all.
class JaggedRecord : public MetadataMultidimensionalArrays {
public:
  ENGINE_JSON_TYPE("DataStoreTests.JaggedRecord, Tests")

  Table Calls;                               // a method-import parameter table
  std::optional<Table> Maybe;                // may be missing
  Table Plain;                               // a plain import
  Table Named;                               // only a name override: not preserved
  Table Listed;                              // only an array import: not preserved
  Table Unannotated;                         // no annotation: not preserved
  std::vector<std::string> Flat;             // not an array of arrays
  std::vector<std::vector<int>> Numbers;     // arrays of other values work too

  void Reflect(Engine::Json::Archive& a) override {
    MetadataMultidimensionalArrays::Reflect(a);
    a("Flat", Flat);
  }

protected:
  // The order of the Add calls is the order the tests expect in m_ArrayFieldNames, so moving a
  // field here changes the expected literals too.
  void _DescribeFields(ImportFieldTable& fields) override {
    using Portion = MethodImportAttribute::EMethodPortion;
    // A method import also answers to SimpleImportAttribute, as the attribute test below shows, so
    // Calls counts as annotated.
    fields.Add("Calls", Calls, {MakeAttribute<MethodImportAttribute>(Portion::Parameters, "CallsColumn")})
        .Add("Maybe", Maybe, {MakeAttribute<SimpleImportAttribute>()})
        .Add("Plain", Plain, {MakeAttribute<SimpleImportAttribute>()})
        .Add("Named", Named, {MakeAttribute<NameOverrideAttribute>()})
        .Add("Listed", Listed, {MakeAttribute<ArrayImportAttribute>()})
        .Add("Unannotated", Unannotated)
        .Add("Flat", Flat, {MakeAttribute<SimpleImportAttribute>()})
        .Add("Numbers", Numbers, {MakeAttribute<RangedImportAttribute>()});
  }
};

// The contents probe what JSON must keep apart: Calls has an empty row between filled ones, and
// Plain holds an empty row next to a row with one empty string.
JaggedRecord Filled() {
  JaggedRecord r;
  r.UniqueId = "r";
  r.Calls = {{"1", "two"}, {}, {"three"}};
  r.Maybe.reset();
  r.Plain = {{}, {""}};
  r.Named = {{"n"}};
  r.Listed = {{"l"}};
  r.Unannotated = {{"u"}};
  r.Flat = {"f"};
  r.Numbers = {{1, 2}, {3}};
  return r;
}

}  // namespace

TEST(MetadataMultidimensionalArrays, OnlyAnnotatedArraysOfArraysArePreservedInClassOrder) {
  JaggedRecord r = Filled();
  r.OnBeforeSerialize();
  EXPECT_EQ(r.m_ArrayFieldNames, (std::vector<std::string>{"Calls", "Maybe", "Plain", "Numbers"}));
  // A missing Maybe still takes a slot, as the text null, so names and data stay paired by index.
  EXPECT_EQ(r.m_ArrayData,
            (std::vector<std::string>{R"([["1","two"],[],["three"]])", "null", R"([[],[""]])", "[[1,2],[3]]"}));
  // Running it again starts from empty lists.
  r.OnBeforeSerialize();
  // Appending to the old lists would give eight entries here.
  EXPECT_EQ(r.m_ArrayData.size(), 4u);
}

TEST(MetadataMultidimensionalArrays, RoundTripRestoresTheArraysExactly) {
  JaggedRecord original = Filled();
  original.Maybe = Table{{"m"}, {}};
  original.OnBeforeSerialize();
  JaggedRecord copy;
  copy.m_ArrayData = original.m_ArrayData;
  copy.m_ArrayFieldNames = original.m_ArrayFieldNames;
  // The stale value shows that loading replaces what the field already held.
  copy.Maybe = Table{{"stale"}};
  copy.OnAfterDeserialize();
  EXPECT_EQ(copy.Calls, original.Calls);
  EXPECT_EQ(copy.Maybe, original.Maybe);
  EXPECT_EQ(copy.Plain, original.Plain);
  EXPECT_EQ(copy.Numbers, original.Numbers);
  // The original has a row in Named, but its name is never stored, so the copy keeps its empty
  // default.
  EXPECT_TRUE(copy.Named.empty());

  // A missing value comes back missing.
  original.Maybe.reset();
  original.OnBeforeSerialize();
  // The names copied earlier still fit, because a missing Maybe changes the data text and not the
  // list of names.
  copy.m_ArrayData = original.m_ArrayData;
  copy.OnAfterDeserialize();
  EXPECT_FALSE(copy.Maybe.has_value());
}

TEST(MetadataMultidimensionalArrays, StoredNamesTheClassLacksOrOfOtherTypesAreSkipped) {
  JaggedRecord r;
  r.Flat = {"kept"};
  // Names and texts pair by index. Gone has no field and Flat is not an array of arrays, so both
  // are passed over and the third text still lands in Calls.
  r.m_ArrayFieldNames = {"Gone", "Flat", "Calls"};
  r.m_ArrayData = {"[[\"x\"]]", "[[\"y\"]]", "[[\"z\"]]"};
  r.OnAfterDeserialize();
  EXPECT_EQ(r.Flat, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(r.Calls, (Table{{"z"}}));

  r.m_ArrayFieldNames = {"Calls"};
  // Valid JSON of the wrong shape for a field that does exist is an error, not a skip.
  r.m_ArrayData = {"{\"not\":\"an array\"}"};
  EXPECT_THROW(r.OnAfterDeserialize(), Engine::Json::Error);
}

TEST(MetadataMultidimensionalArrays, ContentFilesKeepThePreservedForm) {
  RegisterDataStoreTypes();
  // JaggedRecord is registered before the text is parsed, since the loaded record must come back
  // as this class for the cast below to succeed.
  Engine::Json::TypeRegistry::Instance().Register<JaggedRecord>();
  MetadataCollection collection;
  collection.CollectionType = "Widget";
  auto record = std::make_shared<JaggedRecord>(Filled());
  collection.SetCollection({record});
  const std::string text = MetadataCollectionFile::Write(collection);
  // The test never calls OnBeforeSerialize, so finding the filled list in the text shows that
  // writing runs that step itself.
  EXPECT_NE(text.find(R"("m_ArrayFieldNames":["Calls","Maybe","Plain","Numbers"])"), std::string::npos) << text;

  auto loaded = MetadataCollectionFile::ParseCollection(text);
  auto back = std::dynamic_pointer_cast<JaggedRecord>(loaded->Collection.at(0));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Calls, record->Calls);
  EXPECT_EQ(back->Plain, record->Plain);
  EXPECT_EQ(back->Numbers, record->Numbers);
  // Flat returns through Reflect, whereas Named is in neither Reflect nor the preserved lists and
  // comes back empty.
  EXPECT_EQ(back->Flat, record->Flat);
  EXPECT_TRUE(back->Named.empty());
}

TEST(ImportAttributes, FamilyAndProperties) {
  ImportedField field;
  field.Attributes = {MakeAttribute<MethodImportAttribute>(MethodImportAttribute::EMethodPortion::Parameters, "Col")};
  // Lookup also matches derived attributes: the stored method import is found when its base kind
  // is asked for.
  ASSERT_NE(field.GetAttribute<SimpleImportAttribute>(), nullptr);
  EXPECT_EQ(field.GetAttribute<SimpleImportAttribute>()->ColumnNameOverride(), "Col");
  EXPECT_EQ(field.GetAttribute<MethodImportAttribute>()->MethodPortion(),
            MethodImportAttribute::EMethodPortion::Parameters);
  field.Attributes = {MakeAttribute<NameOverrideAttribute>(), MakeAttribute<ArrayImportAttribute>(),
                      MakeAttribute<ClampImportAttribute>(ClampImportAttribute::EClampRules::MustSpanZero)};
  // Name override, array and clamp attributes are outside the simple import family, which is why
  // Named and Listed are not preserved above.
  EXPECT_EQ(field.GetAttribute<SimpleImportAttribute>(), nullptr);

  CreateEnumAttribute generator("Assets/Gen/EStatus.cs", "Vesko.DataStore", "EStatus", true,
                                StringUtils::EStringCase::Retain, StringUtils::EStringStyle::CamelCase);
  EXPECT_TRUE(generator.AddCount);
  EXPECT_FALSE(generator.Flags);
  EXPECT_EQ(generator.EnumTextStyle, StringUtils::EStringStyle::CamelCase);
  EXPECT_EQ(generator.EnumTextCase(), StringUtils::EStringCase::Retain);
  AssetImportAttribute audio(true, "AudioClip");
  EXPECT_TRUE(audio.SerializeAsString);
  EXPECT_FALSE(audio.AppendToName());
}

/*
 * Pins how the data store indexes collections and answers lookups by id, asset name, kind, group
 * and object. Each test hands collections to a TestStore through Init or Load and then queries it.
 * Many expectations compare pointers rather than ids, because several records share an id and the
 * test must know which one was found. Plain collections, named groups and singletons follow
 * different rules, and much of what is checked is where a search looks and whether a miss gives
 * null, an empty result or an exception.
 */
#include <gtest/gtest.h>

#include <map>

#include "DataStoreTestTypes.h"
#include "engine/core/Random.h"

using namespace DataStoreTests;
using namespace Qzt::DataStore;
using Strings = std::vector<std::string>;

namespace {

// Each call makes a new object, so two F("apple") share an id but differ as pointers.
std::shared_ptr<Fruit> F(const std::string& id) { return std::make_shared<Fruit>(id); }
std::shared_ptr<Tool> T(const std::string& id, const std::string& name) { return std::make_shared<Tool>(id, name); }

// Fruit: a plain collection {apple, pear} and groups "north" {fig, apple2}
// and "south" {kiwi}; Tool: groups only.
class PopulatedStore : public ::testing::Test {
protected:
  // The north group gets its own F("apple"), a twin of the plain record. Fruit thus has both a
  // plain collection and groups while Tool has groups only, which are the two situations the list
  // lookups treat differently.
  void SetUp() override {
    apple = F("apple");
    pear = F("pear");
    fig = F("fig");
    kiwi = F("kiwi");
    store.Init({MakeCollection("Fruit", {apple, pear}), MakeGroup("Fruit", "north", {fig, F("apple")}),
                MakeGroup("Fruit", "south", {kiwi}),
                MakeGroup("Tool", "shed", {T("saw", "SawAsset"), T("axe", "AxeAsset")}),
                MakeGroup("Tool", "garage", {T("jack", "JackAsset")})});
  }
  TestStore store;
  std::shared_ptr<Fruit> apple, pear, fig, kiwi;
};

}  // namespace

// Fruit results are compared as pointers, which is what tells the plain apple from its twin.
// Lookup by asset name does not fall back to the id: "axe" is an id, so it finds nothing.
TEST_F(PopulatedStore, SingleLookupsSearchThePlainCollectionThenEveryGroup) {
  EXPECT_EQ(store.GetMetadata<Fruit>("apple"), apple);  // the plain one wins over the group's twin
  EXPECT_EQ(store.GetMetadata<Fruit>("fig"), fig);
  EXPECT_EQ(store.GetMetadata<Fruit>("kiwi"), kiwi);
  EXPECT_EQ(store.GetMetadata<Fruit>("plum"), nullptr);
  EXPECT_EQ(store.GetMetadata<Tool>("jack")->AssetName, "JackAsset");
  EXPECT_EQ(store.GetAssetByAssetName<Tool>("AxeAsset")->UniqueId, "axe");
  EXPECT_EQ(store.GetAssetByAssetName<Tool>("axe"), nullptr);
}

TEST_F(PopulatedStore, ListsUseThePlainCollectionAloneExceptIds) {
  // Ids come from the plain collection and then from each group in load order, without removing
  // duplicates. That gives five ids with "apple" twice, while the count below is 2 because it
  // covers the plain collection alone.
  EXPECT_EQ(store.GetMetadataIds(ETestKind::Fruit), (Strings{"apple", "pear", "fig", "apple", "kiwi"}));
  EXPECT_EQ(IdsOf(store.GetMetadataCollectionArray<Fruit>(ETestKind::Fruit)), (Strings{"apple", "pear"}));
  EXPECT_EQ(store.GetNumMetadatasForType(ETestKind::Fruit), 2);
  EXPECT_EQ(IdsOf(*store.GetMetadataByIds<Fruit>({"pear"})), (Strings{"pear"}));
  EXPECT_THROW(store.GetMetadataByIds<Fruit>({"kiwi"}), ArgumentException);  // groups are not searched
  // Groups only: every group concatenated in group order.
  EXPECT_EQ(IdsOf(store.GetMetadataCollectionArray<Tool>(ETestKind::Tool)), (Strings{"saw", "axe", "jack"}));
  EXPECT_EQ(store.GetNumMetadatasForType(ETestKind::Tool), 3);
  EXPECT_EQ(IdsOf(store.GetMetadataCollectionArray<Tool>(ETestKind::Tool, "garage")), (Strings{"jack"}));
  // An unknown group gives an empty list, not an exception.
  EXPECT_TRUE(store.GetMetadataCollectionArray<Tool>(ETestKind::Tool, "attic").empty());
  EXPECT_NE(store.GetMetadataCollection<MetadataCollectionGrouped>(ETestKind::Tool, "shed"), nullptr);
  EXPECT_EQ(store.GetMetadataCollection<MetadataCollection>(ETestKind::Tool), nullptr);  // no plain one
}

// The result follows the collection, not the request: asking for {pear, apple} returns apple,
// pear. When one id is missing, the message repeats the whole request as given, including ids that
// were found and duplicates.
TEST_F(PopulatedStore, ByIdsFillsInCollectionOrderAndNamesEveryRequestedIdWhenOneIsMissing) {
  EXPECT_EQ(IdsOf(*store.GetMetadataByIds<Fruit>({"pear", "apple"})), (Strings{"apple", "pear"}));
  EXPECT_TRUE(store.GetMetadataByIds<Fruit>({})->empty());
  try {
    store.GetMetadataByIds<Fruit>({"apple", "plum", "apple"});
    FAIL() << "expected an argument error";
  } catch (const ArgumentException& e) {
    // The exception carries the store's name as its message and the actual explanation as its
    // parameter name, so the text has to be checked there.
    EXPECT_EQ(e.Message(), "DataStore");
    EXPECT_EQ(e.ParamName(), "GetMetadataByIds: not all metadata was found! ids: apple, plum, apple");
  }
}

TEST_F(PopulatedStore, AssetsByNamesNamesWhereItSearched) {
  // Tool has no plain collection, so the groups are searched: shed holds SawAsset and garage holds
  // JackAsset. Shed was loaded first, so saw comes first although JackAsset was asked for first.
  EXPECT_EQ(IdsOf(*store.GetAssetsByNames<Tool>({"JackAsset", "SawAsset"})), (Strings{"saw", "jack"}));
  try {
    store.GetAssetsByNames<Tool>({"SawAsset", "DrillAsset"});
    FAIL() << "expected an argument error";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "GetAssetsByNames: not all metadata was found! names: SawAsset, DrillAsset");
  }
  // The same miss in a plain collection has another wording, "assets" in place of "metadata", so
  // both texts are pinned.
  TestStore plain;
  plain.Init({MakeCollection("Tool", {T("saw", "SawAsset")})});
  try {
    plain.GetAssetsByNames<Tool>({"DrillAsset"});
    FAIL() << "expected an argument error";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "GetAssetsByNames: not all assets were found! names: DrillAsset");
  }
}

// For the request {a, c} the two records named "a" equal the number of ids asked for, so comparing
// counts alone would hide that "c" is missing. The request {a, b} returns a single "a" although
// two are loaded.
TEST(DataStore, TwoRecordsSharingAnIdNeverStandInForAMissingOne) {
  TestStore store;
  store.Init({MakeCollection("Fruit", {F("a"), F("a"), F("b")})});
  EXPECT_EQ(store.GetMetadataByIds<Fruit>({"a", "a"})->size(), 2u);
  EXPECT_EQ(IdsOf(*store.GetMetadataByIds<Fruit>({"a", "b"})), (Strings{"a", "b"}));
  EXPECT_THROW(store.GetMetadataByIds<Fruit>({"a", "c"}), ArgumentException);
}

// A kind without any collection mostly gives soft answers: null, an empty list or 0. The array
// lookup is the exception and throws.
TEST(DataStore, AKindWithNothingLoaded) {
  TestStore store;
  store.Init({MakeCollection("Fruit", {F("apple")})});
  EXPECT_EQ(store.GetMetadata<Widget>("x"), nullptr);
  EXPECT_EQ(store.GetMetadataCollection<MetadataCollection>(ETestKind::Widget), nullptr);
  EXPECT_TRUE(store.GetMetadataIds(ETestKind::Widget).empty());
  EXPECT_EQ(store.GetNumMetadatasForType(ETestKind::Widget), 0);
  // The optional itself is empty here. That differs from a loaded kind, where an unknown id throws
  // and an empty request gives a list without records.
  EXPECT_FALSE(store.GetMetadataByIds<Widget>({"x"}).has_value());
  EXPECT_EQ(store.GetMetadataRandom<Widget>(ETestKind::Widget), nullptr);
  try {
    store.GetMetadataCollectionArray<Widget>(ETestKind::Widget);
    FAIL() << "expected an error";
  } catch (const DataStoreException& e) {
    EXPECT_STREQ(e.what(), "Could not find collection for type Widget");
  }
}

TEST(DataStore, TypedLookupsConvertEveryRecordTheyPass) {
  TestStore store;
  // A widget among the fruit: lookups through Fruit meet it before the match.
  store.Init({MakeCollection("Fruit", {std::make_shared<Widget>("odd"), F("apple")})});
  // The widget comes first in the collection and fails the conversion to Fruit before the search
  // gets to "apple".
  EXPECT_THROW(store.GetMetadata<Fruit>("apple"), InvalidCastException);
  EXPECT_THROW(store.GetMetadataCollectionArray<Fruit>(ETestKind::Fruit), InvalidCastException);
  // Every record converts to the base class, so the same search passes the widget and finds its
  // match.
  EXPECT_EQ(store.GetMetadata<Metadata>(ETestKind::Fruit, "apple")->UniqueId, "apple");
  // A class whose short name is no kind needs the overload that takes the kind.
  EXPECT_THROW(store.GetMetadata<Produce>("apple"), EnumParseException);
  // Giving the kind avoids the name lookup but not the conversion: the widget is no Produce
  // either.
  EXPECT_THROW(store.GetMetadata<Produce>(ETestKind::Fruit, "apple"), InvalidCastException);
}

// The kind comes from the class name alone, so a store that was never initialised can answer. The
// short name is what stands between the last dot and the comma: "Vesko.DataStore.Theme, Vesko"
// gives "Theme", and a bare name is returned as it is.
TEST(DataStore, KindOfAClassIsItsShortName) {
  TestStore store;
  EXPECT_EQ(store.GetKindOfType<Fruit>(), ETestKind::Fruit);
  EXPECT_EQ(Metadata::ShortTypeName("Vesko.DataStore.Theme, Vesko"), "Theme");
  EXPECT_EQ(Metadata::ShortTypeName("Theme"), "Theme");
  try {
    store.GetKindOfType<Produce>();
    FAIL() << "expected a parse error";
  } catch (const EnumParseException& e) {
    EXPECT_EQ(e.Text(), "Produce");
  }
}

TEST(DataStore, InitStopsAtTheFirstCollectionItCannotIndexAndKeepsWhatCameBefore) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<MetadataCollection>> collections;
    const char* expectedText;
  };
  // Every list opens with a good Fruit collection holding "a", so the lookup after the failure can
  // show that it stayed indexed. The "widget" case shows that type names are matched with their
  // case.
  std::vector<Case> cases{
      {"unknown type",
       {MakeCollection("Fruit", {F("a")}), MakeCollection("Vegetable", {F("b")}), MakeCollection("Widget", {})},
       "Vegetable"},
      {"lower-case type", {MakeCollection("Fruit", {F("a")}), MakeCollection("widget", {})}, "widget"},
      {"second plain collection", {MakeCollection("Fruit", {F("a")}), MakeCollection("Fruit", {F("b")})}, "Fruit"},
      {"second group of a name",
       {MakeCollection("Fruit", {F("a")}), MakeGroup("Widget", "g", {}), MakeGroup("Widget", "g", {})}, "g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestStore store;
    try {
      store.Init(c.collections);
      ADD_FAILURE() << "expected Init to fail";
    } catch (const DataStoreException& e) {
      // The error has to name the offending type or group, which is the part a content author
      // needs to find it.
      EXPECT_NE(std::string(e.what()).find(c.expectedText), std::string::npos) << e.what();
    }
    EXPECT_EQ(store.GetMetadata<Fruit>("a")->UniqueId, "a");
  }
  // A second Init over the same collections fails on the first one.
  TestStore again;
  std::vector<std::shared_ptr<MetadataCollection>> once{MakeCollection("Fruit", {F("a")})};
  // Init adds to what is already indexed and does not start afresh, so the same Fruit collection
  // is a duplicate the second time.
  again.Init(once);
  EXPECT_THROW(again.Init(once), DuplicateKeyException);
}

TEST(DataStore, OnlyTheGroupedClassItselfIsGrouped) {
  TestStore store;
  // The subclass inherits a Group, yet the store files it as the plain collection of its kind. The
  // lookup by group therefore finds nothing, and the lookup by kind returns this very object.
  auto sub = MakeCollection<GroupedSubclass>("Widget", {std::make_shared<Widget>("w")});
  sub->Group = "ignored";
  store.Init({sub});
  EXPECT_EQ(store.GetMetadataCollection<GroupedSubclass>(ETestKind::Widget), sub);
  EXPECT_EQ(store.GetMetadataCollection<MetadataCollectionGrouped>(ETestKind::Widget, "ignored"), nullptr);
  // The collection exists but is no singleton, so the typed request throws instead of returning
  // null.
  EXPECT_THROW(store.GetMetadataCollection<MetadataSingleton>(ETestKind::Widget), InvalidCastException);
}

TEST(DataStore, GroupOrderIsLoadOrder) {
  TestStore forward, backward;
  // Both groups hold an "x" at different positions, so the pointer found reveals which group was
  // searched first.
  auto g1 = MakeGroup("Fruit", "one", {F("x"), F("a")});
  auto g2 = MakeGroup("Fruit", "two", {F("b"), F("x")});
  forward.Init({g1, g2});
  backward.Init({g2, g1});
  EXPECT_EQ(forward.GetMetadataIds(ETestKind::Fruit), (Strings{"x", "a", "b", "x"}));
  EXPECT_EQ(backward.GetMetadataIds(ETestKind::Fruit), (Strings{"b", "x", "x", "a"}));
  EXPECT_EQ(forward.GetMetadata<Fruit>("x"), g1->Collection[0]);
  EXPECT_EQ(backward.GetMetadata<Fruit>("x"), g2->Collection[1]);
  // With g2 loaded first the result is b, a, although the request was a, b.
  EXPECT_EQ(IdsOf(*backward.GetMetadataByIds<Fruit>({"a", "b"})), (Strings{"b", "a"}));
}

// The fruit and the widget share the id "w", and Fruit is loaded first. The answer is still Widget
// because the object's identity decides, not its id.
TEST(DataStore, MetadataTypeIsTheKindOfThePlainCollectionHoldingThatVeryObject) {
  TestStore store;
  auto widget = std::make_shared<Widget>("w");
  store.Init({MakeCollection("Fruit", {F("w")}), MakeCollection("Widget", {widget}),
              MakeGroup("Setting", "g", {std::make_shared<Setting>("s")})});
  EXPECT_EQ(store.GetMetadataType(*widget), ETestKind::Widget);
  Widget stranger("stranger");
  try {
    store.GetMetadataType(stranger);
    FAIL() << "expected an error";
  } catch (const DataStoreException& e) {
    EXPECT_STREQ(e.what(), "DataStore.GetMetadataType: Metadata type was unknown! data: stranger");
  }
  EXPECT_THROW(store.GetMetadataType(*store.GetMetadata<Setting>("s")), DataStoreException);  // groups unsearched
}

TEST(DataStore, SingletonCollections) {
  TestStore store;
  auto only = std::make_shared<Setting>("only");
  store.Init({MakeCollection<MetadataSingleton>("Setting", {only}), MakeCollection("Widget", {std::make_shared<Widget>("w")})});
  EXPECT_EQ(store.GetMetadataSingleton<Setting>(), only);
  // The typed singleton lookup needs a MetadataSingleton; an ordinary collection gives null even
  // though it holds exactly one record.
  EXPECT_EQ(store.GetMetadataSingleton<Widget>(), nullptr);  // an ordinary collection
  auto singleton = store.GetMetadataCollection<MetadataSingleton>(ETestKind::Setting);
  // A singleton collection ignores the id it is asked for and returns its one record.
  EXPECT_EQ(singleton->GetMetadata<Setting>("any id at all"), only);
  EXPECT_EQ(singleton->GetMetadata<Widget>("only"), nullptr);  // soft conversion
  EXPECT_EQ(store.GetMetadata<Setting>("only"), only);         // still an ordinary plain collection to the store

  // Entries are counted, not distinct objects, so the same record listed twice breaks the rule of
  // exactly one.
  auto two = MakeCollection<MetadataSingleton>("Setting", {only, only});
  try {
    two->GetMetadata<Setting>();
    FAIL() << "expected an error";
  } catch (const DataStoreException& e) {
    EXPECT_STREQ(e.what(), "MetadataSingleton: Collection did not contain exactly one record");
  }
}

// A collection's own lookup converts only the record whose id matches. The search for "none"
// passes the widget and still ends in null, whereas the store's typed lookup throws on a record of
// another class that it merely passes.
TEST(DataStore, CollectionLookupsConvertStrictly) {
  auto collection = MakeCollection("Fruit", {F("a"), std::make_shared<Widget>("w")});
  EXPECT_EQ(collection->GetMetadata<Fruit>("a")->UniqueId, "a");
  EXPECT_EQ(collection->GetMetadata<Fruit>("none"), nullptr);
  EXPECT_THROW(collection->GetMetadata<Fruit>("w"), InvalidCastException);
  // Fetching the whole list converts every record, so a single widget makes it throw.
  EXPECT_THROW(collection->GetCollection<Fruit>(), InvalidCastException);
  EXPECT_EQ(collection->GetCollection<Metadata>().size(), 2u);
}

TEST(DataStore, RandomPicksAreUniformOverGroupsFirst) {
  // A fixed seed makes the counts below repeatable from run to run.
  Engine::Random::InitState(1234);
  TestStore store;
  RecordList big;
  // Nine records here and one in the small group make ten in all. Picking a group first gives
  // "lonely" about 1/2 of the draws; picking evenly among records would give it 1/10.
  for (int i = 0; i < 9; ++i) big.push_back(F("big" + std::to_string(i)));
  store.Init({MakeGroup("Fruit", "small", {F("lonely")}), MakeGroup("Fruit", "big", big),
              MakeCollection("Tool", {T("t1", "A"), T("t2", "B")})});
  int lonely = 0;
  // Of 4000 draws about 2000 should be "lonely", with a tolerance of 200. An even pick among all
  // ten records would give about 400, far outside that range.
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    if (store.GetMetadataRandom<Fruit>(ETestKind::Fruit)->UniqueId == "lonely") ++lonely;
  }
  // Half the picks land on the one-record group, not a tenth.
  EXPECT_NEAR(lonely, draws / 2, draws / 20);
  std::map<std::string, int> tools;
  // Both records of the plain collection must turn up within 400 draws.
  for (int i = 0; i < 400; ++i) ++tools[store.GetMetadataRandom<Tool>(ETestKind::Tool)->UniqueId];
  EXPECT_EQ(tools.size(), 2u);
  // A record that is not a T gives null rather than an error.
  EXPECT_EQ(store.GetMetadataRandom<Widget>(ETestKind::Tool), nullptr);

  // A collection or group that is loaded but has no records gives null, the same answer as a kind
  // with nothing loaded.
  TestStore empty;
  empty.Init({MakeCollection("Fruit", {}), MakeGroup("Tool", "g", {})});
  EXPECT_EQ(empty.GetMetadataRandom<Fruit>(ETestKind::Fruit), nullptr);
  EXPECT_EQ(empty.GetMetadataRandom<Tool>(ETestKind::Tool), nullptr);
}

TEST(DataStore, LoadIndexesWhatTheGameSupplies) {
  TestStore store;
  // Load takes its collections from the _LoadMetadataCollections override, which returns this
  // list, and indexes them as Init does.
  store.toLoad = {MakeCollection("Widget", {std::make_shared<Widget>("w")})};
  store.Load();
  EXPECT_NE(store.GetMetadata<Widget>("w"), nullptr);
}

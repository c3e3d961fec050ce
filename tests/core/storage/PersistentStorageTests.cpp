/*
 * Checks the static storage facade over the preference store, both in what callers read back and
 * in the exact text that lands in Engine::Prefs. The fixture installs a new handler on an emptied
 * store, so a test can write through the facade and inspect the store, or plant raw text in the
 * store and read it through the facade. Handler and store outlive a single test, hence the reset
 * before each fixture test.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/json/EnumInfo.h"

using Qzt::Storage::PersistentStorage;
using Qzt::Storage::PlayerPrefsPersistentStorage;

namespace StorageTestEnums {
enum class EStep { Intro = 0, Board = 1, Notes = 4 };
// No member has the value 7, so the enum array test can use it as a value without a name.
ENGINE_ENUM(EStep, ByName, "Tests.EStep, Tests", Intro, Board, Notes)
}  // namespace StorageTestEnums
using StorageTestEnums::EStep;

namespace {

class PersistentStorageTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<PlayerPrefsPersistentStorage>());
  }
};

}  // namespace

TEST(PersistentStorageFacadeTest, UseBeforeInitIsAnOrderingFault) {
  // A null handler puts the facade back to having none, whatever ran earlier in the process.
  PersistentStorage::Init(nullptr);
  EXPECT_EQ(PersistentStorage::Handler(), nullptr);
  EXPECT_THROW(PersistentStorage::GetInt("k", 1), std::logic_error);
  EXPECT_THROW(PersistentStorage::Save(), std::logic_error);
}

TEST_F(PersistentStorageTest, ValuesGoToThePreferenceStoreAndReadsDefault) {
  EXPECT_EQ(PersistentStorage::GetInt("missing", 9), 9);
  EXPECT_EQ(PersistentStorage::GetString("missing", "d"), "d");
  PersistentStorage::SetInt("i", -3);
  PersistentStorage::SetFloat("f", 1.25f);
  PersistentStorage::SetString("s", "text");
  EXPECT_EQ(Engine::Prefs::GetInt("i"), -3);
  EXPECT_EQ(PersistentStorage::GetFloat("f", 0), 1.25f);
  EXPECT_EQ(PersistentStorage::GetString("s", ""), "text");
  EXPECT_EQ(PersistentStorage::GetInt("s", 5), 5);  // another type: the default
  EXPECT_TRUE(PersistentStorage::HasKey("i"));
  PersistentStorage::DeleteKey("i");
  EXPECT_FALSE(PersistentStorage::HasKey("i"));
  PersistentStorage::DeleteAll();
  EXPECT_FALSE(PersistentStorage::HasKey("s"));
}

TEST_F(PersistentStorageTest, StringArraysUseTheBarJoinedForm) {
  using V = std::vector<std::string>;
  struct Case {
    V written;
    std::string stored;
    // Differs from written for {""}: it joins to the same empty text as {}, so it comes back with
    // no elements.
    V read;
  };
  const Case cases[] = {
      {{}, "", {}},
      {{""}, "", {}},
      {{"a", "", "c"}, "a||c", {"a", "", "c"}},
      {{"", "b"}, "|b", {"", "b"}},
      {{"x"}, "x", {"x"}},
  };
  for (const Case& c : cases) {
    PersistentStorage::SetStringArray("arr", c.written);
    EXPECT_EQ(Engine::Prefs::GetString("arr", "<none>"), c.stored);
    EXPECT_EQ(PersistentStorage::GetStringArray("arr"), c.read) << c.stored;
  }
  EXPECT_EQ(PersistentStorage::GetStringArray("never set"), V{});

  Testing::LogCapture log;
  PersistentStorage::SetStringArray("arr", {"a|b", "c"});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[PersistentStorage] SetStringArray: an element of 'arr' holds '|'"));
  // The bar inside the first element is not escaped: the stored a|b|c splits into three elements
  // although two were written.
  EXPECT_EQ(PersistentStorage::GetStringArray("arr"), (V{"a", "b", "c"}));
}

TEST_F(PersistentStorageTest, EnumArraysByNameWithNumbersForUnnamedValues) {
  std::vector<EStep> steps = {EStep::Notes, EStep::Intro, static_cast<EStep>(7), EStep::Notes};
  PersistentStorage::SetEnumArray("FTUE_STEPS", steps);
  EXPECT_EQ(Engine::Prefs::GetString("FTUE_STEPS"), "Notes|Intro|7|Notes");
  EXPECT_EQ(PersistentStorage::GetEnumArray<EStep>("FTUE_STEPS"), steps);

  Engine::Prefs::SetString("FTUE_STEPS", "Board|board|1|x1||Intro");
  Testing::LogCapture log;
  // Board matches by name and 1 by number, so six pieces give three values; the rest are skipped
  // without failing the read.
  EXPECT_EQ(PersistentStorage::GetEnumArray<EStep>("FTUE_STEPS"), (std::vector<EStep>{EStep::Board, EStep::Board, EStep::Intro}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);  // "board" (case), "x1", ""
  EXPECT_TRUE(log.Contains("GetEnumArray: element 'board' of 'FTUE_STEPS' is neither a member of Tests.EStep, Tests"));
}

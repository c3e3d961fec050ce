/*
 * Checks that the adapter passes the localisation package's key-value requests on to the game's
 * static PersistentStorage, and that a language chosen through it outlives the process. Two tests
 * work in one process, with a file store or with no handler at all, and compare what the adapter
 * and PersistentStorage report. The restart test uses two child entry points that meet only
 * through files at the path they are given: one chooses a language and kills itself, the other
 * starts afresh and prints what it finds. PersistentStorage and Localizer keep process-wide state,
 * so the fixture clears both after each test.
 */
#include "game/utils/Lq2CustomPersistentStorageAdapter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "support/TestSupport.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Prefs.h"
#include "engine/localization/Localizer.h"

namespace Vesko {
namespace {

using Engine::Localization::Localizer;
using Qzt::Storage::FilePersistentStorage;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::SaveData;

constexpr const char* kLanguages = R"j([
  {"name": "English (UK)", "code": "en-GB"},
  {"name": "French", "code": "fr"},
  {"name": "German", "code": "de"}
])j";

// Every call builds a new handler with its own serializer, so two children given the same path can
// share data only through the file.
std::shared_ptr<PersistentStorage> FileStore(const std::string& path) {
  return std::make_shared<FilePersistentStorage<SaveData>>(
      path, std::make_shared<Qzt::Storage::Serializers::JsonSerializer<SaveData>>());
}

// What the application's start-up does: the game's storage first, then the
// adapter as the package's storage, then the texts.
// The engine's preferences of the children are their own, beside the store,
// so that nothing another test left there can stand in for the choice.
void StartLocalisation(const std::string& storePath, bool installAdapter) {
  // For a store at ".../SaveData.vz2" this gives ".../SaveData.vz2.prefs.json". Both children
  // derive the same name, so a choice that the first one wrote to the preferences would show up as
  // prefs=1 in the second.
  Engine::Prefs::SetFilePath(storePath + ".prefs.json");
  QztLogger::M::Init();
  // The adapter is given no handler of its own and relies on the static one, so this has to be in
  // place before the Localizer starts using its storage.
  PersistentStorage::Init(FileStore(storePath));
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  // This is the only difference between the "adapter" and "none" runs, so a different reported
  // language can be put down to the adapter.
  if (installAdapter) Localizer::SetStorage(std::make_shared<Lq2CustomPersistentStorageAdapter>());
  Localizer::AddLanguagesText(kLanguages);
  Localizer::Initialize();
}

// Takes the store path and a language name. Exit code 2 means the Localizer refused the name; the
// parent expects death by SIGKILL, so any normal return fails the test.
VESKO_TEST_CHILD(lq2_choose_language) {
  StartLocalisation(args.at(0), true);
  if (!Localizer::SetCurrentLanguage(args.at(1))) return 2;
  // No orderly quit: only what the package saved itself may survive.
  std::raise(SIGKILL);
  return 1;
}

// Takes the store path and a mode: "adapter" installs the adapter, and any other word leaves it
// out.
VESKO_TEST_CHILD(lq2_report_language) {
  StartLocalisation(args.at(0), args.at(1) == "adapter");
  // The parent searches for this text literally, so the wording and the 1 or 0 after "prefs=" must
  // stay in step with the expectations below.
  std::printf("language=%s prefs=%d\n", Localizer::CurrentLanguage().c_str(),
              Engine::Prefs::HasKey(Localizer::kLanguageKey) ? 1 : 0);
  std::fflush(stdout);
  return 0;
}

class Lq2CustomPersistentStorageAdapterTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    // The forwarding test needs a path where no file exists yet, because it checks that the file
    // is absent until Save.
    m_Path = Testing::NewTempSubdir("lq2") + "/SaveData.vz2";
  }
  void TearDown() override {
    Localizer::Reset();
    PersistentStorage::Init(nullptr);
  }
  std::string m_Path;
};

// Writes go in on one side and are read back on the other, in both directions, so an adapter that
// kept its own copy of the values would fail.
TEST_F(Lq2CustomPersistentStorageAdapterTest, ForwardsEveryRequestToPersistentStorage) {
  PersistentStorage::Init(FileStore(m_Path));
  Lq2CustomPersistentStorageAdapter adapter;

  EXPECT_FALSE(adapter.HasKey("Lq2_Language"));
  EXPECT_EQ(adapter.GetString("Lq2_Language", "fallback"), "fallback");

  adapter.SetString("Lq2_Language", "French");
  EXPECT_TRUE(PersistentStorage::HasKey("Lq2_Language"));
  EXPECT_EQ(PersistentStorage::GetString("Lq2_Language"), "French");
  PersistentStorage::SetString("Lq2_LanguageCode", "fr");
  EXPECT_TRUE(adapter.HasKey("Lq2_LanguageCode"));
  EXPECT_EQ(adapter.GetString("Lq2_LanguageCode", ""), "fr");

  // Nothing reaches the file before Save.
  EXPECT_FALSE(Qzt::FileSystem::File::Exists(m_Path));
  adapter.Save();
  ASSERT_TRUE(Qzt::FileSystem::File::Exists(m_Path));
  // The search is on raw file text, so it also depends on the serializer putting no space around
  // the colon.
  EXPECT_NE(Qzt::FileSystem::File::ReadAllText(m_Path).find("\"Lq2_Language\":\"French\""), std::string::npos);

  adapter.DeleteKey("Lq2_Language");
  EXPECT_FALSE(PersistentStorage::HasKey("Lq2_Language"));
  EXPECT_TRUE(adapter.HasKey("Lq2_LanguageCode"));
}

TEST_F(Lq2CustomPersistentStorageAdapterTest, WithoutAStorageHandlerDefaultsAreReturnedAndLogged) {
  PersistentStorage::Init(nullptr);
  Testing::LogCapture log;
  Lq2CustomPersistentStorageAdapter adapter;
  EXPECT_EQ(adapter.GetString("Lq2_Language", "fallback"), "fallback");
  EXPECT_FALSE(adapter.HasKey("Lq2_Language"));
  adapter.SetString("Lq2_Language", "French");
  adapter.DeleteKey("Lq2_Language");
  adapter.Save();
  // One error for each of the five calls above: GetString, HasKey, SetString, DeleteKey and Save.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "[Lq2CustomPersistentStorageAdapter] SetString: no persistent storage is installed"));
}

TEST_F(Lq2CustomPersistentStorageAdapterTest, AChosenLanguageIsStillChosenAfterARestart) {
  Testing::ChildResult chose = Testing::RunChild("lq2_choose_language", {m_Path, "French"});
  // Ending by this signal shows that the child got past SetCurrentLanguage, since a refused name
  // would have returned 2 instead.
  ASSERT_EQ(chose.signal, SIGKILL) << chose.output;

  Testing::ChildResult after = Testing::RunChild("lq2_report_language", {m_Path, "adapter"});
  ASSERT_EQ(after.exitCode, 0) << after.output;
  // The choice lives in the game's storage, not in the engine's preferences.
  EXPECT_NE(after.output.find("language=French prefs=0"), std::string::npos) << after.output;

  // Without the adapter the package never sees the game's storage.
  Testing::ChildResult without = Testing::RunChild("lq2_report_language", {m_Path, "none"});
  ASSERT_EQ(without.exitCode, 0) << without.output;
  // The file still holds French from the first child, so falling back to English (UK) shows that
  // the choice is reached through the adapter alone.
  EXPECT_NE(without.output.find("language=English (UK) prefs=0"), std::string::npos) << without.output;

  // A second change replaces the first.
  ASSERT_EQ(Testing::RunChild("lq2_choose_language", {m_Path, "German"}).signal, SIGKILL);
  EXPECT_NE(Testing::RunChild("lq2_report_language", {m_Path, "adapter"}).output.find("language=German"),
            std::string::npos);
}

}  // namespace
}  // namespace Vesko

#include <gtest/gtest.h>

#include <csignal>

#include "support/TestSupport.h"
#include "core/filesystem/Application.h"
#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsCustomPersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/codec/Base64.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"

using namespace Qzt::Storage;
using Qzt::FileSystem::File;
using Engine::LogLevel;

namespace {

constexpr const char* kPrefsKey = "vz2_cloud_save_cache";
constexpr const char* kPrefsError =
    "[PlayerPrefsCustomPersistentStorage] Couldn't deserialize prefs data: Qzt.Storage.SaveData. Backing up under "
    "'custom_prefs_storage_backup' and resetting data";

std::shared_ptr<Serializers::Serializer<SaveData>> Json() {
  return std::make_shared<Serializers::JsonSerializer<SaveData>>();
}

// "file <path>" or "prefs <key>".
std::shared_ptr<CustomPersistentStorage<SaveData>> MakeStore(const std::string& kind, const std::string& where) {
  if (kind == "file") return std::make_shared<FilePersistentStorage<SaveData>>(where, Json());
  return std::make_shared<PlayerPrefsCustomPersistentStorage<SaveData>>(Json(), where);
}

void ReloadPrefs() { Engine::Prefs::SetFilePath(Engine::Prefs::FilePath()); }

std::string Summary() {
  return "count=" + std::to_string(PersistentStorage::GetInt("count", 0)) +
         " name=" + PersistentStorage::GetString("name", "") + " late=" + std::to_string(PersistentStorage::HasKey("late"));
}

}  // namespace

// args: kind, where, mode ("nosave", "save" or "deleteall"). Ends with a kill.
VESKO_TEST_CHILD(custom_store_write) {
  QztLogger::M::Init();
  PersistentStorage::Init(MakeStore(args.at(0), args.at(1)));
  PersistentStorage::SetInt("count", 42);
  PersistentStorage::SetString("name", "vesko");
  if (args.at(2) != "nosave") PersistentStorage::Save();
  if (args.at(2) == "deleteall") {
    PersistentStorage::DeleteAll();
    PersistentStorage::SetInt("late", 1);  // never saved
  }
  std::raise(SIGKILL);
  return 1;
}

// args: kind, where. Prints what it found and quits in order.
VESKO_TEST_CHILD(custom_store_read) {
  QztLogger::M::Init();
  PersistentStorage::Init(MakeStore(args.at(0), args.at(1)));
  std::printf("%s\n", Summary().c_str());
  std::fflush(stdout);
  Engine::Application::RunQuitSequence();
  return 0;
}

class CustomStorageProcessTest : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    where = GetParam() == "file" ? Testing::NewTempSubdir("store") + "/SaveData.vz2" : std::string(kPrefsKey);
    Engine::Prefs::DeleteAll();
    Engine::Prefs::Save();
  }
  Testing::ChildResult Write(const std::string& mode) {
    Testing::ChildResult r = Testing::RunChild("custom_store_write", {GetParam(), where, mode});
    EXPECT_EQ(r.signal, SIGKILL) << r.output;
    return r;
  }
  std::string Read() {
    Testing::ChildResult r = Testing::RunChild("custom_store_read", {GetParam(), where});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
  }
  std::string where;
};

TEST_P(CustomStorageProcessTest, ValuesBecomeDurableOnlyWithSave) {
  Write("nosave");
  EXPECT_NE(Read().find("count=0 name= late=0"), std::string::npos);
  Write("save");
  EXPECT_NE(Read().find("count=42 name=vesko late=0"), std::string::npos);
}

TEST_P(CustomStorageProcessTest, DeleteAllIsWrittenAtOnce) {
  Write("deleteall");
  EXPECT_NE(Read().find("count=0 name= late=0"), std::string::npos);
  if (GetParam() == "file") {
    EXPECT_EQ(File::ReadAllText(where), R"({"Ints":{},"Floats":{},"Strings":{}})");
  } else {
    ReloadPrefs();
    EXPECT_EQ(Engine::Prefs::GetString(kPrefsKey), Engine::Base64::EncodeText(R"({"Ints":{},"Floats":{},"Strings":{}})"));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CustomStorageProcessTest, ::testing::Values("file", "prefs"),
                         [](const auto& info) { return info.param; });

TEST(FilePersistentStorageTest, DamagedFileIsMovedToTheBackupAndANewProcessStartsEmpty) {
  QztLogger::M::ResetForTests();
  QztLogger::M::Init();
  const struct {
    std::string contents;
    const char* reason;
  } damaged[] = {
      {R"({"Ints":{"count":4)", "malformed JSON"},
      {R"({"Ints":{"count":"four"}})", "JSON error at $.Ints.count: expected an integer"},
      {R"({"Ints":{"count":99999999999}})", "JSON error at $.Ints.count: integer out of range"},
      {"[1,2]", "JSON error at $: expected an object, found an array"},
      {std::string("\x00\x01\xFF\xFE", 4), "malformed JSON"},
      // A key twice used to let the last one win: a second "Ints" emptied every integer.
      {R"({"Ints":{"count":4},"Strings":{"name":"vesko"},"Ints":{}})",
       R"(JSON error at $.Ints: duplicate key "Ints" (line 1, column 53))"},
      {R"({"Ints":{"count":4,"count":0}})", R"(JSON error at $.Ints.count: duplicate key "count")"},
  };
  for (const auto& [contents, reason] : damaged) {
    std::string dir = Testing::NewTempSubdir("damaged");
    std::string path = dir + "/SaveData.vz2";
    File::WriteAllText(path, contents);
    File::WriteAllText(path + "backup", "an older backup");

    Testing::ChildResult r = Testing::RunChild("custom_store_read", {"file", path});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("count=0 name="), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("FilePersistentStorage: couldn't deserialize Save at " + path +
                            ". Backing up corrupt file to " + path + "backup. Exception was "),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(std::string("Exception was ") + reason), std::string::npos) << r.output;
    EXPECT_FALSE(File::Exists(path));
    EXPECT_EQ(File::ReadAllText(path + "backup"), contents);

    // The next save writes a fresh file and leaves the backup alone.
    FilePersistentStorage<SaveData> store(path, Json());
    store.Initialize();
    store.WriteInt("count", 1);
    store.WriteToStorage();
    EXPECT_EQ(File::ReadAllText(path), R"({"Ints":{"count":1},"Floats":{},"Strings":{}})");
    EXPECT_EQ(File::ReadAllText(path + "backup"), contents);
  }
}

TEST(FilePersistentStorageTest, MissingEmptyAndNullFilesGiveAnEmptyRecord) {
  QztLogger::M::ResetForTests();
  QztLogger::M::Init();
  std::string dir = Testing::NewTempSubdir("empty");
  std::string path = dir + "/SaveData.vz2";
  {
    Testing::LogCapture log;
    FilePersistentStorage<SaveData> store(path, Json());
    store.Initialize();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(store.GetSaveData()->Ints.empty());
  }
  for (const char* contents : {"", "null", " null \n"}) {
    File::WriteAllText(path, contents);
    Testing::LogCapture log;
    FilePersistentStorage<SaveData> store(path, Json());
    store.Initialize();
    ASSERT_TRUE(store.GetSaveData());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no record"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(File::ReadAllText(path), contents);  // nothing was set aside or changed
    EXPECT_FALSE(File::Exists(path + "backup"));
    store.WriteString("k", "v");
    store.WriteToStorage();
    EXPECT_EQ(File::ReadAllText(path), R"({"Ints":{},"Floats":{},"Strings":{"k":"v"}})");
  }
}

TEST(FilePersistentStorageTest, SaveCreatesTheDataFolder) {
  std::string path = Testing::NewTempSubdir("nested") + "/a/b/SaveData.vz2";
  FilePersistentStorage<SaveData> store(path, Json());
  store.Initialize();
  store.WriteInt("x", 1);
  store.WriteToStorage();
  EXPECT_TRUE(File::Exists(path));
}

TEST(PlayerPrefsCustomPersistentStorageTest, DamagedValueIsCopiedToTheBackupKeyAndRemoved) {
  QztLogger::M::ResetForTests();
  QztLogger::M::Init();
  const std::string damaged[] = {
      "!!not base64!!",
      Engine::Base64::EncodeText(R"({"Ints":)"),
      Engine::Base64::EncodeText(R"({"Strings":{"a":1}})"),
      Engine::Base64::EncodeText(R"({"Ints":{"count":4},"Ints":{}})"),
  };
  for (const std::string& value : damaged) {
    Engine::Prefs::DeleteAll();
    Engine::Prefs::SetString(kPrefsKey, value);
    Engine::Prefs::SetString("custom_prefs_storage_backup", "older");
    Engine::Prefs::SetString("unrelated", "kept");
    Engine::Prefs::Save();

    Testing::ChildResult r = Testing::RunChild("custom_store_read", {"prefs", kPrefsKey});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("count=0 name="), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(kPrefsError), std::string::npos) << r.output;

    ReloadPrefs();
    EXPECT_EQ(Engine::Prefs::GetString("custom_prefs_storage_backup"), value);
    EXPECT_FALSE(Engine::Prefs::HasKey(kPrefsKey));
    EXPECT_EQ(Engine::Prefs::GetString("unrelated"), "kept");
  }
  // Absent, empty and null values start empty without a word.
  for (const std::string& value : {std::string(), Engine::Base64::EncodeText("null")}) {
    Engine::Prefs::SetString(kPrefsKey, value);
    Testing::LogCapture log;
    PlayerPrefsCustomPersistentStorage<SaveData> store(Json(), kPrefsKey);
    store.Initialize();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(store.GetSaveData()->Strings.empty());
  }
}

TEST(CustomPersistentStorageTest, ValuesLiveInTheRecordUntilWritten) {
  std::string path = Testing::NewTempSubdir("memory") + "/SaveData.vz2";
  FilePersistentStorage<SaveData> store(path, Json());
  store.Initialize();
  store.WriteInt("k", 5);
  store.WriteString("k", "five");
  store.WriteFloat("f", 0.5f);
  EXPECT_EQ(store.ReadInt("k", 0), 5);
  EXPECT_EQ(store.ReadString("k", ""), "five");
  EXPECT_EQ(store.ReadFloat("k", -1), -1);
  EXPECT_EQ(store.ReadInt("K", 7), 7);  // keys are case-sensitive
  EXPECT_TRUE(store._HasKey("k"));
  EXPECT_FALSE(File::Exists(path));
  store._DeleteKey("k");
  EXPECT_FALSE(store._HasKey("k"));
  EXPECT_EQ(store.ReadString("k", "gone"), "gone");
  EXPECT_TRUE(store._HasKey("f"));
}

TEST(ReadOnlyPersistentStorageTest, ShowsAndChangesTheGivenRecordOnly) {
  auto record = std::make_shared<SaveData>();
  record->Ints["casefile_1"] = 3;
  ReadOnlyPersistentStorage<SaveData> view(record);
  view.Initialize();
  EXPECT_EQ(view.ReadInt("casefile_1", 0), 3);
  view.WriteString("s", "x");
  EXPECT_EQ(record->Strings.at("s"), "x");
  view.WriteToStorage();
  view._DeleteAll();
  EXPECT_TRUE(record->Ints.empty());
  EXPECT_EQ(view.Serializer(), nullptr);
}

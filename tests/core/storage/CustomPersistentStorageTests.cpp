/*
 * Checks when key-value stores keep, lose, set aside or refuse to overwrite data, both in a file
 * of their own and inside the preferences. Start-up, kill and failed-write cases run in child
 * processes: the test lays out files, starts a VESKO_TEST_CHILD body with string arguments, then
 * judges its exit, its output and what is left on disk. Other tests drive a store object directly,
 * calling Initialize before reads and writes and WriteToStorage to put the record on disk.
 * Preferences, data paths and installed stores are shared by the whole process, so tests that
 * redirect a path put the former one back at their end.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "core/storage/SpecialFiles.h"
#include "support/TestSupport.h"
#include "core/filesystem/Application.h"
#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsCustomPersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/codec/Base64.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SystemInfo.h"

namespace Qzt::Storage {

// Reaches the underscore members on a store object at hand, whereas the static PersistentStorage
// calls work on the store that Init installed. It stays outside the anonymous namespace because a
// type in there could not be named by the class's own header.
struct PersistentStorageTestSeam {
  static bool HasKey(PersistentStorage& store, const std::string& key) { return store._HasKey(key); }
  static void DeleteKey(PersistentStorage& store, const std::string& key) { store._DeleteKey(key); }
  static void DeleteAll(PersistentStorage& store) { store._DeleteAll(); }
};

}  // namespace Qzt::Storage

using namespace Qzt::Storage;
using Qzt::FileSystem::File;
using Engine::LogLevel;

namespace {

constexpr const char* kPrefsKey = "vz2_cloud_save_cache";
// Searched for as a whole in a child's output, so the record's type name and the backup key in it
// must match the program's text exactly.
constexpr const char* kPrefsError =
    "[PlayerPrefsCustomPersistentStorage] Couldn't deserialize prefs data: Qzt.Storage.SaveData. Backing up under "
    "'custom_prefs_storage_backup' and resetting data";

std::shared_ptr<Serializers::Serializer<SaveData>> Json() {
  return std::make_shared<Serializers::JsonSerializer<SaveData>>();
}

// "file <path>" or "prefs <key>".
std::shared_ptr<CustomPersistentStorage<SaveData>> MakeStore(const std::string& kind, const std::string& where) {
  // Whatever is not "file" gives the preferences store. The two constructors take the location and
  // the serializer in opposite order.
  if (kind == "file") return std::make_shared<FilePersistentStorage<SaveData>>(where, Json());
  return std::make_shared<PlayerPrefsCustomPersistentStorage<SaveData>>(Json(), where);
}

// Sets the path to the value it already has, for the sake of reading the file again. The parent
// needs this after a child has changed the preferences on disk.
void ReloadPrefs() { Engine::Prefs::SetFilePath(Engine::Prefs::FilePath()); }

// Gives one line such as "count=42 name=vesko late=0", which a parent searches for in a child's
// output. Missing values show as the defaults, so an empty store reads "count=0 name= late=0".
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
  // Both "save" and "deleteall" save here, so the deletion below has stored values to remove.
  if (args.at(2) != "nosave") PersistentStorage::Save();
  if (args.at(2) == "deleteall") {
    PersistentStorage::DeleteAll();
    PersistentStorage::SetInt("late", 1);  // never saved
  }
  // SIGKILL cannot be caught, so no destructor, exit handler or quit sequence gets to write
  // anything; only what reached storage before this line survives.
  std::raise(SIGKILL);
  return 1;
}

// args: kind, where. Prints what it found and quits in order.
VESKO_TEST_CHILD(custom_store_read) {
  QztLogger::M::Init();
  PersistentStorage::Init(MakeStore(args.at(0), args.at(1)));
  std::printf("%s\n", Summary().c_str());
  // Flushed before the quit sequence, so the line is out whatever happens while quitting.
  std::fflush(stdout);
  Engine::Application::RunQuitSequence();
  return 0;
}

// Runs each test once per kind of store, with a writer child that dies and a reader child that
// starts from what is on disk. The parameter is handed to MakeStore as the kind.
class CustomStorageProcessTest : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    where = GetParam() == "file" ? Testing::NewTempSubdir("store") + "/SaveData.vz2" : std::string(kPrefsKey);
    Engine::Prefs::DeleteAll();
    // The emptied preferences have to be on disk, because the children are separate processes and
    // would otherwise find values left by an earlier test.
    Engine::Prefs::Save();
  }
  Testing::ChildResult Write(const std::string& mode) {
    Testing::ChildResult r = Testing::RunChild("custom_store_write", {GetParam(), where, mode});
    // Death by SIGKILL is the expected end. Any other end means the child did not get as far as
    // its raise.
    EXPECT_EQ(r.signal, SIGKILL) << r.output;
    return r;
  }
  // Returns the child's whole output, log lines included, so callers search it instead of
  // comparing it.
  std::string Read() {
    Testing::ChildResult r = Testing::RunChild("custom_store_read", {GetParam(), where});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
  }
  std::string where;
};

TEST_P(CustomStorageProcessTest, ValuesBecomeDurableOnlyWithSave) {
  Write("nosave");
  // The killed child had set both values in memory only, so a new process sees the defaults.
  EXPECT_NE(Read().find("count=0 name= late=0"), std::string::npos);
  Write("save");
  EXPECT_NE(Read().find("count=42 name=vesko late=0"), std::string::npos);
}

TEST_P(CustomStorageProcessTest, DeleteAllIsWrittenAtOnce) {
  Write("deleteall");
  // The writer had saved count=42 before deleting. Had DeleteAll changed only the record in
  // memory, this would find 42; had the later SetInt been written, it would find late=1.
  EXPECT_NE(Read().find("count=0 name= late=0"), std::string::npos);
  if (GetParam() == "file") {
    EXPECT_EQ(File::ReadAllText(where), R"({"Ints":{},"Floats":{},"Strings":{}})");
  } else {
    ReloadPrefs();
    // The preferences hold the same JSON as the file does, wrapped in Base64.
    EXPECT_EQ(Engine::Prefs::GetString(kPrefsKey), Engine::Base64::EncodeText(R"({"Ints":{},"Floats":{},"Strings":{}})"));
  }
}

// The parameter doubles as the test's name suffix, so a new kind must consist of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CustomStorageProcessTest, ::testing::Values("file", "prefs"),
                         [](const auto& info) { return info.param; });

TEST(FilePersistentStorageTest, DamagedFileIsMovedToTheBackupAndANewProcessStartsEmpty) {
  QztLogger::M::ResetForTests();
  QztLogger::M::Init();
  // Each entry fails at a different point: broken syntax, a wrong type, an integer beyond the
  // range, a wrong top-level type, raw bytes, and duplicate keys at two depths. The raw bytes are
  // given with their length because the first one is zero, where a plain C string would end.
  const struct {
    std::string contents;
    // The start of what must follow "Exception was " in the log. In the duplicate case, counting
    // from 1, the second "Ints" with its quotes fills columns 48 to 53, so the reported column is
    // that of its closing quote.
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
    // A backup already there shows that the newer damaged file replaces it.
    File::WriteAllText(path + "backup", "an older backup");

    Testing::ChildResult r = Testing::RunChild("custom_store_read", {"file", path});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("count=0 name="), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("FilePersistentStorage: couldn't deserialize Save at " + path +
                            ". Backing up corrupt file to " + path + "backup. Exception was "),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(std::string("Exception was ") + reason), std::string::npos) << r.output;
    // Still absent after the child's orderly quit, so a run that changes nothing does not leave a
    // new store behind.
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
    // A file that does not exist is the normal first start and is not logged, unlike the files
    // below that exist but hold no record.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(store.GetSaveData()->Ints.empty());
  }
  for (const char* contents : {"", "null", " null \n"}) {
    File::WriteAllText(path, contents);
    Testing::LogCapture log;
    FilePersistentStorage<SaveData> store(path, Json());
    store.Initialize();
    // An ASSERT, because the tests of the record further on make sense only if Initialize produced
    // one.
    ASSERT_TRUE(store.GetSaveData());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no record"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(File::ReadAllText(path), contents);  // nothing was set aside or changed
    EXPECT_FALSE(File::Exists(path + "backup"));
    store.WriteString("k", "v");
    store.WriteToStorage();
    // The first write replaces the content that held no record with a complete one, with all three
    // sections present even where they are empty.
    EXPECT_EQ(File::ReadAllText(path), R"({"Ints":{},"Floats":{},"Strings":{"k":"v"}})");
  }
}

TEST(FilePersistentStorageTest, SaveCreatesTheDataFolder) {
  // Neither a nor b exists yet, so the save has to create two levels of folders.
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
  // The first value fails at the Base64 step. The others decode, then fail as JSON that is cut
  // short, has a wrong type or repeats a key.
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
    // Shows that only the damaged key is removed, not the preferences as a whole.
    Engine::Prefs::SetString("unrelated", "kept");
    // The child reads the preferences from disk, so they must be saved before it starts.
    Engine::Prefs::Save();

    Testing::ChildResult r = Testing::RunChild("custom_store_read", {"prefs", kPrefsKey});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("count=0 name="), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(kPrefsError), std::string::npos) << r.output;

    ReloadPrefs();
    // The backup holds the value exactly as it was stored, still encoded, and has replaced the
    // older one.
    EXPECT_EQ(Engine::Prefs::GetString("custom_prefs_storage_backup"), value);
    EXPECT_FALSE(Engine::Prefs::HasKey(kPrefsKey));
    EXPECT_EQ(Engine::Prefs::GetString("unrelated"), "kept");
  }
  // Absent, empty and null values start empty without a word.
  for (const std::string& value : {std::string(), Engine::Base64::EncodeText("null")}) {
    // No Save is needed here: the store runs in this process and sees the same preferences in
    // memory.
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
  // Each type has its own map in the record, so the integer and the string under "k" do not
  // disturb each other, and reading "k" as a float finds nothing and gives the default -1.
  EXPECT_EQ(store.ReadInt("k", 0), 5);
  EXPECT_EQ(store.ReadString("k", ""), "five");
  EXPECT_EQ(store.ReadFloat("k", -1), -1);
  EXPECT_EQ(store.ReadInt("K", 7), 7);  // keys are case-sensitive
  EXPECT_TRUE(PersistentStorageTestSeam::HasKey(store, "k"));
  EXPECT_FALSE(File::Exists(path));
  // One deletion clears the key from every type, the integer and the string alike, while "f"
  // stays.
  PersistentStorageTestSeam::DeleteKey(store, "k");
  EXPECT_FALSE(PersistentStorageTestSeam::HasKey(store, "k"));
  EXPECT_EQ(store.ReadString("k", "gone"), "gone");
  EXPECT_TRUE(PersistentStorageTestSeam::HasKey(store, "f"));
}

TEST(ReadOnlyPersistentStorageTest, ShowsAndChangesTheGivenRecordOnly) {
  auto record = std::make_shared<SaveData>();
  record->Ints["casefile_1"] = 3;
  // The view shares the caller's record through the pointer, so writes and DeleteAll show up in
  // record itself.
  ReadOnlyPersistentStorage<SaveData> view(record);
  view.Initialize();
  EXPECT_EQ(view.ReadInt("casefile_1", 0), 3);
  view.WriteString("s", "x");
  EXPECT_EQ(record->Strings.at("s"), "x");
  // There is no serializer, so this call has to get by without one; the record in memory is all
  // there is.
  view.WriteToStorage();
  PersistentStorageTestSeam::DeleteAll(view);
  EXPECT_TRUE(record->Ints.empty());
  EXPECT_EQ(view.Serializer(), nullptr);
}

// --- Damaged and awkward store files ------------------------------------------

namespace {

namespace fs = std::filesystem;

// The child sets count and name but never touches "kept", which therefore tells two outcomes
// apart: kNewStore is the old store loaded and changed, kFreshStore is one that started empty.
// Comparisons are by exact text, so the order of the keys matters.
constexpr const char* kOldStore = R"({"Ints":{"count":1,"kept":3},"Floats":{},"Strings":{}})";
constexpr const char* kNewStore = R"({"Ints":{"count":7,"kept":3},"Floats":{},"Strings":{"name":"vesko"}})";
constexpr const char* kFreshStore = R"({"Ints":{"count":7},"Floats":{},"Strings":{"name":"vesko"}})";

// Temporary files of atomic writes left anywhere below the folder.
std::vector<std::string> Temporaries(const std::string& dir) {
  // Searches subfolders too, since a store reached through a link has its temporary files beside
  // the file the link names.
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (File::IsAtomicWriteTemporary(entry.path().string())) found.push_back(entry.path().string());
  return found;
}

}  // namespace

// args: store path, file size limit in bytes (0: none). Opens the store as a
// start-up does, changes two values, saves, and says whether that worked.
VESKO_TEST_CHILD(custom_store_save) {
  QztLogger::M::Init();
  if (const long limit = std::stol(args.at(1)); limit > 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    // Set before the store is opened, so the limit holds for whatever the store writes in this
    // process.
    setrlimit(RLIMIT_FSIZE, &size);
  }
  PersistentStorage::Init(std::make_shared<FilePersistentStorage<SaveData>>(args.at(0), Json()));
  PersistentStorage::SetInt("count", 7);
  PersistentStorage::SetString("name", "vesko");
  const bool saved = PersistentStorage::Save();
  // The outcome is printed and the exit code stays 0 either way, so the parent can tell a refused
  // save from a crash.
  std::printf("saved=%d\n", saved ? 1 : 0);
  return 0;
}

// Whatever is where the store belongs, a save either writes the store (through
// a link to the file it names) or fails with a logged reason and leaves every
// byte that was there as it was; never a crash.
TEST(FilePersistentStorageTest, AwkwardStoreFilesAreWrittenThroughOrLeftAsTheyWere) {
  // One layout with its expected result: prepare builds the folder, the child opens and saves the
  // store, and left checks what remains. A sizeLimit of 0 sets no limit.
  struct Case {
    const char* name;
    // Lays out the folder; returns the store's path.
    std::function<std::string(const std::string& dir)> prepare;
    long sizeLimit;
    bool saved;
    const char* logged;
    std::function<void(const std::string& dir)> left;
  };
  const Case cases[] = {
      {"the store is a folder",
       [](const std::string& dir) {
         fs::create_directories(dir + "/SaveData.vz2");
         File::WriteAllText(dir + "/SaveData.vz2/inside", "x");
         return dir + "/SaveData.vz2";
       },
       0, false, "is not a file",
       [](const std::string& dir) { EXPECT_EQ(File::ReadAllText(dir + "/SaveData.vz2/inside"), "x"); }},
      {"the data folder is a file",
       [](const std::string& dir) {
         // The store's path leads through a regular file, which the system refuses with "Not a
         // directory".
         File::WriteAllText(dir + "/data", "not a folder");
         return dir + "/data/SaveData.vz2";
       },
       0, false, "Not a directory",
       [](const std::string& dir) { EXPECT_EQ(File::ReadAllText(dir + "/data"), "not a folder"); }},
      {"the data folder cannot be created",
       [](const std::string& dir) {
         // One level deeper than the case before: the data folder itself is missing, and creating
         // it fails because its parent is a file.
         File::WriteAllText(dir + "/parent", "a file");
         return dir + "/parent/data/SaveData.vz2";
       },
       0, false, "cannot create directories",
       [](const std::string& dir) { EXPECT_EQ(File::ReadAllText(dir + "/parent"), "a file"); }},
      {"the write is cut short",
       [](const std::string& dir) {
         // The old text is 54 bytes, so the limit is 56. The new text needs 68, so the write is
         // cut off after it has begun, and the old file must survive that.
         File::WriteAllText(dir + "/SaveData.vz2", kOldStore);
         return dir + "/SaveData.vz2";
       },
       static_cast<long>(std::string_view(kOldStore).size()) + 2, false, "cannot write file",
       [](const std::string& dir) { EXPECT_EQ(File::ReadAllText(dir + "/SaveData.vz2"), kOldStore); }},
      {"the damaged store cannot be set aside",
       [](const std::string& dir) {
         File::WriteAllText(dir + "/SaveData.vz2", "{broken");
         // A folder that is not empty sits at the backup path, so the damaged file cannot be moved
         // there. The save must then fail, because writing would destroy the only copy of the
         // damaged data.
         fs::create_directories(dir + "/SaveData.vz2backup");
         File::WriteAllText(dir + "/SaveData.vz2backup/inside", "y");
         return dir + "/SaveData.vz2";
       },
       0, false, "is kept where it is",
       [](const std::string& dir) {
         EXPECT_EQ(File::ReadAllText(dir + "/SaveData.vz2"), "{broken");
         EXPECT_EQ(File::ReadAllText(dir + "/SaveData.vz2backup/inside"), "y");
       }},
      {"the store is a link to a file elsewhere",
       [](const std::string& dir) {
         fs::create_directories(dir + "/elsewhere");
         File::WriteAllText(dir + "/elsewhere/store.vz2", kOldStore);
         // Replacing the link itself with a new file would leave the real store out of date; the
         // checks want the link kept and its target changed.
         fs::create_symlink(dir + "/elsewhere/store.vz2", dir + "/SaveData.vz2");
         return dir + "/SaveData.vz2";
       },
       0, true, "",
       [](const std::string& dir) {
         EXPECT_TRUE(fs::is_symlink(dir + "/SaveData.vz2"));
         EXPECT_EQ(File::ReadAllText(dir + "/elsewhere/store.vz2"), kNewStore);
       }},
      {"the store is a relative link to a link",
       [](const std::string& dir) {
         File::WriteAllText(dir + "/real.vz2", kOldStore);
         // A relative link is resolved from the folder that holds it, not from the working
         // directory, and here two have to be followed to reach the real file.
         fs::create_symlink("real.vz2", dir + "/middle.vz2");
         fs::create_symlink("middle.vz2", dir + "/SaveData.vz2");
         return dir + "/SaveData.vz2";
       },
       0, true, "",
       [](const std::string& dir) {
         EXPECT_TRUE(fs::is_symlink(dir + "/SaveData.vz2"));
         EXPECT_TRUE(fs::is_symlink(dir + "/middle.vz2"));
         EXPECT_EQ(File::ReadAllText(dir + "/real.vz2"), kNewStore);
       }},
      {"the store is a link to a damaged file",
       [](const std::string& dir) {
         fs::create_directories(dir + "/elsewhere");
         File::WriteAllText(dir + "/elsewhere/store.vz2", "{broken");
         // The backup has to appear beside the damaged target, not beside the link. Nothing could
         // be loaded from it, so the result is kFreshStore, without "kept".
         fs::create_symlink(dir + "/elsewhere/store.vz2", dir + "/SaveData.vz2");
         return dir + "/SaveData.vz2";
       },
       0, true, "Backing up corrupt file to ",
       [](const std::string& dir) {
         EXPECT_TRUE(fs::is_symlink(dir + "/SaveData.vz2"));
         EXPECT_EQ(File::ReadAllText(dir + "/elsewhere/store.vz2backup"), "{broken");
         EXPECT_EQ(File::ReadAllText(dir + "/elsewhere/store.vz2"), kFreshStore);
       }},
      {"the store is a link to a file not made yet",
       [](const std::string& dir) {
         fs::create_directories(dir + "/elsewhere");
         // The link points at a name that does not exist yet; the save must create that file and
         // not put one in place of the link.
         fs::create_symlink(dir + "/elsewhere/new.vz2", dir + "/SaveData.vz2");
         return dir + "/SaveData.vz2";
       },
       0, true, "",
       [](const std::string& dir) {
         EXPECT_TRUE(fs::is_symlink(dir + "/SaveData.vz2"));
         EXPECT_EQ(File::ReadAllText(dir + "/elsewhere/new.vz2"), kFreshStore);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = Testing::NewTempSubdir("awkward");
    const std::string path = c.prepare(dir);
    const Testing::ChildResult r =
        Testing::RunChild("custom_store_save", {path, std::to_string(c.sizeLimit)});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(c.saved ? "saved=1" : "saved=0"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
    if (!c.saved) {
      EXPECT_NE(r.output.find("what was stored before is left as it was"), std::string::npos) << r.output;
    }
    c.left(dir);
    // Holds for failed saves as well: a write that was cut short has to remove its own temporary
    // file.
    EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
  }
}

// The kind of special file, and whether the store's path is that file or a link to it.
struct NodeCase {
  SpecialFiles::Kind kind;
  bool throughLink;
};

std::string NodeCaseName(const ::testing::TestParamInfo<NodeCase>& info) {
  // Indexed by the enum's number, so the order must follow that of Kind, and a new kind needs an
  // entry here. A socket behind a link becomes "SocketThroughALink".
  static const char* const names[] = {"Fifo", "Device", "Socket"};
  return std::string(names[static_cast<int>(info.param.kind)]) + (info.param.throughLink ? "ThroughALink" : "");
}

class StoreOnSomethingElse : public ::testing::TestWithParam<NodeCase> {};

// A FIFO, a device node or a socket where the store belongs, or named by the
// link there: the save is refused with the reason and the thing (and the
// link) stays as it was; a start-up neither blocks on it nor reads it.
TEST_P(StoreOnSomethingElse, IsLeftAsItWasAndTheSaveFails) {
  const auto [kind, throughLink] = GetParam();
  const std::string dir = Testing::NewTempSubdir("special");
  // With a link, the special file lies at "elsewhere" and SaveData.vz2 only points to it.
  const std::string node = throughLink ? dir + "/elsewhere" : dir + "/SaveData.vz2";
  // Creating a device node usually needs privileges, so where the node cannot be made the test is
  // skipped with the reason.
  if (const std::string why = SpecialFiles::Make(kind, node); !why.empty()) GTEST_SKIP() << why;
  if (throughLink) fs::create_symlink("elsewhere", dir + "/SaveData.vz2");
  const Testing::ChildResult r = Testing::RunChild("custom_store_save", {dir + "/SaveData.vz2", "0"});
  // Opening a FIFO for reading normally blocks until a writer comes, so reaching an exit code also
  // shows that the start-up did not wait on it.
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("saved=0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(std::string("is not a file but ") + SpecialFiles::Name(kind)), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("not a regular file"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("what was stored before is left as it was"), std::string::npos) << r.output;
  EXPECT_TRUE(SpecialFiles::Is(kind, node));
  if (throughLink) {
    EXPECT_TRUE(fs::is_symlink(dir + "/SaveData.vz2"));
  }
  EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreOnSomethingElse,
                         ::testing::Values(NodeCase{SpecialFiles::Kind::Fifo, false},
                                           NodeCase{SpecialFiles::Kind::Fifo, true},
                                           NodeCase{SpecialFiles::Kind::Device, false},
                                           NodeCase{SpecialFiles::Kind::Device, true},
                                           NodeCase{SpecialFiles::Kind::Socket, false},
                                           NodeCase{SpecialFiles::Kind::Socket, true}),
                         NodeCaseName);

// A kill between a store's temporary file and its rename leaves the temporary
// behind. The next start-up removes this store's (beside the file a link
// names, where the writes go), leaves every other file alone, and reads the
// store as its last completed write left it.
TEST(FilePersistentStorageTest, StartUpRemovesTheStoresCutWritesAndReadsItWhole) {
  QztLogger::M::ResetForTests();
  QztLogger::M::Init();
  // The path that is opened and the path of the real file are kept apart, because leftovers have
  // to be looked for beside the real file.
  struct Case {
    const char* name;
    const char* opened;   // the path the store is opened at, below the folder
    const char* written;  // where its file is
    std::function<int(const std::string& path)> openAndRead;  // "count" as read at start-up
  };
  const auto asKeyValueStore = [](const std::string& path) {
    FilePersistentStorage<SaveData> store(path, Json());
    store.Initialize();
    return store.ReadInt("count", -1);
  };
  const std::string formerData = Qzt::FileSystem::Application::persistentDataPath();
  const Case cases[] = {
      {"the key-value store", "SaveData.vz2", "SaveData.vz2", asKeyValueStore},
      {"a store through a link", "SaveData.vz2", "elsewhere/store.vz2", asKeyValueStore},
      {"the cloud-save cache", "CloudSaveData.vz2", "CloudSaveData.vz2",
       [](const std::string& path) {
         // The cloud cache is not given a path here; it is found through the data folder, which
         // must therefore be redirected before the cache storage is created.
         Qzt::FileSystem::Application::SetPersistentDataPath(fs::path(path).parent_path().string());
         CloudSave::CloudSaveStorage::Init(CloudSave::CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::LinuxPlayer),
                                           nullptr);
         const int count = CloudSave::CloudSaveStorage::GetInt("count", -1);
         // Takes the store out again after the read, so that no later test goes on using one in
         // this folder.
         CloudSave::CloudSaveStorage::Init(nullptr, nullptr);
         return count;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = Testing::NewTempSubdir("cut-writes");
    const std::string written = dir + "/" + c.written;
    fs::create_directories(fs::path(written).parent_path());
    File::WriteAllText(written, kOldStore);
    // Wrapped in std::string so that the texts are compared and not the pointers.
    if (std::string(c.opened) != c.written) fs::create_symlink(written, dir + "/" + c.opened);
    // The store's full file name, then ".tmp-" and six characters. The names below miss this
    // pattern by a different file name or by having only three characters.
    const std::vector<std::string> cut = {written + ".tmp-a1B2c3", written + ".tmp-Z9y8X7"};
    // The first 20 bytes of the new text, which already contain "count":7 but are not complete
    // JSON.
    File::WriteAllText(cut[0], std::string(kNewStore).substr(0, 20));
    File::WriteAllText(cut[1], "");
    // Not this store's: another file's temporary, a longer name's, one
    // that only looks alike.
    const std::vector<std::string> others = {dir + "/notes.txt.tmp-a1B2c3", written + ".old.tmp-a1B2c3",
                                             written + ".tmp-abc", written + "backup"};
    for (const std::string& other : others) File::WriteAllText(other, "someone else's");

    // 1 comes from the completed old store; 7 would come from a cut write, and -1 would mean that
    // nothing was loaded.
    EXPECT_EQ(c.openAndRead(dir + "/" + c.opened), 1);
    for (const std::string& path : cut) EXPECT_FALSE(fs::exists(path)) << path;
    for (const std::string& path : others) EXPECT_EQ(File::ReadAllText(path), "someone else's") << path;
    // Opening and reading must not rewrite the store.
    EXPECT_EQ(File::ReadAllText(written), kOldStore);
  }
  // The loop uses EXPECT, which carries on after a failed check, so the former path is still put
  // back.
  Qzt::FileSystem::Application::SetPersistentDataPath(formerData);
}

// A save replaces the file with a new one rather than writing into it: a hard
// link taken before the save keeps the old bytes. Writing in place would also
// tear the file on a kill mid-save.
TEST(FilePersistentStorageTest, EachWriterReplacesTheFileInsteadOfWritingIntoIt) {
  QztLogger::M::ResetForTests();
  QztLogger::M::Init();
  const std::string dir = Testing::NewTempSubdir("hardlink");
  const std::string formerPrefs = Engine::Prefs::FilePath();
  // Moves the preferences into the test's folder, so the writer below and the hard link work on a
  // file of its own.
  Engine::Prefs::SetFilePath(dir + "/prefs.json");
  using Saves = SaveGameSystem::SaveGameSystem<SaveData>;
  // Folder, name and extension together give the path in the table,
  // SaveGames/auto_SinglePlayer.vz2.
  Saves::Init(std::make_shared<SaveGameSystem::FileSaveGameSystem<SaveData>>(Json(), dir + "/SaveGames", ".vz2"));
  struct Writer {
    const char* name;
    std::string path;
    std::function<void(const std::string& value)> save;
  };
  // Each save lambda must have its file on disk when it returns, since the loop reads and links
  // the path straight afterwards.
  const Writer writers[] = {
      {"the key-value store", dir + "/SaveData.vz2",
       [&](const std::string& value) {
         FilePersistentStorage<SaveData> store(dir + "/SaveData.vz2", Json());
         store.Initialize();
         store.WriteString("name", value);
         store.WriteToStorage();
       }},
      {"the preference store", dir + "/prefs.json",
       [](const std::string& value) {
         PlayerPrefsCustomPersistentStorage<SaveData> store(Json(), kPrefsKey);
         store.Initialize();
         store.WriteString("name", value);
         store.WriteToStorage();
       }},
      {"a save game", dir + "/SaveGames/auto_SinglePlayer.vz2",
       [](const std::string& value) {
         SaveData record;
         record.Strings["name"] = value;
         Saves::SaveGame(record, "auto_SinglePlayer");
       }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    w.save("before");
    const std::string before = File::ReadAllText(w.path);
    // A second name for the same file on disk: bytes written in place would show under both names.
    fs::create_hard_link(w.path, w.path + ".link");
    w.save("after");
    EXPECT_EQ(File::ReadAllText(w.path + ".link"), before);
    EXPECT_NE(File::ReadAllText(w.path), before);
    // The link still belongs to the old file, so the new one under the original path has just one
    // name; 2 would mean that the same file was written again.
    EXPECT_EQ(fs::hard_link_count(w.path), 1u);
  }
  Engine::Prefs::SetFilePath(formerPrefs);
}

// Every writer of the program leaves a FIFO where its file belongs as it is
// (never replaced, never blocked on) and says it did not write.
TEST(FilePersistentStorageTest, EveryWriterLeavesAFifoWhereItsFileBelongs) {
  QztLogger::M::ResetForTests();
  QztLogger::M::Init();
  const std::string dir = Testing::NewTempSubdir("fifo-writers");
  const std::string formerPrefs = Engine::Prefs::FilePath();
  const std::string formerData = Engine::Application::PersistentDataPath();
  Engine::Application::SetPersistentDataPath(dir);
  // Forgets any device id already held in memory, so the writer below has to go to the redirected
  // folder.
  Engine::SystemInfo::ResetForTests();
  using Saves = SaveGameSystem::SaveGameSystem<SaveData>;
  Saves::Init(std::make_shared<SaveGameSystem::FileSaveGameSystem<SaveData>>(Json(), dir + "/SaveGames", ".vz2"));
  // Needed up front, because the FIFO is placed in this folder before any save could create it.
  fs::create_directories(dir + "/SaveGames");
  struct Writer {
    const char* name;
    std::string path;
    // Whether it reported the write as done.
    std::function<bool()> write;
  };
  // Gives true if the write returned and false if it threw, which is the meaning that write has in
  // the table.
  const auto threw = [](const std::function<void()>& write) {
    try {
      write();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  const Writer writers[] = {
      {"the key-value store", dir + "/SaveData.vz2",
       [&] {
         return threw([&] {
           FilePersistentStorage<SaveData> store(dir + "/SaveData.vz2", Json());
           store.Initialize();
           store.WriteString("name", "x");
           store.WriteToStorage();
         });
       }},
      {"the settings", dir + "/prefs.json",
       [&] {
         // The FIFO is already in place when the path is set, so reading the settings must not
         // block on it any more than saving them.
         Engine::Prefs::SetFilePath(dir + "/prefs.json");
         Engine::Prefs::SetString("name", "x");
         return Engine::Prefs::Save();
       }},
      {"a save game", dir + "/SaveGames/auto_SinglePlayer.vz2",
       [&] { return threw([] { Saves::SaveGame(SaveData{}, "auto_SinglePlayer"); }); }},
      {"a whole file", dir + "/report.txt", [&] { return threw([&] { File::WriteAllText(dir + "/report.txt", "x"); }); }},
      {"the device id", dir + "/device_id",
       [] {
         const std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
         // The call still returns a usable id, so this is false, the answer for "not written". The
         // real test is that the call comes back and the FIFO is still there.
         return id.empty();  // an id for the run, never kept
       }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    ASSERT_EQ(SpecialFiles::Make(SpecialFiles::Kind::Fifo, w.path), "");
    EXPECT_FALSE(w.write());
    // Had a writer renamed its temporary file over the path, a regular file would be found here.
    EXPECT_TRUE(SpecialFiles::Is(SpecialFiles::Kind::Fifo, w.path));
  }
  EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
  Engine::Prefs::SetFilePath(formerPrefs);
  Engine::Application::SetPersistentDataPath(formerData);
  // Comes after the path is put back, so the id made up for this run is dropped and the next
  // request looks in the former folder.
  Engine::SystemInfo::ResetForTests();
}

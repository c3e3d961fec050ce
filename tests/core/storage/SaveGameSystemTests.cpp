/*
 * Runs the Drawing save system against its handlers: files in a folder, and Base64 text under
 * prefixed keys. Both fixtures install a handler through the static Saves::Init; the tests then
 * act through Saves and look at the disk or Engine::Prefs directly to see what was really stored.
 * A save can also be marked to be copied before the next write or delete, and that mark lasts
 * between calls. One test runs a child process that kills itself, to show what stays on disk after
 * an abrupt end.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "TestRecords.h"
#include "core/filesystem/Application.h"
#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/savegame/PersistentStorageSaveGameSystem.h"
#include "core/storage/savegame/PlayerPrefsSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/codec/Base64.h"
#include "engine/core/Prefs.h"
#include "engine/time/DateTime.h"
#include "support/TestSupport.h"

using namespace Qzt::Storage;
namespace SG = Qzt::Storage::SaveGameSystem;
using Qzt::FileSystem::Directory;
using Qzt::FileSystem::File;
using TestRecords::Drawing;
using Engine::LogLevel;

namespace {

using Saves = SG::SaveGameSystem<Drawing>;

// Type names are needed because a Drawing holds shapes through base pointers: without "$type" a
// circle would be read back as the plain base shape.
std::shared_ptr<Serializers::JsonSerializer<Drawing>> TypedJson() {
  Serializers::JsonSerializerSettings s;
  s.typeNames = true;
  return std::make_shared<Serializers::JsonSerializer<Drawing>>(s);
}

// Fails on demand, to show that a failed save leaves the earlier one whole.
class FlakySerializer : public Serializers::Serializer<Drawing> {
public:
  // A test keeps its own pointer to the serializer and sets this after Init, so one save can
  // succeed and the next one fail.
  bool fail = false;
  Engine::Bytes Serialize(const Drawing& d) override {
    // Throws before any bytes are produced, so the handler has nothing to write.
    if (fail) throw std::runtime_error("serialiser failed");
    return m_Inner->Serialize(d);
  }
  std::shared_ptr<Drawing> Deserialize(Engine::ByteView b) override { return m_Inner->Deserialize(b); }

private:
  std::shared_ptr<Serializers::JsonSerializer<Drawing>> m_Inner = TypedJson();
};

// Gives each test its own data folder and a file handler on it. The serializer is shared between
// the fixture and the handler, so flipping its fail flag affects saves made through Saves.
class FileSaveGameSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    TestRecords::RegisterTypes();
    Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir("data"));
    // Must follow SetPersistentDataPath, since the folder is derived from the path set there.
    dir = Qzt::FileSystem::Application::persistentDataPath() + "/SaveGames";
    Saves::Init(std::make_shared<SG::FileSaveGameSystem<Drawing>>(serializer, dir, ".vz2"));
  }
  void TearDown() override {
    Qzt::FileSystem::Application::ResetPersistentDataPath();
    // The fake clock is not tied to the fixture object, so it is cleared here even when a test
    // stopped early; otherwise later tests would see a frozen time.
    Engine::DateTime::SetFakeUtcNow(std::nullopt);
  }
  std::shared_ptr<FlakySerializer> serializer = std::make_shared<FlakySerializer>();
  std::string dir;
};

}  // namespace

TEST_F(FileSaveGameSystemTest, SavesAreWrittenListedLoadedAndDeleted) {
  EXPECT_TRUE(Directory::Exists(dir));  // made by Init
  Drawing d = TestRecords::MakeDrawing();
  Saves::SaveGame(d, "auto_SinglePlayer");
  std::string path = dir + "/auto_SinglePlayer.vz2";
  ASSERT_TRUE(File::Exists(path));
  std::string text = File::ReadAllText(path);
  EXPECT_TRUE(TestRecords::TypeFirstOnEveryObject(text)) << text;
  EXPECT_EQ(text, Engine::Json::Write(d, {.typeNames = true}));

  File::WriteAllText(dir + "/notes.txt", "not a save");
  // Two dots inside a longer name are accepted; only the whole names "." and ".." are among the
  // refused ones tested below.
  Saves::SaveGame(d, "a..b");
  // The list holds full paths in name order, not bare save names, and it is not filtered by
  // extension: notes.txt appears too. "a..b" comes before "auto" because '.' sorts before 'u'.
  EXPECT_EQ(Saves::GetSaveNames(), (std::vector<std::string>{dir + "/a..b.vz2", path, dir + "/notes.txt"}));

  std::shared_ptr<Drawing> back = Saves::LoadGame("auto_SinglePlayer");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Engine::Json::Equal(*back, d, {.typeNames = true}));
  // Equal JSON alone would not show that the nested object was rebuilt as its own class.
  EXPECT_NE(dynamic_cast<TestRecords::Group*>(back->Shapes[1].get()), nullptr);

  d.Version = 4;
  Saves::SaveGame(d, "auto_SinglePlayer");
  EXPECT_EQ(Saves::LoadGame("auto_SinglePlayer")->Version, 4);

  EXPECT_TRUE(Saves::SaveExists("auto_SinglePlayer"));
  Saves::DeleteGame("auto_SinglePlayer");
  Saves::DeleteGame("auto_SinglePlayer");  // nothing to delete: no change
  EXPECT_FALSE(Saves::SaveExists("auto_SinglePlayer"));
  // With the file handler, loading a missing save throws, while the keyed handlers return null for
  // it.
  EXPECT_THROW(Saves::LoadGame("auto_SinglePlayer"), std::filesystem::filesystem_error);
  // What remains is a..b.vz2 and notes.txt.
  EXPECT_EQ(Saves::GetSaveNames().size(), 2u);

  // Removes the folder behind the handler's back: listing must then give nothing rather than
  // throw.
  Directory::Delete(dir, true);
  EXPECT_TRUE(Saves::GetSaveNames().empty());
  Saves::SaveGame(d, "generated");  // the folder comes back
  EXPECT_TRUE(Saves::SaveExists("generated"));
}

TEST_F(FileSaveGameSystemTest, EmptyNameSavesUnderTheLocalTimeStamp) {
  Engine::DateTime::SetFakeUtcNow(Engine::DateTime::FromParts(2026, 3, 7, 9, 5, 1, 0, Engine::DateTimeKind::Utc));
  // The clock is set in UTC but the name uses local time, so the expected stamp is taken from the
  // same clock and the test holds in any time zone.
  std::string stamp = Engine::DateTime::Now().Format("yyyy-MM-dd.HH-mm-ss");
  EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\d\.\d\d-\d\d-\d\d)"))) << stamp;
  Drawing d = TestRecords::MakeDrawing();
  Saves::SaveGame(d, "");
  d.Version = 9;
  Saves::SaveGame(d, "");  // the same second: replaces the first
  EXPECT_EQ(Saves::GetSaveNames(), std::vector<std::string>{dir + "/" + stamp + ".vz2"});
  // Version 9 shows that the second save won. The stamp also works as an ordinary name for
  // loading.
  EXPECT_EQ(Saves::LoadGame(stamp)->Version, 9);
}

TEST_F(FileSaveGameSystemTest, EmptyAndNullSavesLoadAsNoRecord) {
  File::WriteAllText(dir + "/empty.vz2", "");
  File::WriteAllText(dir + "/null.vz2", "null");
  EXPECT_EQ(Saves::LoadGame("empty"), nullptr);
  EXPECT_EQ(Saves::LoadGame("null"), nullptr);
}

TEST_F(FileSaveGameSystemTest, DamagedSavesAreLoggedThrownAndKept) {
  // The four damaged texts are a good save cut by 7 bytes, an unregistered type inside the list, a
  // root of the wrong type, and 200000 open brackets. All must end in the same error type, the
  // last without exhausting the stack.
  std::string good = Engine::Json::Write(TestRecords::MakeDrawing(), {.typeNames = true});
  const std::string damaged[] = {
      good.substr(0, good.size() - 7),
      R"({"$type":"Tests.Drawing, Tests","Shapes":[{"$type":"Tests.Unregistered, Tests"}]})",
      R"({"$type":"Tests.Circle, Tests"})",
      std::string(200000, '['),
  };
  for (const std::string& contents : damaged) {
    File::WriteAllText(dir + "/bad.vz2", contents);
    Testing::LogCapture log;
    EXPECT_THROW(Saves::LoadGame("bad"), Engine::Json::Error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SaveGameSystem] LoadGame: could not load the save 'bad': "));
    // A failed load must leave the file byte for byte, so that its contents can still be
    // recovered.
    EXPECT_EQ(File::ReadAllText(dir + "/bad.vz2"), contents);
  }
}

TEST_F(FileSaveGameSystemTest, AFailedSaveLeavesTheEarlierSaveWhole) {
  Drawing d = TestRecords::MakeDrawing();
  Saves::SaveGame(d, "keep");
  std::string before = File::ReadAllText(dir + "/keep.vz2");
  serializer->fail = true;
  d.Version = 100;
  EXPECT_THROW(Saves::SaveGame(d, "keep"), std::runtime_error);
  EXPECT_EQ(File::ReadAllText(dir + "/keep.vz2"), before);
  // Counts every file in the folder, so it also shows that the failed save left no extra one
  // behind.
  EXPECT_EQ(Saves::GetSaveNames().size(), 1u);
}

TEST_F(FileSaveGameSystemTest, NamesThatLeaveTheFolderAreRefused) {
  Drawing d = TestRecords::MakeDrawing();
  // Something a traversal would reach.
  File::WriteAllText(Qzt::FileSystem::Application::persistentDataPath() + "/outside.vz2", "x");
  // The name ".." plus the extension ".vz2" gives "...vz2". With that file present,
  // SaveExists("..") can be false only because the name is refused, not because nothing is there.
  File::WriteAllText(dir + "/...vz2", "x");
  // The length 3 is needed for the name with a zero byte: without it the string would end at the
  // zero and become the valid name "a".
  const std::string names[] = {"../outside", "sub/name", "a\\b", std::string("a\0b", 3), ".", ".."};
  for (const std::string& name : names) {
    Testing::LogCapture log;
    Saves::SaveGame(d, name);
    Saves::DeleteGame(name);
    EXPECT_FALSE(Saves::SaveExists(name));
    EXPECT_THROW(Saves::LoadGame(name), std::invalid_argument);
    // One error for each of the four calls: save, delete, exists and load. Only the load throws;
    // the others log and do nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SaveGameSystem] SaveGame: refused the save name")) << name;
  }
  EXPECT_TRUE(File::Exists(Qzt::FileSystem::Application::persistentDataPath() + "/outside.vz2"));
  // The refused deletes left the planted file alone, and the refused saves added nothing.
  EXPECT_EQ(Saves::GetSaveNames(), std::vector<std::string>{dir + "/...vz2"});
}

// A refused name of 10 MB with a newline and a line of its own in it: each
// refusal is one bounded line, and the forged line starts none.
TEST_F(FileSaveGameSystemTest, AHugeRefusedNameLogsOneBoundedLine) {
  Drawing d = TestRecords::MakeDrawing();
  // 10 << 20 is 10485760 characters. The name also holds a slash, like the refused "sub/name".
  const std::string name = std::string(10 << 20, 'n') + "\n[SaveGameSystem] LoadGame: loaded/";
  Testing::LogCapture log;
  Saves::SaveGame(d, name);
  EXPECT_THROW(Saves::LoadGame(name), std::invalid_argument);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  for (const auto& line : log.Lines()) {
    EXPECT_LT(line.text.size(), 2048u);
    EXPECT_EQ(line.text.find('\n'), std::string::npos);
  }
}

// A save that did not load whole is copied beside itself (<path>backup)
// before anything writes over it or deletes it; when the copy cannot be made,
// the save stays as it is.
TEST_F(FileSaveGameSystemTest, ASaveThatDidNotLoadWholeIsKeptBeforeItIsWrittenOver) {
  const std::string name = "auto_SinglePlayer";
  const std::string path = dir + "/auto_SinglePlayer.vz2";
  // "backup" is added after the extension, giving auto_SinglePlayer.vz2backup.
  const std::string kept = path + "backup";
  Drawing next = TestRecords::MakeDrawing();
  // The saved original has version 3, so version 2 makes the new text differ from it, and the
  // checks can tell which of the two a file holds.
  next.Version = 2;
  const std::string nextText = Engine::Json::Write(next, {.typeNames = true});
  struct Case {
    const char* name;
    // Lays out the folder and marks the save (or not), returning what the
    // save held before.
    std::function<std::string()> prepare;
    // What the match does next; false when it threw.
    std::function<bool()> act;
    // The value act must return; false where the write is refused because no copy could be made.
    bool succeeds;
    // What is on disk afterwards: the save (nullopt: none) and its copy.
    std::function<std::optional<std::string>(const std::string& before)> save;
    std::function<std::optional<std::string>(const std::string& before)> copy;
    // Text the log must hold after act; empty means that no line may say the save did not load
    // whole.
    const char* logged;
  };
  // Writes an unmarked save and returns its exact text, the "before" that the copy is compared
  // with.
  auto original = [&] {
    Saves::SaveGame(TestRecords::MakeDrawing(), name);
    return File::ReadAllText(path);
  };
  // Turns a throw into false, so that a refused write is an expected result in the table and does
  // not end the test.
  auto saveNext = [&] {
    try {
      Saves::SaveGame(next, name);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  // The three expectations for a file: absent, unchanged from before, or holding the text of the
  // new save.
  auto none = [](const std::string&) { return std::optional<std::string>(); };
  auto same = [](const std::string& before) { return std::optional<std::string>(before); };
  auto written = [&](const std::string&) { return std::optional<std::string>(nextText); };
  const Case cases[] = {
      {"loaded whole: written over, nothing kept", original, saveNext, true, written, none, ""},
      {"loaded partly: kept, then written over",
       [&] {
         const std::string before = original();
         // Sets the mark by hand, as a caller would that found the loaded record incomplete.
         // Nothing is copied yet; that waits for the next write or delete.
         Saves::KeepBeforeWritingOver(name);
         return before;
       },
       saveNext, true, written, same, "did not load whole; its original was kept as "},
      {"loaded partly: kept only once, before the first write",
       [&] {
         const std::string before = original();
         Saves::KeepBeforeWritingOver(name);
         return before;
       },
       [&] { return saveNext() && saveNext(); }, true, written, same, "its original was kept"},
      {"loaded partly: kept, then deleted",
       [&] {
         const std::string before = original();
         Saves::KeepBeforeWritingOver(name);
         return before;
       },
       [&] {
         Saves::DeleteGame(name);
         return true;
       },
       true, none, same, "its original was kept"},
      {"failed to load: kept, then written over",
       [&] {
         File::WriteAllText(path, "{\"$type\":");
         // Here the failed load itself sets the mark; there is no call to KeepBeforeWritingOver in
         // this case.
         EXPECT_THROW(Saves::LoadGame(name), Engine::Json::Error);
         return std::string("{\"$type\":");
       },
       saveNext, true, written, same, "its original was kept"},
      {"an older copy is replaced",
       [&] {
         // Planted before the save is marked, so the copy made later has to replace it.
         File::WriteAllText(kept, "an older copy");
         const std::string before = original();
         Saves::KeepBeforeWritingOver(name);
         return before;
       },
       saveNext, true, written, same, "its original was kept"},
      {"nothing saved under the name yet",
       [&] {
         // Marks a name that has no file. The next save must go through without a copy or a log
         // line about one.
         Saves::KeepBeforeWritingOver(name);
         return std::string();
       },
       saveNext, true, written, none, ""},
      {"the copy cannot be made: the save is not written over",
       [&] {
         // A folder that is not empty stands where the copy should go, so the copy fails and the
         // save must be refused.
         std::filesystem::create_directories(kept);
         File::WriteAllText(kept + "/inside", "y");
         const std::string before = original();
         Saves::KeepBeforeWritingOver(name);
         return before;
       },
       saveNext, false, same, none, "could not be kept beside it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, because the copy or obstacle of an earlier case would
    // change the result.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string before = c.prepare();
    // Opened after prepare, so only lines logged by act are counted, not those of a load that
    // failed on purpose.
    Testing::LogCapture log;
    EXPECT_EQ(c.act(), c.succeeds);
    EXPECT_EQ(File::Exists(path) ? std::optional<std::string>(File::ReadAllText(path)) : std::nullopt, c.save(before));
    // In the last case a folder occupies this path; the expected "none" relies on File::Exists
    // being false for a folder.
    EXPECT_EQ(File::Exists(kept) ? std::optional<std::string>(File::ReadAllText(kept)) : std::nullopt, c.copy(before));
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    } else {
      EXPECT_FALSE(log.Contains("did not load whole"));
    }
  }
  // The last case: a copy that could not be made is tried again at the next write.
  EXPECT_TRUE(Saves::KeepsBeforeWritingOver(name));
  // Relies on the failing case being last in the table: its mark is still set and its obstacle
  // still on disk. With the obstacle gone, the same write succeeds, makes the copy and clears the
  // mark.
  std::filesystem::remove_all(kept);
  const std::string before = File::ReadAllText(path);
  EXPECT_TRUE(saveNext());
  EXPECT_EQ(File::ReadAllText(kept), before);
  EXPECT_FALSE(Saves::KeepsBeforeWritingOver(name));
}

// Runs in a separate process started by the next test, so killing it does not end the test run. It
// sets up logging and types itself because the fixture's SetUp does not run here.
VESKO_TEST_CHILD(save_then_kill) {
  QztLogger::M::Init();
  TestRecords::RegisterTypes();
  std::string dir = args.at(0);
  Saves::Init(std::make_shared<SG::FileSaveGameSystem<Drawing>>(TypedJson(), dir, ".vz2"));
  Drawing d = TestRecords::MakeDrawing();
  Saves::SaveGame(d, "auto_SinglePlayer");
  // A temporary file as a save interrupted by a kill would leave it.
  File::WriteAllText(dir + "/auto_SinglePlayer.vz2.tmp-a1B2c3", "{\"$type\":");
  // SIGKILL cannot be caught, so no destructor or exit handler gets to finish the save; it must
  // already be on disk when SaveGame returns.
  std::raise(SIGKILL);
  // Reached only if the signal did not end the process.
  return 1;
}

TEST_F(FileSaveGameSystemTest, ASaveSurvivesAKillAndInterruptedWritesAreNotListed) {
  Testing::ChildResult r = Testing::RunChild("save_then_kill", {dir});
  ASSERT_EQ(r.signal, SIGKILL) << r.output;
  // The temporary file is still in the folder at this point, so this shows that listing skips it.
  EXPECT_EQ(Saves::GetSaveNames(), std::vector<std::string>{dir + "/auto_SinglePlayer.vz2"});
  EXPECT_TRUE(Engine::Json::Equal(*Saves::LoadGame("auto_SinglePlayer"), TestRecords::MakeDrawing(), {.typeNames = true}));
  // A second Init stands for the next program start, which clears the leftover; the raw folder
  // listing below confirms it.
  Saves::Init(std::make_shared<SG::FileSaveGameSystem<Drawing>>(TypedJson(), dir, ".vz2"));
  EXPECT_EQ(Directory::GetFiles(dir), std::vector<std::string>{dir + "/auto_SinglePlayer.vz2"});
}

// Start-up clears only what our own interrupted writes of saves leave; files
// of other programs that look like temporaries stay.
TEST_F(FileSaveGameSystemTest, StartUpRemovesOnlyUnfinishedSaves) {
  // Saves and the copies kept of saves that did not load.
  const std::vector<std::string> cut = {"auto_SinglePlayer.vz2.tmp-a1B2c3", "2026-01-02.10-00-00.vz2.tmp-Q7w8E9",
                                        "auto_SinglePlayer.vz2backup.tmp-a1B2c3"};
  // Each of these misses one part of the pattern: the .vz2 extension, a save name with a dot
  // before "vz2", and a six-character ending after ".tmp-".
  const std::vector<std::string> others = {"notes.txt.tmp-a1B2c3", "vz2.tmp-a1B2c3", "auto_SinglePlayer.vz2.tmp-a1"};
  for (const auto& name : cut) File::WriteAllText(dir + "/" + name, "{");
  for (const auto& name : others) File::WriteAllText(dir + "/" + name, "someone else's");
  Saves::Init(std::make_shared<SG::FileSaveGameSystem<Drawing>>(TypedJson(), dir, ".vz2"));
  for (const auto& name : cut) EXPECT_FALSE(File::Exists(dir + "/" + name)) << name;
  for (const auto& name : others) EXPECT_TRUE(File::Exists(dir + "/" + name)) << name;
}

// --- keyed handlers ---------------------------------------------------------

class KeyedSaveGameSystemTest : public ::testing::TestWithParam<std::string> {
protected:
  // Both handlers end in Engine::Prefs, one directly and one through PersistentStorage, so the
  // same tests can inspect the store for either. PersistentStorage needs its own handler before a
  // save goes through it.
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    TestRecords::RegisterTypes();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<PlayerPrefsPersistentStorage>());
    if (GetParam() == "PersistentStorage") {
      Saves::Init(std::make_shared<SG::PersistentStorageSaveGameSystem<Drawing>>(TypedJson(), "vz2_save_"));
    } else {
      Saves::Init(std::make_shared<SG::PlayerPrefsSaveGameSystem<Drawing>>(TypedJson(), "vz2_save_"));
    }
  }
};

TEST_P(KeyedSaveGameSystemTest, SavesAreBase64UnderPrefixedKeysListedOnce) {
  Drawing d = TestRecords::MakeDrawing();
  EXPECT_FALSE(Saves::SaveExists("auto_SinglePlayer"));
  EXPECT_EQ(Saves::LoadGame("auto_SinglePlayer"), nullptr);
  Saves::SaveGame(d, "auto_SinglePlayer");
  Saves::SaveGame(d, "auto_SinglePlayer");
  Saves::SaveGame(d, "generated");
  EXPECT_EQ(Saves::GetSaveNames(), (std::vector<std::string>{"vz2_save_auto_SinglePlayer", "vz2_save_generated"}));
  // The list of saves is itself one bar-joined string under its own key. Saving a name twice adds
  // it once, so two names result from three saves.
  EXPECT_EQ(Engine::Prefs::GetString("savesystem_saves"), "vz2_save_auto_SinglePlayer|vz2_save_generated");
  EXPECT_EQ(Engine::Prefs::GetString("vz2_save_generated"),
            Engine::Base64::EncodeText(Engine::Json::Write(d, {.typeNames = true})));
  EXPECT_TRUE(Engine::Json::Equal(*Saves::LoadGame("generated"), d, {.typeNames = true}));

  // Saving flushes the store.
  Engine::Prefs::SetFilePath(Engine::Prefs::FilePath());
  EXPECT_TRUE(Saves::SaveExists("generated"));

  Saves::DeleteGame("auto_SinglePlayer");
  Saves::DeleteGame("never saved");
  EXPECT_EQ(Saves::GetSaveNames(), std::vector<std::string>{"vz2_save_generated"});
  EXPECT_FALSE(Engine::Prefs::HasKey("vz2_save_auto_SinglePlayer"));
}

TEST_P(KeyedSaveGameSystemTest, BadValuesAndNamesLoseNothing) {
  Drawing d = TestRecords::MakeDrawing();
  Saves::SaveGame(d, "good");
  // Written straight into the store, so it can be loaded by name but is absent from the list of
  // saves.
  Engine::Prefs::SetString("vz2_save_bad", "%%%");
  Testing::LogCapture log;
  EXPECT_THROW(Saves::LoadGame("bad"), std::runtime_error);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid Base64"));
  Engine::Prefs::SetString("vz2_save_empty", "");
  EXPECT_EQ(Saves::LoadGame("empty"), nullptr);

  log.Clear();
  // A bar would split the name into two entries when the stored list is read, so such a name is
  // refused with an error rather than saved.
  Saves::SaveGame(d, "a|b");
  Saves::SaveGame(d, "x/y");
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(Saves::GetSaveNames(), std::vector<std::string>{"vz2_save_good"});
  EXPECT_TRUE(Saves::LoadGame("good"));
}

TEST_P(KeyedSaveGameSystemTest, ASaveThatDidNotLoadWholeIsKeptUnderItsKeyPlusBackup) {
  Drawing d = TestRecords::MakeDrawing();
  Saves::SaveGame(d, "auto_SinglePlayer");
  const std::string before = Engine::Prefs::GetString("vz2_save_auto_SinglePlayer");
  Saves::KeepBeforeWritingOver("auto_SinglePlayer");
  d.Version = 2;
  Saves::SaveGame(d, "auto_SinglePlayer");
  // The second write must not refresh the copy, or the original compared below would be lost.
  Saves::SaveGame(d, "auto_SinglePlayer");
  EXPECT_EQ(Engine::Prefs::GetString("vz2_save_auto_SinglePlayerbackup"), before);
  EXPECT_NE(Engine::Prefs::GetString("vz2_save_auto_SinglePlayer"), before);
  EXPECT_EQ(Saves::GetSaveNames(), std::vector<std::string>{"vz2_save_auto_SinglePlayer"}) << "the copy is no save";
}

// The parameter also serves as the test name, so a new value must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Handlers, KeyedSaveGameSystemTest, ::testing::Values("PersistentStorage", "PlayerPrefs"),
                         [](const auto& info) { return info.param; });

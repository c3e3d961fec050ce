/*
 * Exercises the file-backed key-value store together with the scrambled format it writes and the
 * key provider that shares its data folder. A value goes from text through the scrambler into one
 * file per key, named by the key's Base64, and the tests often read or plant that file directly to
 * check both ends separately. Failed reads log, delete the file where possible and return the
 * fallback, whereas failed writes throw. The last part runs writers in child processes, one
 * without write permission and one killed at random moments, to show that an old or a new value
 * survives but never a mixture.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/json/Archive.h"
#include "orbix/TolleranHubGame.h"
#include "orbix/core/ByteScrambler.h"
#include "orbix/core/EncryptionKeyProvider.h"
#include "orbix/core/LocalDataStore.h"
#include "support/TestSupport.h"

using Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;
using Orbix::Crypto::ByteScrambler;
using Orbix::Crypto::EncryptionKeyProvider;
using Orbix::Crypto::LocalDataStore;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened yields empty bytes, not an error, so a comparison with expected
// content fails instead.
Engine::Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Engine::Bytes(std::istreambuf_iterator<char>(in), {});
}

// Goes around the store so that a test can plant content the store itself would not write.
void WriteRaw(const fs::path& path, const Engine::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// LC_ALL=de_DE.UTF-8, made with localedef into the test folder when the
// system has no such locale compiled.
bool UseDecimalCommaLocale() {
  // On success the new locale stays active for the whole process; the caller has to set the old
  // one back.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) return true;
  const std::string folder = Testing::NewTempSubdir("locales");
  const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  ::setenv("LOCPATH", folder.c_str(), 1);
  // LOCPATH is needed only while setlocale loads the locale, so it is removed right after and does
  // not steer later lookups.
  const bool made = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  ::unsetenv("LOCPATH");
  return made;
}

// GoogleTest builds a new fixture for each test, so every test gets its own folder. root must stay
// declared before store, because members are initialised in that order and store takes root.
class LocalDataStoreTest : public ::testing::Test {
protected:
  std::string root = Testing::NewTempSubdir("orbix-store");
  LocalDataStore store{nullptr, root};
  // Dereferences the path without a check, so it is only for keys that can name a file.
  fs::path FileOf(const std::string& key) { return *store.FilePathOf(key); }
};

TEST(ByteScrambler, MatchesTheFileFormatByteForByte) {
  // The two leading bytes are the format's 1 and the loop count. Each loop interleaves the two
  // halves, the first being longer when the length is odd, and reverses the result. So abc becomes
  // acb, then bca; further loops give cab, abc and, as the fourth, bca.
  EXPECT_EQ(ByteScrambler::Scramble("abc", 4), (Engine::Bytes{0x01, 0x04, 'b', 'c', 'a'}));
  // Four bytes return to their start after two loops: wxyz becomes zxyw, then wxyz again. The text
  // therefore stands unchanged after four.
  EXPECT_EQ(ByteScrambler::Scramble("wxyz", 4), (Engine::Bytes{0x01, 0x04, 'w', 'x', 'y', 'z'}));
  EXPECT_EQ(ByteScrambler::Scramble("", 4), (Engine::Bytes{0x01, 0x04}));
  // One loop by hand: "abcde" interleaves to a d b e c, reversed c e b d a.
  EXPECT_EQ(ByteScrambler::Scramble("abcde", 1), (Engine::Bytes{0x01, 0x01, 'c', 'e', 'b', 'd', 'a'}));
  for (const std::string& text : std::vector<std::string>{"", "a", "ab", "abcdefg", "Grüße aus Köln ✓", std::string(1001, 'q') + "z"}) {
    // Odd and even lengths split differently, and multi-byte characters are torn apart by the
    // shuffle, so each must come back whole at several loop counts.
    for (int loops : {0, 1, 4, 9}) EXPECT_EQ(ByteScrambler::Unscramble(ByteScrambler::Scramble(text, loops)), text);
  }
}

TEST(ByteScrambler, BadContentGivesReplacementCharactersOrAnError) {
  // One byte has no loop count after it; a valid empty text still needs both header bytes.
  EXPECT_THROW(ByteScrambler::Unscramble(Engine::Bytes{0x01}), std::invalid_argument);
  EXPECT_THROW(ByteScrambler::Unscramble(Engine::Bytes{}), std::invalid_argument);
  // No loops: the bytes as they stand, each bad sequence one U+FFFD.
  EXPECT_EQ(ByteScrambler::Unscramble(Engine::Bytes{1, 0, 'a', 0xFF, 'b', 0xE2, 0x82, 'c', 0xED, 0xA0, 0x80}),
            "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  // In the case before, E2 82 is a three-byte sequence cut short and gives one mark, while ED A0
  // 80 encodes a surrogate and gives three. Here F4 90 80 80 lies beyond U+10FFFF and C0 AF is an
  // overlong form; only the validity of the output is checked, not the number of marks.
  EXPECT_TRUE(Engine::IsValidUtf8(ByteScrambler::DecodeUtf8(Engine::Bytes{0xF4, 0x90, 0x80, 0x80, 0xC0, 0xAF})));
}

TEST_F(LocalDataStoreTest, AKeyNeverWrittenGivesEveryFallback) {
  EXPECT_FALSE(store.HasKey("Never"));
  // The fallbacks differ from false, 0 and the empty text, so a reader that returned a default
  // value would be noticed.
  EXPECT_TRUE(store.GetBool("Never", true));
  EXPECT_EQ(store.GetFloat("Never", 2.5f), 2.5f);
  EXPECT_EQ(store.GetInt("Never", -3), -3);
  EXPECT_EQ(store.GetString("Never", "x"), "x");
}

TEST_F(LocalDataStoreTest, ValuesRoundTripAndAnEmptyStringReadsAsTheFallback) {
  store.SetBool("b", false);
  // The smallest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus is applied.
  store.SetInt("i", -2147483647 - 1);
  store.SetString("s", "Grüße\nzweite Zeile");
  store.SetString("empty", "");
  EXPECT_FALSE(store.GetBool("b", true));
  EXPECT_EQ(store.GetInt("i", 0), -2147483647 - 1);
  EXPECT_EQ(store.GetString("s", ""), "Grüße\nzweite Zeile");
  EXPECT_EQ(store.GetString("empty", "x"), "x");
  // The file is there even though GetString gives the fallback, so HasKey is what tells an empty
  // text from a missing key.
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(ByteScrambler::Unscramble(ReadAll(FileOf("b"))), "False");
  store.DeleteKey("b");
  EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(LocalDataStoreTest, AFloatIsNamedByTheKeysBase64AndReadsBackUnderADecimalCommaLocale) {
  store.SetFloat("AudioPlayer.Volume", 0.5f);
  const fs::path file = fs::path(root) / "data" / Engine::Base64::EncodeText("AudioPlayer.Volume");
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(ReadAll(file), ByteScrambler::Scramble("0.5", 4));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others. The folder also needs the execute bit, to be entered.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((fs::path(root) / "data").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!UseDecimalCommaLocale()) GTEST_SKIP() << "no de_DE.UTF-8 locale, and localedef cannot make one";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  store.SetFloat("Comma", 0.1f);
  const float comma = store.GetFloat("Comma", 9);
  // This file was written before the locale changed, so it shows that old files stay readable. The
  // fallback 9 would reveal a failed parse, and 0 one that stopped at the point.
  const float half = store.GetFloat("AudioPlayer.Volume", 9);
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(half, 0.5f);
  EXPECT_EQ(comma, 0.1f);
  EXPECT_EQ(ByteScrambler::Unscramble(ReadAll(FileOf("Comma"))), "0.1");
}

TEST_F(LocalDataStoreTest, BadFilesLogDeleteAndGiveTheFallback) {
  struct Case {
    const char* name;
    Engine::Bytes content;
    const char* line;
  };
  // "True" has four letters and is unchanged by four loops. Without its last byte the body is
  // "Tru", which unscrambles to "uTr" and is no bool.
  const Engine::Bytes whole = ByteScrambler::Scramble("True", 4);
  const std::vector<Case> cases = {
      {"text for a bool", ByteScrambler::Scramble("yes", 4),
       "LocalDataStore: GetBool: Error trying to get key [k]. Deleting file (if possible) and returning fallback [True]"},
      {"one byte", Engine::Bytes{0x01}, "LocalDataStore: GetBool: Error trying to get key [k]"},
      {"truncated scramble", Engine::Bytes(whole.begin(), whole.end() - 1),
       "LocalDataStore: GetBool: Error trying to get key [k]"},
      {"invalid UTF-8", Engine::Bytes{0x01, 0x00, 0xFF, 0xFE}, "LocalDataStore: GetBool: Error trying to get key [k]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LogCapture log;
    WriteRaw(FileOf("k"), c.content);
    EXPECT_TRUE(store.GetBool("k", true));
    EXPECT_TRUE(log.Contains(c.line));
    // The bad file is removed, so the next read finds a missing key instead of failing again.
    EXPECT_FALSE(fs::exists(FileOf("k")));
  }
  // Every reader treats a one-byte file the same way.
  Testing::LogCapture log;
  for (const char* op : {"GetFloat", "GetInt", "GetString", "GetObject"}) {
    // Written anew in each round, because the failing read before it deleted the file.
    WriteRaw(FileOf("k"), Engine::Bytes{0x01});
    if (std::string(op) == "GetFloat") EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);
    if (std::string(op) == "GetInt") EXPECT_EQ(store.GetInt("k", 7), 7);
    if (std::string(op) == "GetString") EXPECT_EQ(store.GetString("k", "fb"), "fb");
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // argument.
    if (std::string(op) == "GetObject") EXPECT_TRUE((store.GetObject<std::map<std::string, int>>("k", {}).empty()));
    EXPECT_TRUE(log.Contains(std::string("LocalDataStore: ") + op));
    EXPECT_FALSE(fs::exists(FileOf("k")));
  }
  // Invalid UTF-8 in a text comes back with replacement characters, a value.
  WriteRaw(FileOf("k"), Engine::Bytes{0x01, 0x00, 'o', 0xFF, 'k'});
  // A text reader has no wrong content to refuse here, unlike GetBool, so the damaged byte becomes
  // U+FFFD and the fallback is not used.
  EXPECT_EQ(store.GetString("k", ""), "o\xEF\xBF\xBDk");
}

TEST_F(LocalDataStoreTest, ASymbolicLinkIsNotFollowed) {
  const fs::path target = fs::path(root) / "outside";
  WriteRaw(target, ByteScrambler::Scramble("secret", 4));
  fs::create_symlink(target, FileOf("link"));
  Testing::LogCapture log;
  EXPECT_EQ(store.GetString("link", "fallback"), "fallback");
  EXPECT_TRUE(log.Contains("LocalDataStore: GetString: Error trying to get key [link]"));
  // symlink_status looks at the link itself. A plain exists would follow it and could not tell a
  // removed link from a dangling one.
  EXPECT_FALSE(fs::exists(fs::symlink_status(FileOf("link"))));
  EXPECT_TRUE(fs::exists(target));  // the link went, not what it pointed at
  // Writing over a link replaces the link, never writes through it.
  fs::create_symlink(target, FileOf("link"));
  store.SetString("link", "mine");
  EXPECT_EQ(ByteScrambler::Unscramble(ReadAll(target)), "secret");
  EXPECT_EQ(store.GetString("link", ""), "mine");
}

// The optional Note lets the test see null in the written JSON, and Game puts the enum in a value
// as well as in the map's keys.
struct Save {
  std::string Id;
  std::optional<std::string> Note;
  TolleranHubGame Game = TolleranHubGame::Unknown;
  ENGINE_JSON_VALUE_TYPE("Test.Save, Test")
  void Reflect(Engine::Json::Archive& a) {
    a("Id", Id);
    a("Note", Note);
    a("Game", Game);
  }
};

TEST_F(LocalDataStoreTest, AMapKeyedByGamesIsWrittenByNameAndReadBackByNameOrNumber) {
  std::map<TolleranHubGame, Save> saves;
  saves[TolleranHubGame::Vesko2] = {"p1", std::nullopt, TolleranHubGame::Vesko2};
  saves[TolleranHubGame::Quenby] = {"p2", "hi", TolleranHubGame::Quenby};
  store.SetObject("OrbixCloudSaveData_p1", saves);
  const std::string text = ByteScrambler::Unscramble(ReadAll(FileOf("OrbixCloudSaveData_p1")));
  EXPECT_NE(text.find("\"Vesko2\": {"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Note\": null"), std::string::npos) << text;
  // A line break followed by two spaces shows that the JSON is written indented.
  EXPECT_NE(text.find("\n  "), std::string::npos) << "indented: " << text;
  auto back = store.GetObject<std::map<TolleranHubGame, Save>>("OrbixCloudSaveData_p1", {});
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[TolleranHubGame::Vesko2].Id, "p1");
  EXPECT_EQ(back[TolleranHubGame::Quenby].Note, "hi");

  // The key "6" and the value 6 both have to resolve to Vesko2.
  store.SetString("ByNumber", R"({"6": {"Id": "n", "Note": null, "Game": 6}})");
  auto numbers = store.GetObject<std::map<TolleranHubGame, Save>>("ByNumber", {});
  ASSERT_EQ(numbers.count(TolleranHubGame::Vesko2), 1u);
  EXPECT_EQ(numbers[TolleranHubGame::Vesko2].Game, TolleranHubGame::Vesko2);

  Testing::LogCapture log;
  // Stored correctly as a text and valid JSON, but an array cannot fill a map, so the failure
  // comes from the conversion and not from the file format.
  store.SetString("NotAMap", "[1, 2]");
  EXPECT_TRUE((store.GetObject<std::map<TolleranHubGame, Save>>("NotAMap", {}).empty()));
  EXPECT_TRUE(log.Contains("LocalDataStore: GetObject<"));
  // The type's name stands between the two checked pieces and is left open.
  EXPECT_TRUE(log.Contains(">: Error trying to get key [NotAMap]. Deleting file (if possible) and returning fallback ["));
  EXPECT_FALSE(store.HasKey("NotAMap"));
}

TEST_F(LocalDataStoreTest, DeleteAllTakesEveryFileAndLogsAMissingFolder) {
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  // A folder among the files, to show that DeleteAll removes files and leaves directories.
  fs::create_directory(fs::path(root) / "data" / "sub");
  Testing::LogCapture log;
  store.DeleteAll();
  EXPECT_TRUE(log.Contains("LocalDataStore: DeleteAll"));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_TRUE(fs::is_directory(fs::path(root) / "data" / "sub"));

  fs::remove_all(fs::path(root) / "data");
  // Clears the first call's lines, so that the next check can be met only by the second call.
  log.Clear();
  store.DeleteAll();
  EXPECT_TRUE(log.Contains("LocalDataStore: DeleteAll: Data directory not found [" + (fs::path(root) / "data").string() + "]"));
  // DeleteAll must not create the missing folder as a side effect.
  EXPECT_FALSE(fs::exists(fs::path(root) / "data"));
}

TEST_F(LocalDataStoreTest, AWriteIntoAFolderThatIsGoneReachesTheCaller) {
  // The folder replaced by a file: no write can succeed.
  fs::remove_all(fs::path(root) / "data");
  // A path below a regular file cannot be opened by any user, so this fails for root too, which
  // permission bits would not ensure.
  WriteRaw(fs::path(root) / "data", {});
  EXPECT_THROW(store.SetInt("a", 1), std::system_error);
  EXPECT_EQ(store.GetInt("a", 5), 5);
}

// Writes into a read-only data folder; exits 0 when the write failed with
// an error and the old value stayed. Run without root's rights.
VESKO_TEST_CHILD(orbix_store_read_only_writer) {
  // The group goes first: once the user id is given up, the process may no longer change its
  // group. Root has to be left because it ignores the folder's permission bits.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
  LocalDataStore store(nullptr, args.at(0));
  try {
    store.SetInt("a", 2);
  } catch (const std::system_error&) {
    // Exit code 4 means the write failed but the old value was lost, 5 that the write did not
    // throw, and 3 that the rights could not be dropped.
    return store.GetInt("a", 0) == 1 ? 0 : 4;
  }
  return 5;
}

TEST_F(LocalDataStoreTest, AWriteIntoAReadOnlyFolderReachesTheCaller) {
  store.SetInt("a", 1);
  // Readable and searchable by everybody, writable by nobody.
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  fs::permissions(fs::path(root) / "data", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The store creates files for the owner only; the child, possibly another user, must be able to
  // read the old value back.
  fs::permissions(FileOf("a"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The test's own folder, searchable (not readable) by the unprivileged
  // user the write runs as, while it runs.
  const fs::path own = Testing::TempDir();
  const fs::perms before = fs::status(own).permissions();
  fs::permissions(own, fs::perms::others_exec, fs::perm_options::add);
  // Opening a file needs search permission on every folder above it, so one closed parent would
  // make the child fail for the wrong reason.
  for (fs::path up = own.parent_path(); up != up.root_path(); up = up.parent_path())
    if ((fs::status(up).permissions() & fs::perms::others_exec) == fs::perms::none) {
      // GTEST_SKIP leaves the test at once, so the permissions have to be restored before it.
      fs::permissions(own, before);
      GTEST_SKIP() << up << " is closed to the unprivileged user the write runs as";
    }
  const Testing::ChildResult result = Testing::RunChild("orbix_store_read_only_writer", {root});
  fs::permissions(own, before);
  // Gives the owner write permission back, without which the files inside could not be removed.
  fs::permissions(fs::path(root) / "data", fs::perms::owner_all);
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(LocalDataStoreTest, AKeyWhoseBase64HoldsASlashIsRefused) {
  // "?" (0x3F) third in a group of three puts 111111 into the Base64 text: "/".
  const std::string key = "ab?";
  // The bytes 61 62 3F split into 011000 010110 001000 111111, which reads "YWI/"; as a file name
  // that would point into a subfolder.
  ASSERT_NE(Engine::Base64::EncodeText(key).find('/'), std::string::npos);
  Testing::LogCapture log;
  EXPECT_THROW(store.SetString(key, "v"), std::invalid_argument);
  // Only the write throws. Reading and HasKey treat such a key as absent.
  EXPECT_EQ(store.GetString(key, "fb"), "fb");
  EXPECT_FALSE(store.HasKey(key));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LocalDataStore: Key [ab?] cannot name a file"));
  EXPECT_TRUE(fs::is_empty(fs::path(root) / "data"));
}

TEST(EncryptionKeyProvider, MakesThirtyTwoRandomBytesOnceAndKeepsThem) {
  const std::string root = Testing::NewTempSubdir("orbix-key");
  EncryptionKeyProvider provider(root);
  const Engine::Bytes key = provider.Get();
  ASSERT_EQ(key.size(), 32u);
  EXPECT_EQ(provider.Get(), key);
  const fs::path file = fs::path(root) / "data" / Engine::Base64::EncodeText("AesEncryptionKey");
  EXPECT_EQ(ReadAll(file), key);  // the bare bytes, not scrambled
  // A second provider over the same folder gets the key from the file, not from the first one's
  // memory.
  EXPECT_EQ(EncryptionKeyProvider(root).Get(), key);
  EXPECT_NE(EncryptionKeyProvider(Testing::NewTempSubdir("orbix-key2")).Get(), key);
  // The store's DeleteAll takes the key file too.
  LocalDataStore(nullptr, root).DeleteAll();
  EXPECT_FALSE(fs::exists(file));
}

// --- Kills in the middle of writes -------------------------------------------

// Value i: its number, then a body long enough that a kill often lands
// inside the write; the body tells a torn value.
std::string KillValue(int i) { return "v" + std::to_string(i) + ":" + std::string(static_cast<std::size_t>(20000 + i % 7 * 3000), static_cast<char>('a' + i % 26)); }

// Loops until it is killed. "begin" is reported before the write and "done" after it, so the
// parent knows that a done value was completed and that a begun one may or may not be there.
VESKO_TEST_CHILD(orbix_store_writer) {
  LocalDataStore store(nullptr, args.at(0));
  for (int i = std::stoi(args.at(1));; ++i) {
    Testing::ReportToParent("begin " + std::to_string(i));
    store.SetString("Kill.Key", KillValue(i));
    Testing::ReportToParent("done " + std::to_string(i));
  }
}

TEST(LocalDataStoreKill, RandomKillsOfAWriterNeverLeaveATornFile) {
  const std::string root = Testing::NewTempSubdir("orbix-kill");
  // The fixed seed repeats the same choices of report counts and delays in each run; the exact
  // moment of a kill still depends on scheduling.
  std::mt19937 random(20261230);
  const int kills = Testing::SweepSize(200);
  int next = 0;
  // The same word serves as the read's fallback, so a kill before the first value is complete
  // passes as the state "nothing written yet".
  std::string previous = "none";
  for (int k = 0; k < kills; ++k) {
    Testing::RunningChild child("orbix_store_writer", {root, std::to_string(next)},
                                Testing::TempDir() + "/orbix-kill-child.log");
    int begun = -1;
    int done = -1;
    // Reports alternate, begin first, so an odd count stops after a begin and an even one after a
    // done. At least one is read, hence begun is set before it is used.
    const int reportsBeforeKill = std::uniform_int_distribution<int>(1, 6)(random);
    for (int r = 0; r < reportsBeforeKill; ++r) {
      auto line = child.NextReport(std::chrono::seconds(10));
      ASSERT_TRUE(line) << "the writer stopped reporting";
      if (line->rfind("begin ", 0) == 0) begun = std::stoi(line->substr(6));
      if (line->rfind("done ", 0) == 0) done = std::stoi(line->substr(5));
    }
    // Up to 400 microseconds more spreads the kills over the write and the gaps around it.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400)(random)));
    child.Kill(SIGKILL);
    // The child may have reported more before it died. Without draining these, begun could be too
    // old and a sound newer value would count as torn.
    while (auto line = child.NextReport(std::chrono::milliseconds(0))) {
      if (line->rfind("begin ", 0) == 0) begun = std::stoi(line->substr(6));
      if (line->rfind("done ", 0) == 0) done = std::stoi(line->substr(5));
    }
    // A new store is opened on what the killed writer left, and it reads before the folder is
    // searched for temporary files.
    LocalDataStore store(nullptr, root);
    const std::string value = store.GetString("Kill.Key", "none");
    // What the last completed write left, or what the cut one was writing.
    std::vector<std::string> allowed = {previous, KillValue(begun)};
    // After begin 5, done 5, begin 6, the file may hold value 5 or 6. Without any done, the value
    // from the round before may still be there.
    if (done >= 0) allowed.push_back(KillValue(done));
    ASSERT_NE(std::find(allowed.begin(), allowed.end(), value), allowed.end())
        << "kill " << k << ": a torn or lost value of " << value.size() << " bytes";
    for (const auto& entry : fs::directory_iterator(fs::path(root) / "data"))
      ASSERT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "a temporary file stayed";
    previous = value;
    // Numbers are not reused, so a value found later belongs to one write only, and previous
    // covers a child killed during its first write.
    next = begun + 1;
  }
}

}  // namespace

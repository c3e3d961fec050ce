/*
 * Tests the preference store against real files, mostly by writing values, saving, and loading the
 * same path again. Changes live in memory until Save writes them, so a reload shows exactly what
 * reached the disk. Damaged files and entries must give a warning and leave the original text in a
 * .corrupt copy while the store stays usable. The last tests kill a child process and read its
 * file from here, which shows what survives without an orderly exit.
 */
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"
#include "engine/core/Application.h"

namespace fs = std::filesystem;
using Engine::LogLevel;
using Engine::Prefs;

namespace {

// Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream closes on return, so the text is complete on disk before the caller loads it.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Comparing bits is stricter than ==, which treats -0.0 and 0.0 as equal and NaN as unequal to
// itself.
std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// Each test works on a file of its own, and the process-wide file is put back after.
class PrefsTest : public testing::Test {
protected:
  void SetUp() override {
    // Must be read before SetFilePath below replaces it, or TearDown would have nothing to go back
    // to.
    m_Previous = Prefs::FilePath();
    m_Dir = Testing::NewTempSubdir("prefs");
    m_Path = m_Dir + "/prefs.json";
    Prefs::SetFilePath(m_Path);
  }
  void TearDown() override { Prefs::SetFilePath(m_Previous); }

  // Setting the path again, even to the same file, discards the values in memory and loads from
  // disk, much as a new start would.
  void Reload() { Prefs::SetFilePath(m_Path); }

  std::string m_Previous;
  std::string m_Dir;
  std::string m_Path;
};

TEST_F(PrefsTest, ReadsGiveTheDefaultForMissingKeysAndOtherTypes) {
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
  EXPECT_EQ(Prefs::GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(Prefs::GetString("missing", "dflt"), "dflt");
  EXPECT_FALSE(Prefs::HasKey("missing"));

  Prefs::SetInt("n", 3);
  Prefs::SetFloat("f", 2.5f);
  Prefs::SetString("s", "text");
  EXPECT_TRUE(Prefs::HasKey("n"));
  EXPECT_EQ(Prefs::GetInt("n", -1), 3);
  // Types are not converted: the stored integer 3 read as a float gives the default -1, not 3.0.
  EXPECT_EQ(Prefs::GetFloat("n", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetString("n", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("f", -1), -1);
  EXPECT_EQ(Prefs::GetString("f", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("s", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);

  // Writing another type replaces the value.
  Prefs::SetString("n", "now text");
  EXPECT_EQ(Prefs::GetInt("n", -1), -1);
  EXPECT_EQ(Prefs::GetString("n"), "now text");
}

TEST_F(PrefsTest, SavedValuesComeBackExactlyAfterReload) {
  // JSON has no number for infinity or NaN, so these need some other form in the file; -0.0 and
  // the smallest denormal show lost signs and rounding.
  const float floats[] = {0.1f,
                          -0.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (std::size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
  Prefs::SetInt("max", std::numeric_limits<int>::max());
  Prefs::SetInt("min", std::numeric_limits<int>::min());
  // The explicit length 10 keeps the zero byte and what follows it; building from the literal
  // alone would stop after "nul".
  const std::string strings[] = {"", "plain", "quotes \" and \\ and \n newline", "Ünïcødé ✓ 🎲",
                                 std::string("nul\0inside", 10), "bad utf-8 \xff\xfe end"};
  for (std::size_t i = 0; i < std::size(strings); ++i) Prefs::SetString("s" + std::to_string(i), strings[i]);
  Prefs::SetInt("key with \"quotes\" and ünï", 5);
  ASSERT_TRUE(Prefs::Save());

  Reload();
  // The default 123.0 is not among the values, so a lost key cannot pass for a stored one.
  for (std::size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(Bits(Prefs::GetFloat("f" + std::to_string(i), 123.0f)), Bits(floats[i])) << i;
  EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
  for (std::size_t i = 0; i < std::size(strings); ++i)
    EXPECT_EQ(Prefs::GetString("s" + std::to_string(i), "?"), strings[i]) << i;
  EXPECT_EQ(Prefs::GetInt("key with \"quotes\" and ünï"), 5);
}

TEST_F(PrefsTest, FileIsTaggedJsonAndNoTemporaryFileRemains) {
  Prefs::SetInt("runs", 3);
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetString("name", "Ada");
  ASSERT_TRUE(Prefs::Save());
  auto root = nlohmann::json::parse(ReadFile(m_Path));
  // Each entry holds a type tag "t" (i, f or s) beside its value, which lets a read tell 3 from
  // 3.0. Comparing parsed JSON ignores key order and spacing.
  EXPECT_EQ(root, nlohmann::json::parse(R"({"name":{"t":"s","v":"Ada"},"runs":{"t":"i","v":3},
                                            "volume":{"t":"f","v":0.5}})"));
  EXPECT_FALSE(fs::exists(m_Path + ".tmp"));
}

TEST_F(PrefsTest, UnsavedChangesAndDeletionsAreDroppedOnReload) {
  Prefs::SetInt("kept", 1);
  Prefs::SetInt("deleted", 2);
  ASSERT_TRUE(Prefs::Save());
  // From here on nothing is saved, so after the reload "kept" is 1 again instead of 10 and the
  // deleted key is back.
  Prefs::SetInt("kept", 10);
  Prefs::SetInt("new", 3);
  Prefs::DeleteKey("deleted");
  Reload();
  EXPECT_EQ(Prefs::GetInt("kept"), 1);
  EXPECT_EQ(Prefs::GetInt("deleted"), 2);
  EXPECT_FALSE(Prefs::HasKey("new"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllLastAfterSave) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::SetString("c", "x");
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("a");
  // Deleting an unknown key is allowed and must not make the next Save fail.
  Prefs::DeleteKey("never there");
  ASSERT_TRUE(Prefs::Save());
  Reload();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_TRUE(Prefs::HasKey("b"));

  // Takes effect in memory at once, but the file still holds "b" until the Save below.
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("b"));
  ASSERT_TRUE(Prefs::Save());
  Reload();
  EXPECT_FALSE(Prefs::HasKey("b"));
  EXPECT_FALSE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, MissingFileStartsEmptyWithoutComplaint) {
  // Created before the path changes, because the load itself must not warn about a missing file.
  Testing::LogCapture capture;
  Prefs::SetFilePath(m_Dir + "/sub/folder/none.json");
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
  // Save creates the folders on the way.
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::exists(m_Dir + "/sub/folder/none.json"));
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  // "[1,2,3]" and "null" are valid JSON, yet they count as damage because the root must be an
  // object.
  const std::string damaged[] = {"{\"a\":{\"t\":\"i\",\"v\":1", "[1,2,3]", "", "\xff\xfe garbage", "null"};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    WriteFile(m_Path, text);
    // Clears the copy from the previous round, so the one compared below must come from this
    // round.
    fs::remove(m_Path + ".corrupt");
    // A new capture each round keeps an earlier warning from satisfying the check.
    Testing::LogCapture capture;
    Reload();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "damaged")) << "no warning";
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(fs::exists(m_Path));
    EXPECT_EQ(ReadFile(m_Path + ".corrupt"), text);
    // The store works normally afterwards.
    Prefs::SetInt("a", 2);
    ASSERT_TRUE(Prefs::Save());
    Reload();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
  }
}

TEST_F(PrefsTest, DamagedEntriesAreSkippedAndTheOriginalIsKept) {
  // Each bad entry breaks one rule: 4294967296 is 2^32 and too big for an int, 1.5 is not whole,
  // 1e300 exceeds a float, 1e-400 becomes zero even as a double, and -2.5e-50 becomes zero only as
  // a float.
  const std::string text = R"({"good":{"t":"i","v":4},
    "big":{"t":"i","v":4294967296},
    "fraction":{"t":"i","v":1.5},
    "hugeFloat":{"t":"f","v":1e300},
    "tinyFloat":{"t":"f","v":1e-400},
    "tinyForAFloat":{"t":"f","v":-2.5e-50},
    "zero":{"t":"f","v":0.000e-7},
    "unknown":{"t":"q","v":1},
    "notObject":5,
    "badB64":{"t":"s","b64":"!!"},
    "alsoGood":{"t":"s","v":"yes"}})";
  WriteFile(m_Path, text);
  Testing::LogCapture capture;
  Reload();
  EXPECT_EQ(Prefs::GetInt("good"), 4);
  EXPECT_EQ(Prefs::GetString("alsoGood"), "yes");
  // A zero written as such reads; a number that is not zero but would read
  // as one (too small for a double or a float) is refused.
  EXPECT_EQ(Bits(Prefs::GetFloat("zero", 7.0f)), Bits(0.0f));
  for (const char* key : {"big", "fraction", "hugeFloat", "tinyFloat", "tinyForAFloat", "unknown", "notObject",
                          "badB64"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // The warning must name the skipped key in single quotes, so one general message for the file
    // is not enough.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, std::string("'") + key + "'")) << key;
  }
  // The file as a whole was readable, but the skipped entries would be lost at the next Save, so
  // the full text is kept beside it.
  EXPECT_EQ(ReadFile(m_Path + ".corrupt"), text);
}

TEST_F(PrefsTest, FailedSaveIsReportedAndKeepsTheValues) {
  // A regular file where the folder should be.
  WriteFile(m_Dir + "/blocker", "x");
  // A folder cannot be made beneath a regular file, so saving fails even for a user whom
  // permission bits do not stop.
  Prefs::SetFilePath(m_Dir + "/blocker/prefs.json");
  Prefs::SetInt("a", 9);
  // Starts after the path change, so the single error counted below comes from Save.
  Testing::LogCapture capture;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_EQ(Prefs::GetInt("a"), 9);
}

TEST_F(PrefsTest, InvalidUtf8KeyIsRefused) {
  Testing::LogCapture capture;
  // The byte 0xc3 opens a two-byte UTF-8 sequence that never ends. Invalid bytes are accepted in
  // string values, as shown above, but not in keys.
  Prefs::SetInt("bad\xc3", 1);
  EXPECT_FALSE(Prefs::HasKey("bad\xc3"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "UTF-8"));
}

// [SECTION] Durability across a kill.

VESKO_TEST_CHILD(PrefsKilledBeforeSave) {
  // The parent passes its own file path as the first argument, so both processes work on the same
  // file.
  Prefs::SetFilePath(args.at(0));
  Prefs::SetInt("saved", 1);
  Prefs::Save();
  Prefs::SetInt("unsaved", 2);
  Prefs::SetInt("saved", 100);
  // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write the later
  // changes.
  std::raise(SIGKILL);
  return 0;
}

VESKO_TEST_CHILD(PrefsKilledAfterQuitSequence) {
  Prefs::SetFilePath(args.at(0));
  // Sets a value during the sequence, which must still be part of the final save.
  Engine::Application::AddQuitListener([] { Prefs::SetString("from listener", "yes"); });
  Prefs::SetInt("set before quit", 3);
  // There is no call to Save in this child, so whatever the parent finds was written by the
  // sequence.
  Engine::Application::RunQuitSequence();
  std::raise(SIGKILL);
  return 0;
}

TEST_F(PrefsTest, KillKeepsWhatWasSavedAndLosesTheRest) {
  Testing::ChildResult r = Testing::RunChild("PrefsKilledBeforeSave", {m_Path});
  // Confirms that the child died by the signal; a normal exit could have saved values on the way
  // out.
  ASSERT_EQ(r.signal, SIGKILL) << r.output;
  Reload();
  // The value is 1, not 100: the later write existed only in the killed process's memory.
  EXPECT_EQ(Prefs::GetInt("saved"), 1);
  EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, QuitSequenceMakesValuesDurable) {
  Testing::ChildResult r = Testing::RunChild("PrefsKilledAfterQuitSequence", {m_Path});
  ASSERT_EQ(r.signal, SIGKILL) << r.output;
  Reload();
  EXPECT_EQ(Prefs::GetInt("set before quit"), 3);
  EXPECT_EQ(Prefs::GetString("from listener"), "yes");
}

}  // namespace

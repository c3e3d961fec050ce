/*
 * Tests the helpers that keep the last lobby line-up, the case-file progress and the backdrop
 * theme. Line-ups are stored as Base64 of JSON under one preference key; progress is filtered by
 * key, written as JSON, gzipped and Base64 encoded, then decoded again. The fixture puts both
 * storages on in-memory records, so a test can seed or inspect prefs and cloud directly while the
 * helpers reach the same data through the static storage classes. A child process also encodes
 * progress for the parent to decode, so the text has to carry everything the reader needs.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "game/content/Suspect.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "game/utils/UStoredData.h"
#include "support/TestSupport.h"

using namespace Vesko;
using Network::SavedAISuspectData;
using Network::SavedThemeLobbyAIData;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::ReadOnlyPersistentStorage;
using Qzt::Storage::SaveData;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using Qzt::Storage::CloudSave::SyncedSaveData;

namespace {

// Persistent and cloud-save storage held in memory for one test.
class UStoredDataTest : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each test, so prefs and cloud start empty and are
  // installed afresh here. The cloud storage is reset before Init in case an earlier test left one
  // installed, and again in TearDown so that this record does not outlast its test.
  void SetUp() override {
    QztLogger::M::Init();
    PersistentStorage::Init(std::make_shared<ReadOnlyPersistentStorage<SaveData>>(prefs));
    CloudSaveStorage::ResetForTests();
    CloudSaveStorage::Init(std::make_shared<ReadOnlyPersistentStorage<SyncedSaveData>>(cloud), nullptr);
  }
  void TearDown() override { CloudSaveStorage::ResetForTests(); }

  // Bad Base64 becomes a marker text, so a comparison fails with a readable difference instead of
  // dereferencing an empty result.
  static std::string Decoded(const std::string& base64) {
    auto bytes = Engine::Base64::Decode(base64);
    return bytes ? Engine::ToString(*bytes) : std::string("<not base64>");
  }
  // Wraps raw text in the same layers as stored progress, which lets a test hand the decoder JSON
  // that the encoder would not write.
  static std::string GzipBase64(const std::string& text) {
    return Engine::Base64::Encode(Engine::Gzip::Compress(Engine::AsBytes(text)));
  }

  std::shared_ptr<SaveData> prefs = std::make_shared<SaveData>();
  std::shared_ptr<SyncedSaveData> cloud = std::make_shared<SyncedSaveData>();
  Testing::LogCapture log;
};

// A Harrowmere lobby of one seat per suspect id (the first the host); an
// empty id leaves that seat empty.
std::shared_ptr<Data::GameData> Lobby(const std::vector<std::string>& suspects) {
  std::vector<Data::GameData::PlayerPtr> players;
  for (std::size_t i = 0; i < suspects.size(); ++i) {
    if (suspects[i].empty()) {
      players.push_back(nullptr);
      continue;
    }
    // Ids follow the seat index and gaps are not closed: suspects a, none, c give the players
    // host, null and player_2.
    const std::string id = i == 0 ? "host" : "player_" + std::to_string(i);
    auto player = std::make_shared<Data::PlayerData>(id, i == 0 ? Data::EPlayerType::Human : Data::EPlayerType::AI, id,
                                                     id, std::string("LinuxPlayer"), std::string());
    // The token is derived from the suspect id, so a test can tell that a saved token belongs to
    // its own seat.
    player->ACTION_SetSuspectId(suspects[i], suspects[i] + "_tok");
    players.push_back(std::move(player));
  }
  auto gameData = std::make_shared<Data::GameData>();
  EXPECT_TRUE(gameData->ACTION_SetPlayers(players));
  gameData->ACTION_SetThemeId(std::string("Harrowmere"));
  return gameData;
}

// [SECTION] Saved lobby line-up

TEST_F(UStoredDataTest, SavingALineUpReplacesItsThemeAndAppendsIt) {
  const auto content = UPlayersTesting::BuiltContent();
  const auto suspects = content->GetSuspectsForTheme("Harrowmere");
  ASSERT_GE(suspects.size(), 4u);
  std::vector<std::string> ids;
  for (const auto& s : suspects) ids.push_back(s->UniqueId);

  // The Harrowmere entry stands first here and last after the save, which shows that the old entry
  // is removed and the new one appended, not overwritten in place. The null in the other theme
  // shows that an empty seat survives being read and written back.
  const std::vector<SavedThemeLobbyAIData> before = {
      {"Harrowmere", {std::make_shared<SavedAISuspectData>("old", "old_token")}},
      {"Other", {nullptr, std::make_shared<SavedAISuspectData>("o", "t")}},
  };
  PersistentStorage::SetString("saved_lobby_sp_data", Engine::Base64::EncodeText(Engine::Json::Write(before)));

  // The host's seat is not saved, so four seats give three entries. The empty third seat becomes a
  // null at index 1, which keeps ids[3] at index 2 and so in its own computer seat.
  U::SaveUsedLobbySuspectData(*Lobby({ids[0], ids[1], "", ids[3]}));

  // Compared as exact text, so the order of the members and the written null are part of the
  // stored format.
  EXPECT_EQ(Decoded(PersistentStorage::GetString("saved_lobby_sp_data")),
            R"([{"ThemeId":"Other","SuspectData":[null,{"SuspectId":"o","TokenId":"t"}]},)"
            R"({"ThemeId":"Harrowmere","SuspectData":[{"SuspectId":")" + ids[1] + R"(","TokenId":")" + ids[1] + R"(_tok"},null,)"
            R"({"SuspectId":")" + ids[3] + R"(","TokenId":")" + ids[3] + R"(_tok"}]}])");
  auto saved = U::GetSavedThemeLobbyData("Harrowmere");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->SuspectData.size(), 3u);
  EXPECT_EQ(saved->SuspectData[0]->SuspectId, ids[1]);
  EXPECT_FALSE(saved->SuspectData[1]);
  EXPECT_EQ(saved->SuspectData[2]->TokenId, ids[3] + "_tok");
  EXPECT_FALSE(U::GetSavedThemeLobbyData("harrowmere"));  // exact case
  EXPECT_EQ(U::GetSavedLobbyData().size(), 2u);
}

TEST_F(UStoredDataTest, UnreadableStoredLineUpReadsAsNone) {
  const std::pair<const char*, std::string> cases[] = {
      {"nothing stored", ""},
      {"not Base64", "%%%"},
      {"not JSON", Engine::Base64::EncodeText("{oops")},
      {"not a line-up array", Engine::Base64::EncodeText(R"({"ThemeId":"x"})")},
  };
  for (const auto& [name, stored] : cases) {
    SCOPED_TRACE(name);
    log.Clear();
    PersistentStorage::SetString("saved_lobby_sp_data", stored);
    EXPECT_TRUE(U::GetSavedLobbyData().empty());
    EXPECT_FALSE(U::GetSavedThemeLobbyData("Harrowmere"));
    // Each of the two calls above decodes the stored text for itself, so one bad value logs two
    // errors. Having nothing stored is a normal state and logs none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), stored.empty() ? 0 : 2);
  }
}

TEST_F(UStoredDataTest, LobbyKeepsSavedSuspectsExceptThoseOfTheHostsColour) {
  const auto content = UPlayersTesting::BuiltContent();
  const auto suspects = content->GetSuspectsForTheme("Harrowmere");
  ASSERT_GE(suspects.size(), 4u);
  std::vector<std::string> ids;
  for (const auto& s : suspects) ids.push_back(s->UniqueId);
  // Seat 0 is the host, so computer seats 1 to 3 are saved at indices 0 to 2: ids[n] is found at
  // index n - 1 in the checks below.
  U::SaveUsedLobbySuspectData(*Lobby({ids[0], ids[1], ids[2], ids[3]}));
  auto saved = U::GetSavedThemeLobbyData("Harrowmere");
  ASSERT_TRUE(saved);

  // The next lobby's host picked the suspect computer seat 2 used to play.
  auto usable = U::GetUsableSavedAISuspects(saved.get(), 3, ids[2], "Harrowmere", *content);
  // The result has one entry for each seat asked for, and a null marks a seat without a usable
  // suspect. The position carries the seat, so a clash must leave a gap and not shift the later
  // entries.
  ASSERT_EQ(usable.size(), 3u);
  ASSERT_TRUE(usable[0]);
  EXPECT_EQ(usable[0]->SuspectId, ids[1]);
  EXPECT_EQ(usable[0]->TokenId, ids[1] + "_tok");
  EXPECT_FALSE(usable[1]);  // clashes with the host: the lobby draws one
  ASSERT_TRUE(usable[2]);
  EXPECT_EQ(usable[2]->SuspectId, ids[3]);

  // A clash is by colour: the same character from another theme clashes too.
  std::string otherThemeTwin;
  // Leaves out ids[1] itself, so the twin shares the colour of the first saved seat but not its
  // id. Comparing ids alone would miss this clash. If several suspects fit, the last one is taken;
  // any of them would do.
  for (const auto& s : content->GetAllSuspects()) {
    if (s->ColourId == suspects[1]->ColourId && s->UniqueId != ids[1]) otherThemeTwin = s->UniqueId;
  }
  ASSERT_FALSE(otherThemeTwin.empty());
  usable = U::GetUsableSavedAISuspects(saved.get(), 3, otherThemeTwin, "Harrowmere", *content);
  EXPECT_FALSE(usable[0]);
  EXPECT_TRUE(usable[1] && usable[2]);

  // Unknown suspects, missing entries and seats beyond the saved ones are drawn too.
  SavedThemeLobbyAIData odd{"Harrowmere", {std::make_shared<SavedAISuspectData>("no_such_suspect", "x"), nullptr}};
  // Four seats over two saved entries: index 0 names an unknown suspect, index 1 is null, and
  // indices 2 and 3 lie past the end of the list.
  for (const auto& entry : U::GetUsableSavedAISuspects(&odd, 4, ids[0], "Harrowmere", *content)) EXPECT_FALSE(entry);
  // Without a saved record the result still has its two entries, so the caller can index it by
  // seat.
  EXPECT_EQ(U::GetUsableSavedAISuspects(nullptr, 2, ids[0], "Harrowmere", *content).size(), 2u);
}

// [SECTION] Case-file progress

SaveData MixedProgress() {
  SaveData data;
  // Just the two keys with casefile in lower case pass the filter. The others miss it by their
  // capitals, by one letter as in progress_casefilx, or by lacking the word. No entry in Floats
  // passes, so a filtered copy has that map empty.
  data.Strings["casefile_harrowmere_page"] = "open";
  data.Strings["settings_language"] = "en";
  data.Ints["casefile_harrowmere_task_1"] = 3;
  data.Ints["vz2_num_games_played"] = 12;
  data.Ints["CaseFile_upper"] = 1;
  data.Floats["progress_casefilx"] = 0.5f;
  data.Floats["Casefile_capital"] = 0.25f;
  return data;
}

TEST_F(UStoredDataTest, ProgressTextHoldsOnlyCaseFileEntries) {
  const std::string text = U::GetCaseFileProgressAsBase64(MixedProgress());
  // The outer layers are undone by hand, so the JSON can be checked without relying on the decoder
  // tested further down. Floats is written as an empty object even though no entry passed the
  // filter.
  auto json = Engine::Gzip::Decompress(*Engine::Base64::Decode(text));
  ASSERT_TRUE(json);
  EXPECT_EQ(Engine::ToString(*json),
            R"({"Ints":{"casefile_harrowmere_task_1":3},"Floats":{},"Strings":{"casefile_harrowmere_page":"open"}})");

  SaveData back = U::GetCaseFileProgressFromBase64(text);
  EXPECT_EQ(back.Strings, (std::map<std::string, std::string>{{"casefile_harrowmere_page", "open"}}));
  EXPECT_EQ(back.Ints, (std::map<std::string, std::int32_t>{{"casefile_harrowmere_task_1", 3}}));
  EXPECT_TRUE(back.Floats.empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace

// Encodes the mixed progress and prints the text for the parent process.
VESKO_TEST_CHILD(encode_case_file_progress) {
  // The marker and the line end let the parent cut the text out of whatever else the child prints.
  std::cout << "PROGRESS:" << Vesko::U::GetCaseFileProgressAsBase64(MixedProgress()) << "\n";
  return 0;
}

namespace {

TEST_F(UStoredDataTest, ProgressTextFromAnotherProcessDecodesToTheSameEntries) {
  Testing::ChildResult child = Testing::RunChild("encode_case_file_progress");
  ASSERT_EQ(child.exitCode, 0) << child.output;
  const auto at = child.output.find("PROGRESS:");
  ASSERT_NE(at, std::string::npos) << child.output;
  const auto end = child.output.find('\n', at);
  // The marker is 9 characters long: with at = 0 and end = 20 the text starts at 9 and is 11
  // characters long.
  const std::string text = child.output.substr(at + 9, end - at - 9);

  SaveData back = U::GetCaseFileProgressFromBase64(text);
  const SaveData expected = U::FilterCaseFilesSaveData(MixedProgress());
  EXPECT_EQ(back.Strings, expected.Strings);
  EXPECT_EQ(back.Ints, expected.Ints);
  EXPECT_EQ(back.Floats, expected.Floats);
  // The expected record comes from the filter itself, so the comparisons above would also hold if
  // it let everything through. These counts rule that out.
  EXPECT_EQ(back.Ints.count("vz2_num_games_played"), 0u);
  EXPECT_EQ(back.Ints.count("CaseFile_upper"), 0u);
  EXPECT_EQ(back.Strings.count("settings_language"), 0u);
}

TEST_F(UStoredDataTest, HostileProgressTextIsRefusedOrTrimmed) {
  // The padding alone is as long as the cap, so with the JSON around it the decompressed text must
  // exceed it, while a run of one letter compresses to very little. The valid casefile_a entry
  // shows that such text is refused whole, not read up to the cap.
  const std::string bomb = GzipBase64(R"({"Ints":{"casefile_a":1},"Strings":{"casefile_pad":")" +
                                      std::string(U::kMaxCaseFileProgressBytes, 'x') + R"("}})");
  struct Case {
    const char* name;
    std::string text;
    SaveData expected;
    int errors, warnings;
  };
  SaveData typed;
  typed.Ints["casefile_i"] = 7;
  typed.Floats["casefile_f"] = 2.0f;  // an integer is a number
  typed.Strings["casefile_s"] = "ok";
  // Damage to the text as a whole gives one error and an empty record; a bad entry costs only
  // itself and one warning. The five warnings for wrong types are 1.5, the text 3 and 4294967296
  // (too large for 32 bits) in Ints, the text 1 in Floats and the number 5 in Strings. The key
  // other and the unknown map Extra are dropped without a warning.
  const Case cases[] = {
      {"not Base64", "not base64!", {}, 1, 0},
      {"not gzip", Engine::Base64::EncodeText("plain"), {}, 1, 0},
      {"decompresses past the cap", bomb, {}, 1, 0},
      {"not JSON", GzipBase64("{\"Ints\":"), {}, 1, 0},
      {"not an object", GzipBase64("[1]"), {}, 1, 0},
      {"wrong value types",
       GzipBase64(R"({"Ints":{"casefile_i":7,"casefile_x":1.5,"casefile_y":"3","casefile_big":4294967296},)"
                  R"("Floats":{"casefile_f":2,"casefile_g":"1"},)"
                  R"("Strings":{"casefile_s":"ok","casefile_t":5,"other":"no"},"Extra":{"casefile_e":1}})"),
       typed, 0, 5},
      {"a map that is no object", GzipBase64(R"({"Ints":[1],"Strings":{"casefile_s":"ok"}})"),
       [] {
         SaveData d;
         d.Strings["casefile_s"] = "ok";
         return d;
       }(),
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    SaveData got = U::GetCaseFileProgressFromBase64(c.text);
    EXPECT_EQ(got.Ints, c.expected.Ints);
    EXPECT_EQ(got.Floats, c.expected.Floats);
    EXPECT_EQ(got.Strings, c.expected.Strings);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warnings);
  }
}

TEST_F(UStoredDataTest, ClearAndMergeWorkOnTheCloudRecordAndSaveIt) {
  // The storage holds this same object, so values set here are seen by the helpers without a save.
  cloud->Strings["casefile_page"] = "a";
  cloud->Ints["casefile_task"] = 2;
  cloud->Ints["CaseFile_task"] = 9;  // other capitals: not case-file progress
  cloud->Ints["vz2_num_games_played"] = 4;
  cloud->Floats["casefile_f"] = 1.0f;

  U::ClearCaseFileProgression();
  EXPECT_TRUE(cloud->Strings.empty());
  EXPECT_EQ(cloud->Ints, (std::map<std::string, std::int32_t>{{"CaseFile_task", 9}, {"vz2_num_games_played", 4}}));
  EXPECT_TRUE(cloud->Floats.empty());
  EXPECT_NE(cloud->Timestamp.Ticks(), 0);  // saved

  // Back to zero, so that the check after the merge proves a second save and does not pass on the
  // stamp of the first.
  cloud->Timestamp = {};
  SaveData merge;
  merge.Ints["vz2_num_games_played"] = 5;
  merge.Ints["casefile_new"] = 1;
  merge.Strings["casefile_page"] = "b";
  U::MergeSaveData(merge);
  // A key that exists takes the merged value (4 becomes 5), a new one is added and the rest stay.
  // The merge is not limited to case-file keys.
  EXPECT_EQ(cloud->Ints, (std::map<std::string, std::int32_t>{
                             {"CaseFile_task", 9}, {"casefile_new", 1}, {"vz2_num_games_played", 5}}));
  EXPECT_EQ(cloud->Strings.at("casefile_page"), "b");
  EXPECT_NE(cloud->Timestamp.Ticks(), 0);

  CloudSaveStorage::ResetForTests();
  U::ClearCaseFileProgression();  // before the storage is set up: logged, nothing else
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ClearCaseFileProgression"));
}

// [SECTION] Front end

TEST_F(UStoredDataTest, BackdropThemeIsTheLastPlayedOneWhileItIsPlayable) {
  const std::vector<std::string> owned = {"Harrowmere", "Saltmarsh"};
  // With no last played theme stored, the first owned theme is used; the same fallback applies
  // below when the stored theme is not among the owned ones.
  EXPECT_EQ(U::GetThemeIdForFrontendBackground(owned), "Harrowmere");
  PersistentStorage::SetString("last_played_theme", "Saltmarsh");
  EXPECT_EQ(U::GetThemeIdForFrontendBackground(owned), "Saltmarsh");
  PersistentStorage::SetString("last_played_theme", "RemovedTheme");
  EXPECT_EQ(U::GetThemeIdForFrontendBackground(owned), "Harrowmere");
}

}  // namespace

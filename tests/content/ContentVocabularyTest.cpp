// The names the code uses for content: the generated enums and constants
// hold the game's member lists, match the built content one to one, and the
// generator refuses entries that would make broken or clashing names.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/tools/ContentVocabulary.h"
#include "content/tools/SourceTree.h"
#include "support/TestSupport.h"
#include "vocabulary/AudioFiles.h"
#include "vocabulary/EAchievement.h"
#include "vocabulary/EAchievementStat.h"
#include "vocabulary/LocKeys.h"

namespace {

namespace fs = std::filesystem;
using namespace Vesko::ContentBuild;
using Vesko::Audio::AudioFiles;
using Vesko::DataStore::EAchievement;
using Vesko::DataStore::EAchievementStat;

// The game's achievements in their numbering. The classic theme and the
// second theme have their five case-file achievements first, then one
// five-games achievement each; the third and fourth theme follow with all six.
const std::vector<std::string> kAchievements = {
    "ACH_GAME_PLAYED",
    "ACH_VIRIS_UNCOVERED",
    "ACH_OMP_GAMES_PLAYED",
    "ACH_OWF_GAMES_PLAYED",
    "ACH_GAMES_PLAYED_VIRICARDS",
    "ACH_GAMES_PLAYED_QUILLON",
    "ACH_KEY_QUESTIONS_ASKED",
    "ACH_GAME_PLAYED_MANUAL_VIRISHEET",
    "ACH_GAME_PLAYED_ALTERNATIVE_COSMETIC",
    "ACH_GAME_PLAYED_ALTERNATIVE_TOKEN",
    "ACH_GAME_WON_HARD",
    "ACH_GAMES_WON",
    "ACH_ALL_VIRIS_Harrowmere",
    "ACH_ALL_STORY_VIRIS_Harrowmere",
    "ACH_ALL_WEAPON_VIRIS_Harrowmere",
    "ACH_ALL_ROOM_VIRIS_Harrowmere",
    "ACH_ALL_SUSPECTS_VIRIS_Harrowmere",
    "ACH_ALL_VIRIS_Saltmarsh",
    "ACH_ALL_STORY_VIRIS_Saltmarsh",
    "ACH_ALL_WEAPON_VIRIS_Saltmarsh",
    "ACH_ALL_ROOM_VIRIS_Saltmarsh",
    "ACH_ALL_SUSPECTS_VIRIS_Saltmarsh",
    "ACH_5GAMES_Harrowmere",
    "ACH_5GAMES_Saltmarsh",
    "ACH_ALL_VIRIS_Thornleigh",
    "ACH_ALL_STORY_VIRIS_Thornleigh",
    "ACH_ALL_WEAPON_VIRIS_Thornleigh",
    "ACH_ALL_ROOM_VIRIS_Thornleigh",
    "ACH_ALL_SUSPECTS_VIRIS_Thornleigh",
    "ACH_5GAMES_Thornleigh",
    "ACH_ALL_VIRIS_Cinderfell",
    "ACH_ALL_STORY_VIRIS_Cinderfell",
    "ACH_ALL_WEAPON_VIRIS_Cinderfell",
    "ACH_ALL_ROOM_VIRIS_Cinderfell",
    "ACH_ALL_SUSPECTS_VIRIS_Cinderfell",
    "ACH_5GAMES_Cinderfell",
};

// A name's position here is its expected enum value, so an entry inserted in the middle shifts
// every later one and fails the numbering test. STAT_GAMES_WON is 0, STAT_GAMES_PLAYED_Cinderfell
// is 8, and Count must then be 9.
const std::vector<std::string> kAchievementStats = {
    "STAT_GAMES_WON",
    "STAT_OMP_GAMES_PLAYED",
    "STAT_GAMES_PLAYED_VIRICARDS",
    "STAT_GAMES_PLAYED_QUILLON",
    "STAT_KEYQUESTIONS_ASKED",
    "STAT_GAMES_PLAYED_Harrowmere",
    "STAT_GAMES_PLAYED_Saltmarsh",
    "STAT_GAMES_PLAYED_Thornleigh",
    "STAT_GAMES_PLAYED_Cinderfell",
};

// The sounds the code plays by name: the front-end music, the music of each
// board theme the content has, and the effects every theme shares. The
// themes' own effects are named by their records, not by code.
const std::vector<std::string> kSounds = {
    "Music_FrontEnd_Intro", "Music_FrontEnd_Loop", "Music_Harrowmere_Intro", "Music_Harrowmere_Loop",
    "Music_Saltmarsh_Intro", "Music_Saltmarsh_Loop",
    "SFX_Accuse", "SFX_ArrestCutscene", "SFX_ButtonBack", "SFX_ButtonPress", "SFX_CardFlip", "SFX_CardInteraction",
    "SFX_CardsDeal", "SFX_CardsEnvelope", "SFX_CardsReveal", "SFX_CardsShuffle", "SFX_CardsTravel", "SFX_CardsTurn",
    "SFX_CardWoosh", "SFX_ViriSheetNote", "SFX_ViriSheetStates", "SFX_Countdown", "SFX_DiceShuffle", "SFX_DiceWoosh",
    "SFX_EnvelopeReveal", "SFX_GameEndPhoto", "SFX_GameLose", "SFX_GameSetupStrikethrough", "SFX_GameWin",
    "SFX_Hover", "SFX_KeyQuestion", "SFX_KeySpent", "SFX_KeyWoosh", "SFX_MagnifyingGlass", "SFX_MakeAccusation",
    "SFX_PlayerTurn", "SFX_Popup", "SFX_PressPlay", "SFX_RollDice3", "SFX_RoomIntro", "SFX_Score", "SFX_StartGame",
    "SFX_SuggestionConfirm", "SFX_SuggestionNegative", "SFX_SuggestionPositive", "SFX_TaskCompleted",
    "SFX_TaskReplacement", "SFX_TaskUpdate", "SFX_Tick", "SFX_TokenStart", "SFX_TokenMovement",
    "SFX_TokenMovementStart", "SFX_TokenMovementStop", "SFX_TokenStop", "SFX_UncoverViri", "SFX_VanityItemUnlocked",
};

// The text sheets the code names keys of; the content has them all.
const std::vector<std::string> kSheets = {"Achievements", "Buttons", "CompanionApp", "FTUE", "GeneralFrontend",
                                          "GeneralInGame", "LEGAL", "Popups", "Statuses", "Harrowmere", "Saltmarsh"};

// Builds the table an enum must have from a plain name list, in the value-and-name shape of
// EnumTableOf's entries, so that one EXPECT_EQ checks values, spelling and order together. An
// empty list would give just {0, "Count"}.
std::vector<std::pair<std::int64_t, std::string>> Numbered(const std::vector<std::string>& names) {
  std::vector<std::pair<std::int64_t, std::string>> out;
  for (std::size_t i = 0; i < names.size(); ++i) out.emplace_back(static_cast<std::int64_t>(i), names[i]);
  // Count comes last and equals the number of real members, which holds only while the values run
  // from 0 without gaps.
  out.emplace_back(static_cast<std::int64_t>(names.size()), "Count");
  return out;
}

// A missing file is recorded as a test failure but does not stop the caller, so callers must cope
// with the value that comes back.
nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  // With exceptions turned off, unreadable or malformed input gives a discarded value instead of a
  // throw. Such a value is not an object and contains no keys, which is what the callers test for.
  return nlohmann::json::parse(in, nullptr, false);
}

// The named field of every record of a built collection, in order.
std::vector<std::string> BuiltField(const std::string& kind, const std::string& field) {
  // The kind is both the file's base name and the collection's name, so it has to be spelled
  // exactly as the build writes it.
  const nlohmann::json collection =
      ReadJson(std::string(VESKO_CONTENT_BUILD_DIR) + "/pc/datastore/DataStore/" + kind + ".json");
  std::vector<std::string> out;
  // A failed read also ends here. The empty list then differs from the enum or constant list it is
  // compared with, so the test fails by comparison and not by an exception.
  if (!collection.contains("Collection")) return out;
  // A record without the field adds an empty string instead of being skipped, so later records
  // keep their positions and the gap shows up in the comparison.
  for (const auto& record : collection["Collection"]) out.push_back(record.value(field, std::string()));
  return out;
}

// Lists an enum's members in table order. Count is dropped because it stands for no record and
// would never match a built collection.
template <class E>
std::vector<std::string> MemberNames() {
  std::vector<std::string> out;
  for (const auto& [value, name] : Engine::Json::EnumTableOf<E>()->entries)
    if (name != "Count") out.push_back(name);
  return out;
}

// Copies the generated array in its own order, which the comparison with the built Audio
// collection relies on.
std::vector<std::string> AudioConstants() { return {std::begin(AudioFiles::All), std::end(AudioFiles::All)}; }

// A source tree of a few record files and English texts, as read from disk.
struct Sources {
  // Both helpers below fill this one tree and report to the one diag, so a test can tell parse
  // errors from Collect's by checking diag between the two steps.
  SourceTree tree;
  Diagnostics diag;

  // Each call appends another record file. The file name is passed on to the parser, and it is the
  // name that error locations show later.
  Sources& Records(const std::string& file, const std::string& text) {
    tree.records.push_back(RecordSource::Parse(text, file, diag));
    return *this;
  }
  // The first call creates the single English language and later calls parse into the same one, so
  // front() is always valid here.
  Sources& Texts(const std::string& file, const std::string& text) {
    if (tree.languages.empty()) tree.languages.push_back({"English (UK)", "en-GB", {}});
    tree.languages.front().texts.Parse(text, file, diag);
    return *this;
  }
};

// The default gives each record its own id as ID, so [ACH_ONE] becomes the member ACH_ONE. The
// text ends in a newline so that a test can append further records to it.
const char* kAchievementFile = "@collection Achievement\n@default ID = {id}\n\n[ACH_ONE]\n\n[ACH_TWO]\n";

}  // namespace

TEST(ContentVocabulary, TheAchievementEnumsHoldTheGamesMembersInTheirNumbering) {
  EXPECT_EQ(Engine::Json::EnumTableOf<EAchievement>()->entries, Numbered(kAchievements));
  EXPECT_EQ(Engine::Json::EnumTableOf<EAchievementStat>()->entries, Numbered(kAchievementStats));
  // The platform identifier a step hands on is the member's name.
  EXPECT_EQ(Engine::Json::EnumToString(EAchievement::ACH_GAME_WON_HARD), "ACH_GAME_WON_HARD");
  // The lookup also works from text back to the member, and the mixed case of the theme's name has
  // to be kept.
  EXPECT_EQ(Engine::Json::EnumParse<EAchievement>("ACH_ALL_ROOM_VIRIS_Saltmarsh"),
            EAchievement::ACH_ALL_ROOM_VIRIS_Saltmarsh);
}

// The pairs pin the naming rule: words split at capitals and digits, then go to upper case, so
// SFX_RollDice3 becomes SFX_ROLL_DICE_3. For a text key the sheet becomes the class and the rest
// the constant, so Buttons/Button/Play is BUTTON_PLAY in Buttons. The values keep the content's
// spelling.
TEST(ContentVocabulary, TheConstantsAreNamedByTheImportsRuleAndHoldTheContentsNames) {
  EXPECT_STREQ(AudioFiles::MUSIC_FRONT_END_INTRO, "Music_FrontEnd_Intro");
  EXPECT_STREQ(AudioFiles::SFX_ROLL_DICE_3, "SFX_RollDice3");
  EXPECT_STREQ(Vesko::LocKeys::Buttons::BUTTON_PLAY, "Buttons/Button/Play");
  EXPECT_STREQ(Vesko::LocKeys::Achievements::TEXT_ACH_GAME_PLAYED, "Achievements/Text/ACH_GAME_PLAYED");
  EXPECT_STREQ(Vesko::LocKeys::Achievements::TEXT_ACH_5_GAMES_HARROWMERE, "Achievements/Text/ACH_5GAMES_Harrowmere");

  // The check runs one way only: each listed sound and sheet must exist, while additional ones in
  // the content are accepted.
  const std::vector<std::string> audio = AudioConstants();
  const std::set<std::string> audioSet(audio.begin(), audio.end());
  for (const std::string& sound : kSounds) EXPECT_TRUE(audioSet.count(sound)) << sound << " has no constant";
  std::set<std::string> sheets;
  for (const auto& sheet : Vesko::LocKeys::Sheets) sheets.insert(sheet.name);
  for (const std::string& sheet : kSheets) EXPECT_TRUE(sheets.count(sheet)) << "no LocKeys class " << sheet;
}

// The first three comparisons are between ordered lists, so a record moved in the built content
// fails them just as a missing or surplus one does.
TEST(ContentVocabulary, EveryNameTheBuiltContentHoldsHasItsConstantAndNoOther) {
  EXPECT_EQ(MemberNames<EAchievement>(), BuiltField("Achievement", "ID"));
  EXPECT_EQ(MemberNames<EAchievementStat>(), BuiltField("AchievementStat", "Id"));
  EXPECT_EQ(AudioConstants(), BuiltField("Audio", "Name"));

  const nlohmann::json texts = ReadJson(std::string(VESKO_CONTENT_BUILD_DIR) + "/Localization/en-GB.json");
  ASSERT_TRUE(texts.is_object());
  // A set folds the forms of a counted text into one key: Term[one] and Term[other] both become
  // Term. A key without a bracket is kept whole, since find then returns npos.
  std::set<std::string> built;
  // A counted text is stored as its forms, "Term[one]", "Term[other]"...
  for (const auto& [key, text] : texts.items()) built.insert(key.substr(0, key.find('[')));
  // A multiset keeps repeats, which the size check at the end needs.
  std::multiset<std::string> constants;
  for (const auto& sheet : Vesko::LocKeys::Sheets)
    for (int i = 0; i < sheet.count; ++i) {
      const std::string key = sheet.keys[i];
      // The part before the first slash must be the sheet that lists the key, so a constant cannot
      // sit in another sheet's class.
      EXPECT_EQ(key.substr(0, key.find('/')), sheet.name) << key;
      constants.insert(key);
    }
  // Comparing as sets shows missing and surplus keys but hides repeats. If one key had two
  // constants, the sets would still be equal while the multiset held one entry more than built.
  EXPECT_EQ(std::set<std::string>(constants.begin(), constants.end()), built);
  EXPECT_EQ(constants.size(), built.size()) << "a key has two constants";
}

// Each case holds content that parses without errors but must give exactly one error in Collect,
// at the given line and with the given fragment in its message.
TEST(ContentVocabulary, EntriesThatMakeNoUsableNameAreFaultsAtTheirLine) {
  struct Case {
    const char* what;
    const char* file;
    const char* text;  // a record file, or a text file when the name ends in .txt
    int line;
    const char* fragment;
  };
  const Case cases[] = {
      {"a member keeps what is left when blanks are taken out", "Achievement.rec", "@collection Achievement\n\n[A]\nID = ACH ONE-OFF\n", 4,
       "'ACH ONE-OFF' makes no C++ name for EAchievement ('ACHONE-OFF')"},
      {"an id from a default belongs to the record", "Achievement.rec",
       "@collection Achievement\n@default ID = {id}\n\n[ACH_ONE]\n\n[9LIVES]\n", 6, "'9LIVES' makes no C++ name"},
      {"the enum's own last member", "AchievementStat.rec", "@collection AchievementStat\n\n[C]\nId = Count\n", 4,
       "cannot be named Count in EAchievementStat"},
      {"a record the code cannot name", "AchievementStat.rec", "@collection AchievementStat\n\n[STAT_X]\nDisplayName = X\n",
       3, "AchievementStat STAT_X has no Id"},
      {"two sounds with one constant", "Audio.rec",
       "@collection Audio\n\n[A]\nName = SFX_RollDice3\n\n[B]\nName = SFX_Roll_Dice_3\n", 7,
       "'SFX_Roll_Dice_3' and 'SFX_RollDice3' (Audio.rec:4) both make the name SFX_ROLL_DICE_3 in AudioFiles"},
      {"two keys with one constant", "Buttons.txt", "Buttons/Button/Play = Play\nButtons/Button_Play = Play\n", 2,
       "both make the name BUTTON_PLAY in Vesko::LocKeys::Buttons"},
      {"a sheet that makes no class", "Main.txt", "Main-Menu/Title = Title\nMain-Menu/Quit = Quit\n", 2,
       "'Main-Menu/Quit' makes no C++ name for Vesko::LocKeys ('Main-Menu')"},
      {"a sheet named like the list of sheets", "Sheets.txt", "Sheets/Count = Sheets\n", 1,
       "cannot be named Sheets in Vesko::LocKeys"},
      {"two underscores C++ keeps for itself", "Popups.txt", "Popups/Text__Double = Twice\n", 1,
       "makes no C++ name for Vesko::LocKeys::Popups"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh for each case, so errors from an earlier case cannot add to this one's count.
    Sources s;
    // The file name's ending decides which parser the text goes to.
    if (std::string(c.file).ends_with(".txt")) s.Texts(c.file, c.text);
    else s.Records(c.file, c.text);
    // Any error here would come from parsing, and the count below could no longer be put down to
    // Collect.
    ASSERT_FALSE(s.diag.HasErrors());
    ContentVocabulary::Collect(s.tree, s.diag);
    // This must be an ASSERT, because the next lines index the first message. A failure ends the
    // whole test, so the remaining cases do not run.
    ASSERT_EQ(s.diag.ErrorCount(), 1);
    EXPECT_EQ(s.diag.Messages()[0].location.ToString(), std::string(c.file) + ":" + std::to_string(c.line));
    EXPECT_NE(s.diag.Messages()[0].text.find(c.fragment), std::string::npos) << s.diag.Messages()[0].text;
  }
}

// Runs the generator's entry point on one temporary tree several times. The steps build on each
// other: later checks need the headers, times and records left by earlier runs, so their order
// matters.
TEST(ContentVocabulary, TheGeneratorWritesOnlySoundContentAndRewritesOnlyWhatChanged) {
  const fs::path root = Testing::NewTempSubdir("vocabulary");
  const fs::path source = root / "src", out = root / "generated", stamp = root / "stamp";
  auto write = [](const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next run reads it.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
  };
  write(source / "Common/Achievement.rec", kAchievementFile);
  write(source / "Common/Audio.rec", "@collection Audio\n\n[Music_Menu]\nName = Music_Menu\n");
  write(source / "Text/languages.txt", "en-GB = English (UK)\n");
  write(source / "Text/en-GB/Buttons.txt", "@prefix Buttons/Button/\nPlay = Play\n");
  // Calls Main as a command line would and returns its exit code, with the error stream handed
  // back through the parameter so that a failed assertion can print it.
  auto run = [&](std::string& errors) {
    std::vector<std::string> args{"content_vocabulary", "--src", source.string(), "--out", out.string(), "--stamp",
                                  stamp.string()};
    std::vector<char*> argv;
    // Main takes mutable char pointers, so they point into the strings of args. That vector must
    // not change after this and must outlive the call.
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream o, e;
    const int code = ContentVocabulary::Main(static_cast<int>(argv.size()), argv.data(), o, e);
    errors = e.str();
    return code;
  };

  std::string errors;
  ASSERT_EQ(run(errors), 0) << errors;
  // The tree has no AchievementStat records, yet the header for that enum is expected as well.
  for (const char* header : {"EAchievement.h", "EAchievementStat.h", "AudioFiles.h", "LocKeys.h"})
    EXPECT_TRUE(fs::exists(out / header)) << header;
  std::string text;
  ASSERT_TRUE(SourceTree::ReadFile((out / "EAchievement.h").string(), text));
  EXPECT_NE(text.find("  ACH_ONE = 0,\n  ACH_TWO = 1,\n  Count = 2,\n"), std::string::npos) << text;
  ASSERT_TRUE(SourceTree::ReadFile((out / "LocKeys.h").string(), text));
  EXPECT_NE(text.find("static constexpr const char* BUTTON_PLAY = \"Buttons/Button/Play\";"), std::string::npos);

  // A content change that keeps every name touches no header; one that
  // changes a name rewrites that header alone.
  std::map<fs::path, fs::file_time_type> written;
  // Setting the times back an hour makes a rewrite visible even where file times are coarse. Each
  // time is read back, since the file system may round what was set.
  for (const auto& entry : fs::directory_iterator(out)) {
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    written[entry.path()] = fs::last_write_time(entry.path());
  }
  // Only a field that plays no part in the names is added, so all headers must keep their old
  // times.
  write(source / "Common/Audio.rec", "@collection Audio\n\n[Music_Menu]\nName = Music_Menu\nVolumeScale = 0.5\n");
  ASSERT_EQ(run(errors), 0) << errors;
  for (const auto& [path, time] : written) EXPECT_EQ(fs::last_write_time(path), time) << path;
  // The appended record takes its ID from the default and becomes the third member, with value 2.
  write(source / "Common/Achievement.rec", std::string(kAchievementFile) + "\n[ACH_THREE]\n");
  ASSERT_EQ(run(errors), 0) << errors;
  EXPECT_NE(fs::last_write_time(out / "EAchievement.h"), written[out / "EAchievement.h"]);
  EXPECT_EQ(fs::last_write_time(out / "AudioFiles.h"), written[out / "AudioFiles.h"]);

  // Faulty content fails the step and leaves the last good headers in place.
  fs::remove(stamp);
  write(source / "Common/Achievement.rec", "@collection Achievement\n\n[A]\nID = Count\n");
  EXPECT_EQ(run(errors), 1);
  // The location is expected under content/src, not under the temporary folder passed as --src.
  EXPECT_NE(errors.find("content/src/Common/Achievement.rec:4: error: "), std::string::npos) << errors;
  ASSERT_TRUE(SourceTree::ReadFile((out / "EAchievement.h").string(), text));
  // ACH_THREE comes from the previous successful run, so finding it shows that the header was not
  // overwritten.
  EXPECT_NE(text.find("ACH_THREE = 2"), std::string::npos);
  EXPECT_FALSE(fs::exists(stamp));

  // The --src flag is given without its value. Wrong usage returns 2, which a caller can tell
  // apart from the 1 for faulty content.
  std::string program = "content_vocabulary", flag = "--src";
  char* incomplete[] = {program.data(), flag.data()};
  std::ostringstream o, e;
  EXPECT_EQ(ContentVocabulary::Main(2, incomplete, o, e), 2);
  EXPECT_NE(e.str().find("usage: content_vocabulary"), std::string::npos);
}

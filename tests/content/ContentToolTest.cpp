// The content build as the normal build runs it: the tool over a copy of the
// real sources with one fault put in, which must fail the build with a
// message naming the file and the line of the fault.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/assets/WavFile.h"
#include "support/TestSupport.h"

// Runs the content tool as a child process and judges it by its exit code, its printed lines and
// the files it leaves. A fault test makes a fresh ContentCopy, changes one thing in it, builds
// into a new temporary folder and then looks for an error line with the expected place and
// fragment. The expected line number is mostly looked up with LineOf in the changed copy, so the
// change must come before the lookup. ReportsAt matches faults in the source folder, and
// ExpectEachFaultReported runs tables of menu and layout faults. Other tests run the tool on the
// real sources and compare the bundles byte for byte.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What one run of the tool left behind. The tests tell three codes apart: 0 for a finished build,
// 1 for content that was refused and 2 for a wrong command line.
struct ToolResult {
  // Stays -1 when the process could not be started, and is also set to -1 when a signal ended it,
  // so a crash differs from the tool's own codes 1 and 2.
  int exitCode = -1;
  std::string output;
};

// Runs the content tool to completion, stdout and stderr together.
ToolResult RunTool(const std::vector<std::string>& args) {
  // The log gets a temporary folder of its own, outside the output folder, so that it is never
  // part of the content a test compares.
  const std::string log = Testing::NewTempSubdir("tool-log") + "/out.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child performs these actions in the order they were added. Descriptor 1 must be the log
  // before it is duplicated onto 2; the other way round, stderr would still go to the test's own
  // stdout. As both then share one file offset, their lines follow each other instead of
  // overwriting.
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // The program's own path comes first, as argv[0]; the caller's arguments follow.
  std::vector<std::string> all{VESKO_CONTENT_TOOL};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of all, so all must neither change nor go out of scope
  // before the spawn call has returned.
  for (std::string& a : all) argv.push_back(a.data());
  // posix_spawn finds the end of the arguments by this null pointer, as it is given no count.
  argv.push_back(nullptr);
  pid_t pid = 0;
  ToolResult result;
  // posix_spawn returns an error number instead of setting errno, so 0 means that a child exists
  // and has to be waited for.
  if (posix_spawn(&pid, VESKO_CONTENT_TOOL, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // The wait comes before the log is read; otherwise the output could still be incomplete, and
    // the child would remain as a zombie.
    waitpid(pid, &status, 0);
    // The status packs the exit code together with the way the process ended, so WEXITSTATUS has a
    // meaning only when WIFEXITED holds.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  result.output = s.str();
  return result;
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no failure, so
// a comparison of two files proves something only when one of them is known to have content.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Creates the missing parent folders and replaces a file that is already there. Binary mode keeps
// line ends and invalid UTF-8 as the test wrote them.
void WriteText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The line (1-based) where the text first starts in the file (the text may span lines).
int LineOf(const fs::path& file, const std::string& text) {
  const std::string all = ReadText(file);
  const auto at = all.find(text);
  // 0 means that the text was not found, since real lines start at 1.
  if (at == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// A copy of the authored content to break.
class ContentCopy {
public:
  // The target folders exist already, so the recursive copy puts the contents of the source
  // folders straight into them. The tests then change only these copies, never the authored files.
  ContentCopy()
      : m_Root(Testing::NewTempSubdir("content-src")),
        m_Menus(Testing::NewTempSubdir("content-menus")),
        m_Layouts(Testing::NewTempSubdir("content-layouts")) {
    fs::copy(VESKO_CONTENT_SOURCE_DIR, m_Root, fs::copy_options::recursive);
    fs::copy(VESKO_CONTENT_MENUS_DIR, m_Menus, fs::copy_options::recursive);
    fs::copy(VESKO_CONTENT_LAYOUTS_DIR, m_Layouts, fs::copy_options::recursive);
  }
  // A file of the copy of the layouts folder.
  fs::path LayoutsPath(const std::string& relative) const { return fs::path(m_Layouts) / relative; }
  // A file of the copy of the menus folder.
  fs::path MenusPath(const std::string& relative) const { return fs::path(m_Menus) / relative; }
  // Takes the same relative path that ReportsAt expects after content/src/, so one string serves
  // for both the change and the check.
  fs::path Path(const std::string& relative) const { return fs::path(m_Root) / relative; }
  // Replaces the first occurrence of a text; the test fails when there is none.
  void Replace(const std::string& relative, const std::string& from, const std::string& to) {
    std::string text = ReadText(Path(relative));
    const auto at = text.find(from);
    // An ASSERT leaves only the function it stands in, which must return void. The calling test is
    // marked as failed but runs on with the unchanged file.
    ASSERT_NE(at, std::string::npos) << from << " not in " << relative;
    text.replace(at, from.size(), to);
    WriteText(Path(relative), text);
  }
  // Adds a new file or replaces a whole one, where Replace changes one place in a file that must
  // exist.
  void Write(const std::string& relative, const std::string& text) { WriteText(Path(relative), text); }
  // Builds from the three copies but with the real inventory, so that a sound or menu missing from
  // a copy is noticed against the list of what the code needs. It can be called again on the same
  // copy, with the same or another output folder.
  ToolResult Build(const std::string& out) const {
    return RunTool({"--src", m_Root, "--out", out, "--inventory", VESKO_CONTENT_INVENTORY, "--menus", m_Menus,
                    "--layouts", m_Layouts});
  }

private:
  // The folders are kept as strings because they are passed on as command-line arguments; the path
  // methods turn them into paths when needed.
  std::string m_Root;
  std::string m_Menus;
  std::string m_Layouts;
};

// "content/src/<file>:<line>: error: ..." with the fragment in the message.
::testing::AssertionResult ReportsAt(const ToolResult& r, const std::string& file, int line,
                                     const std::string& fragment) {
  if (r.exitCode == 0) return ::testing::AssertionFailure() << "the build succeeded:\n" << r.output;
  const std::string where = "content/src/" + file + ":" + std::to_string(line) + ": error: ";
  std::istringstream in(r.output);
  std::string text;
  // Place and fragment must be on the same output line, so a right message at a wrong line does
  // not count, nor do two different errors that each match one half.
  while (std::getline(in, text))
    if (text.find(where) == 0 && text.find(fragment) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no line starting with '" << where << "' and holding '" << fragment
                                       << "' in:\n" << r.output;
}

// The path is relative to the source folder, so it fits Replace, Path and ReportsAt alike.
const char* kBoard = "Harrowmere/board.map";

// A small board of two rooms for the faults that need one of their own.
std::string SmallBoard(const std::string& legend, const std::string& rows, const std::string& extra = "") {
  return "[board]\nid = Harrowmere\n\n[areas]\n" + legend + "\n[map]\n" + rows + "\n" + extra;
}

// One fault made in a fresh copy: the build fails with a line that starts
// at where and holds fragment.
struct FolderFault {
  const char* what;
  // Gets the fresh copy by reference and makes its change there before the build starts.
  std::function<void(ContentCopy&)> breakIt;
  // The place is only the beginning of a line and may stop before the line number, as in
  // "content/INVENTORY.md:", or name just a folder when the fault is a file that is not there.
  std::string where, fragment;
};
void ExpectEachFaultReported(const std::vector<FolderFault>& faults) {
  for (const FolderFault& c : faults) {
    SCOPED_TRACE(c.what);
    // A new copy for each fault keeps an earlier change from causing the error that a later one is
    // meant to cause.
    ContentCopy copy;
    c.breakIt(copy);
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/content-build");
    EXPECT_NE(r.exitCode, 0);
    bool found = false;
    std::istringstream in(r.output);
    // rfind with start position 0 can match only at the beginning of the line, so this is a prefix
    // test. The fragment may stand anywhere in that same line.
    for (std::string line; std::getline(in, line);)
      found = found || (line.rfind(c.where, 0) == 0 && line.find(c.fragment) != std::string::npos);
    EXPECT_TRUE(found) << r.output;
  }
}

// Replaces the first occurrence of a text in a file; the test fails when
// there is none.
void ReplaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
  // Does the work of ContentCopy::Replace for a full path, so that it also reaches the copies of
  // the menus and layouts folders.
  std::string text = ReadText(file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " not in " << file;
  text.replace(at, from.size(), to);
  WriteText(file, text);
}

}  // namespace

TEST(ContentTool, TheAuthoredContentBuildsTheSameBundlesEveryTime) {
  const std::string out = Testing::NewTempSubdir("content-out") + "/content-build";
  // The inventory is given to this first run only. The second run leaves it out and must still
  // give the same manifest, so the inventory checks the content and does not shape it.
  const ToolResult r = RunTool({"--src", VESKO_CONTENT_SOURCE_DIR, "--out", out, "--inventory",
                                VESKO_CONTENT_INVENTORY, "--menus", VESKO_CONTENT_MENUS_DIR, "--layouts",
                                VESKO_CONTENT_LAYOUTS_DIR, "--palettes", VESKO_CONTENT_ART_SOURCE_DIR});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("loaded into the content database: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("datastore: "), std::string::npos);
  EXPECT_TRUE(fs::exists(out + "/pc/pc/AssetBundleManifest.json"));
  EXPECT_TRUE(fs::exists(out + "/pc/datastore/DataStore/Theme.json"));
  EXPECT_TRUE(fs::exists(out + "/Localization/en-GB.json"));
  EXPECT_TRUE(fs::exists(out + "/pc/menus/Prefabs/UI/MenuRegistry.json"));
  EXPECT_TRUE(fs::exists(out + "/pc/menus/Prefabs/UI/Menus/GenericPopup.template.json"));
  // The authored in-game layouts must arrive in the bundle unchanged, byte for byte.
  for (const char* preset : {"Standard", "WideHD", "UltraWide"})
    EXPECT_EQ(ReadText(out + "/pc/layout/Layout/Ingame/IngameLayout" + preset + ".template.json"),
              ReadText(std::string(VESKO_CONTENT_LAYOUTS_DIR) + "/Ingame/IngameLayout" + preset + ".template.json"))
        << preset;
  // No folder with the .new ending may remain beside the output once the build has succeeded.
  EXPECT_FALSE(fs::exists(out + ".new"));
  // Pictures are drawn on several threads; the bundles must not depend on it.
  const std::string again = Testing::NewTempSubdir("content-out") + "/content-build";
  // Builds into a second folder, so that the two results exist side by side for the comparison.
  ASSERT_EQ(RunTool({"--src", VESKO_CONTENT_SOURCE_DIR, "--out", again, "--menus", VESKO_CONTENT_MENUS_DIR,
                     "--layouts", VESKO_CONTENT_LAYOUTS_DIR, "--palettes", VESKO_CONTENT_ART_SOURCE_DIR})
                .exitCode,
            0);
  EXPECT_EQ(ReadText(out + "/pc/pc/AssetBundleManifest.json"), ReadText(again + "/pc/pc/AssetBundleManifest.json"));
  // The generated board scenes, their board data and meshes, the tokens, figures and weapons.
  for (const char* file : {"/pc/harrowmere_3d/Scenes/Harrowmere.template.json",
                           "/pc/harrowmere_3d/GameAssets/3D/Boards/Harrowmere/Board.gltf",
                           "/pc/ingame/GameAssets/3D/BoardData/Saltmarsh.template.json",
                           "/pc/harrowmere_ui/GameAssets/3D/Tokens/Harrowmere/Tokens.gltf",
                           "/pc/harrowmere_ui/GameAssets/3D/Figures/Harrowmere/Figures.gltf",
                           "/pc/harrowmere_ui/GameAssets/3D/Weapons/Harrowmere/Weapons.gltf"}) {
    // ReadText gives an empty string for a missing file, so without this check two missing files
    // would pass as equal.
    EXPECT_FALSE(ReadText(out + file).empty()) << file;
    EXPECT_EQ(ReadText(out + file), ReadText(again + file)) << file;
  }
}

TEST(ContentTool, RecordFaultsNameTheirFileAndLine) {
  // One row is one change to one file: the first place where from stands becomes to.
  struct Case {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* lineText;  // the text of the line the message must name
    const char* fragment;
  };
  // The text that gives the line is looked up after the change. For the duplicate id, two headings
  // then read [Harrowmere_Oar], and the following "Name = Hourglass" picks the second, where the
  // error belongs. The overlapping case files come from moving one start date from 2027-03-13 to
  // 2026-11-01.
  const Case cases[] = {
      {"broken sound reference", "Harrowmere/Weapon.rec", "Sound = SFX_Harrowmere_Oar", "Sound = SFX_NoSuchSound",
       "SFX_NoSuchSound", "names the sound 'SFX_NoSuchSound', which does not exist"},
      {"broken theme reference", "Harrowmere/Suspect.rec", "@default ThemeId = Harrowmere", "@default ThemeId = Nowhere",
       "@default ThemeId = Nowhere", "ThemeId names the theme 'Nowhere', which does not exist"},
      {"duplicate id", "Harrowmere/Weapon.rec", "[Harrowmere_Hourglass]", "[Harrowmere_Oar]", "[Harrowmere_Oar]\nName = Hourglass",
       "duplicate id Harrowmere_Oar in Weapon"},
      {"enumeration member that does not exist", "Harrowmere/Weapon.rec", "MotionType = BigStick", "MotionType = Laser",
       "MotionType = Laser", "'Laser' is not a member"},
      {"text where a number belongs", "Common/Score.rec", "Value = 50", "Value = fifty", "Value = fifty",
       "bad value 'fifty' for Score.Value"},
      {"field the record does not have", "Harrowmere/Room.rec", "PlayDoorAnimation = false", "OpensAtNight = false",
       "OpensAtNight", "Room has no field 'OpensAtNight'"},
      {"record kind that does not exist", "Common/BotsConfig.rec", "@collection BotsConfig", "@collection Robots",
       "@collection Robots", "'Robots' is no record kind"},
      {"strategy a difficulty names that does not exist", "Common/AIConfig.rec", "[Example_Hard]", "[Example_Harder]",
       "[Example_Harder]", "is no computer strategy name"},
      {"strategy parameter of the wrong type", "Common/AIConfig.rec", "DefaultResponseSuggestionPicker(1)",
       "DefaultResponseSuggestionPicker(often)", "DefaultResponseSuggestionPicker(often)",
       "strategy Example_Hard does not build: ResponsePicker: DefaultResponseSuggestionPicker: parameter 1 'often' "
       "is not a float"},
      {"strategy component given too few parameters", "Common/AIConfig.rec", "DefaultLocationPicker(0.1, 0.8, 0)",
       "DefaultLocationPicker(0.1, 0.8)", "DefaultLocationPicker(0.1, 0.8)\n",
       "strategy Example_Easy does not build: LocationPicker: DefaultLocationPicker takes 3 parameters, 2 given"},
      {"case-file rule that does not exist", "Common/CaseFileTask.rec", "Method = EnterRooms(3)",
       "Method = EnterAllRooms(3)", "EnterAllRooms", "Couldn't find EnterAllRoomsCaseFileTaskEvaluator. Found: "},
      {"two extra case files running at once", "Common/ExtraCaseFile.rec", "StartDate = 2027-03-13",
       "StartDate = 2026-11-01", "StartDate = 2026-11-01",
       "the extra case file Saltmarsh_Tidewake runs at the same time as Harrowmere_Lanternfall"},
      {"case-file rule parameter that does not convert", "Common/CaseFileTask.rec", "Method = EnterRooms(3)",
       "Method = EnterRooms(three)", "EnterRooms(three)", "parameter 1 of EnterRooms: 'three' is no whole number"},
      {"case-file rule given too few parameters", "Common/CaseFileTask.rec", "Method = SuggestSameCard(Weapon, 3)",
       "Method = SuggestSameCard(Weapon)", "SuggestSameCard(Weapon)",
       "Parameter count mismatch for Vesko::SuggestSameCardCaseFileTaskEvaluator. Constructor has 2, but metadata "
       "supplies 1"},
      {"text key without a text", "Harrowmere/Weapon.rec", "LocKey = Harrowmere/Cards/Oar\n",
       "LocKey = Harrowmere/Cards/Paddle\n", "Harrowmere/Cards/Paddle", "has no English (UK) text"},
      {"achievement id that makes no name for the code", "Common/Achievement.rec", "[ACH_GAMES_WON]",
       "[ACH_GAMES-WON]", "[ACH_GAMES-WON]", "'ACH_GAMES-WON' makes no C++ name for EAchievement"},
      {"inventoried sound dropped", "Common/Audio.rec", "[SFX_Countdown]\nName = SFX_Countdown",
       "[SFX_Countdwn]\nName = SFX_Countdwn", nullptr, "the code needs the sound 'SFX_Countdown'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContentCopy copy;
    copy.Replace(c.file, c.from, c.to);
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/content-build");
    // A null lineText marks the dropped sound. Its record is gone from the source file, so the
    // error is expected at the inventory that asks for it.
    if (c.lineText) {
      EXPECT_TRUE(ReportsAt(r, c.file, LineOf(copy.Path(c.file), c.lineText), c.fragment));
    } else {
      EXPECT_NE(r.exitCode, 0);
      EXPECT_NE(r.output.find(c.fragment), std::string::npos) << r.output;
      EXPECT_NE(r.output.find("content/INVENTORY.md:"), std::string::npos) << r.output;
    }
  }
}

TEST(ContentTool, ARecordOfAnotherKindsClassIsRefused) {
  ContentCopy copy;
  copy.Write("Common/Extra.rec", "@collection Score\n\n[Odd : Vesko.DataStore.StatusParameter, Vesko]\nKey = GAME_MODE\n");
  const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
  EXPECT_TRUE(ReportsAt(r, "Common/Extra.rec", 3, "record Odd is a StatusParameter, not a Score"));
}

TEST(ContentTool, BoardFaultsNameTheirFileAndLine) {
  // A door opening onto the void at the top of the Boathouse.
  {
    SCOPED_TRACE("door into a wall");
    ContentCopy copy;
    // A square takes two characters, its area key and a mark. The > goes onto the sixth square, x
    // = 5 in row 0, and opens to the right, so the message names the wall square (6,0).
    copy.Replace(kBoard, "|B1B B B B B # .s#", "|B1B B B B B># .s#");
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, kBoard, LineOf(copy.Path(kBoard), "|B1B B B B B>#"), "opens into a wall at (6,0)"));
  }
  {
    SCOPED_TRACE("room without a door");
    ContentCopy copy;
    // WineCellar has a door upwards in one row and a door to the right in another. Both marks have
    // to go, as one remaining door would keep the room valid.
    copy.Replace(kBoard, "|W W W W^W W", "|W W W W W W");
    copy.Replace(kBoard, "|W W W W W W>.", "|W W W W W W .");
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, kBoard, LineOf(copy.Path(kBoard), "WineCellar   "), "room WineCellar has no door"));
  }
  {
    SCOPED_TRACE("corridor door square without a door passage");
    ContentCopy copy;
    // Counted in pairs of characters after the bar, the + belongs to the third square, which is x
    // = 2; the row is 7, hence (2,7).
    copy.Replace(kBoard, "|.s. . . .", "|.s. .+. .");
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, kBoard, LineOf(copy.Path(kBoard), "|.s. .+."), "corridor door square (2,7) has no door passage"));
  }
  {
    SCOPED_TRACE("corridor not first");
    ContentCopy copy;
    // Swaps the first two area lines, so the error is expected at the Boathouse line that now
    // stands where the corridor should.
    copy.Replace(kBoard, ".      Corridor     #8c7b5a\nB      Boathouse    #3e6e8e",
                 "B      Boathouse    #3e6e8e\n.      Corridor     #8c7b5a");
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, kBoard, LineOf(copy.Path(kBoard), "B      Boathouse"), "the corridor area 'Corridor' must come first"));
  }
  {
    SCOPED_TRACE("second path for one pair of rooms");
    ContentCopy copy;
    // A path counts for both directions. The second line gives the same squares in reverse and is
    // refused as a repeat of the pair, with the error at that second line.
    copy.Replace(kBoard, "[neighbours]",
                 "[paths]\nBoathouse -> Observatory = 5,3 6,3 7,3 8,3 8,2 9,2\n"
                 "Observatory -> Boathouse = 9,2 8,2 8,3 7,3 6,3 5,3\n\n[neighbours]");
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, kBoard, LineOf(copy.Path(kBoard), "Observatory -> Boathouse"),
                          "a second computed path for the rooms Boathouse and Observatory"));
  }
  {
    SCOPED_TRACE("unreachable room");
    ContentCopy copy;
    // The Boathouse's door opens onto a corridor pocket that no start square reaches.
    copy.Write(kBoard, SmallBoard(". Corridor #808080\nA Aviary #00ff00\nB Boathouse #0000ff\n",
                                  " 0 |.s.s.s.s.s.s# .\n"
                                  " 1 |A^A A A A A # B^B B\n"
                                  " 2 |A A A A A A # B B B\n"
                                  " 3 |A A A A A A # B B B\n"));
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, kBoard, LineOf(copy.Path(kBoard), "B Boathouse"),
                          "room Boathouse cannot be reached from the start square (0,0)"));
  }
  {
    SCOPED_TRACE("room with fewer than six squares that are not door ends");
    ContentCopy copy;
    // Aviary has five squares in row 2, and the one at (0,2) is a door end. That leaves 4, fewer
    // than the six a room needs.
    copy.Write(kBoard, SmallBoard(". Corridor #808080\nA Aviary #00ff00\nB Boathouse #0000ff\n",
                                  " 0 |.s.s.s.s.s.s\n"
                                  " 1 |. . . . . .\n"
                                  " 2 |A^A A A A .\n"
                                  " 3 |B^B B B B B\n"
                                  " 4 |B B B B B B\n"));
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, kBoard, LineOf(copy.Path(kBoard), "A Aviary"),
                          "room Aviary has 4 squares that are not door ends"));
  }
  {
    SCOPED_TRACE("theme board id inside another board's id");
    ContentCopy copy;
    std::string second = ReadText(copy.Path(kBoard));
    // 15 is the length of "id = Harrowmere", so exactly that text is replaced. The first board
    // stays in place, and the theme's BoardId is then contained in the new board's longer id.
    second.replace(second.find("id = Harrowmere"), 15, "id = Harrowmere_Night");
    copy.Write("Harrowmere/night.map", second);
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, "Harrowmere/Theme.rec", LineOf(copy.Path("Harrowmere/Theme.rec"), "BoardId"),
                          "is part of the id of board Harrowmere_Night"));
  }
}

TEST(ContentTool, MenuFaultsNameTheirFileAndTheInventoryNeedsEveryMenuTheCodeCreates) {
  const std::string registry = "Prefabs/UI/MenuRegistry.json";
  auto replaceInMenus = [](ContentCopy& c, const std::string& file, const std::string& from, const std::string& to) {
    ReplaceInFile(c.MenusPath(file), from, to);
  };
  // A missing template or an unknown variant is reported at the registry that names it, a
  // malformed template at its own file, and a menu absent from the registry at the inventory. The
  // lambdas that capture by reference use the locals above, which outlive this call.
  ExpectEachFaultReported({
      {"an entry without its template",
       [](ContentCopy& c) { fs::remove(c.MenusPath("Prefabs/UI/Menus/ProfileMenu.template.json")); },
       "content/Menus/" + registry,
       "ProfileMenu: there is no template Prefabs/UI/Menus/ProfileMenu.template.json"},
      {"an unknown variant",
       [&](ContentCopy& c) { replaceInMenus(c, registry, "\"m_MenuType\": \"Default\"", "\"m_MenuType\": \"Tablet\""); },
       "content/Menus/" + registry, "'Tablet' is no menu variant"},
      {"a template that is no template",
       [](ContentCopy& c) { WriteText(c.MenusPath("Prefabs/UI/Menus/MainMenu.template.json"), "{ \"name\": 3 }"); },
       "content/Menus/Prefabs/UI/Menus/MainMenu.template.json", "not a scene template"},
      {"a menu the code creates left out",
       [&](ContentCopy& c) { replaceInMenus(c, registry, "\"m_AssetName\": \"InactivityWarningOverlay\"",
                                            "\"m_AssetName\": \"SomethingElse\""); },
       "content/INVENTORY.md:", "the code needs the menu registry entry 'InactivityWarningOverlay'"},
  });
}

TEST(ContentTool, LayoutFaultsNameTheirFileAndEveryAspectClassNeedsOneInGameLayout) {
  const std::string wide = "Ingame/IngameLayoutWideHD.template.json";
  auto replaceInLayout = [](ContentCopy& c, const std::string& file, const std::string& from, const std::string& to) {
    ReplaceInFile(c.LayoutsPath(file), from, to);
  };
  // The presets are 1 for Standard, 2 for WideHD and 3 for UltraWide. Changing WideHD's 2 to 3
  // makes a second UltraWide layout, and 0 belongs to no class. A missing class has no file to
  // name, so its error names the folder.
  ExpectEachFaultReported({
      {"a class without its template", [&](ContentCopy& c) { fs::remove(c.LayoutsPath(wide)); },
       "content/Layout/Ingame/", "no in-game layout for the aspect class WideHD"},
      {"two templates of one class",
       [&](ContentCopy& c) { replaceInLayout(c, wide, "\"m_AspectRatioPreset\": 2", "\"m_AspectRatioPreset\": 3"); },
       "content/Layout/Ingame/IngameLayoutWideHD.template.json",
       "a second in-game layout for UltraWide (the first is Ingame/IngameLayoutUltraWide.template.json)"},
      {"a preset that is no class",
       [&](ContentCopy& c) { replaceInLayout(c, wide, "\"m_AspectRatioPreset\": 2", "\"m_AspectRatioPreset\": 0"); },
       "content/Layout/" + wide, "whose m_AspectRatioPreset is 1 (Standard)"},
      {"a file that is no template",
       [](ContentCopy& c) { WriteText(c.LayoutsPath("Ingame/Notes.json"), "{}"); }, "content/Layout/Ingame/Notes.json",
       "a layout is a scene template"},
      {"broken JSON", [](ContentCopy& c) { WriteText(c.LayoutsPath("Ingame/IngameLayoutStandard.template.json"), "{"); },
       "content/Layout/Ingame/IngameLayoutStandard.template.json", "not valid JSON"},
  });
}

TEST(ContentTool, AFailedBuildLeavesThePreviousContentInPlace) {
  const std::string out = Testing::NewTempSubdir("content-out") + "/content-build";
  ContentCopy copy;
  // The first build must succeed, or there would be no earlier content for the failed build to
  // preserve.
  ASSERT_EQ(copy.Build(out).exitCode, 0);
  const std::string before = ReadText(out + "/pc/datastore/DataStore/Weapon.json");
  copy.Replace("Harrowmere/Weapon.rec", "MotionType = Stab", "MotionType = Poke");
  // Builds into the same folder again. The code must be exactly 1, which rules out a crash and a
  // refused command line as the cause.
  EXPECT_EQ(copy.Build(out).exitCode, 1);
  EXPECT_EQ(ReadText(out + "/pc/datastore/DataStore/Weapon.json"), before);
}

TEST(ContentTool, BadUsageIsRefused) {
  // Missing arguments and a source folder that does not exist both give 2, apart from the 1 that
  // faulty content gives.
  EXPECT_EQ(RunTool({}).exitCode, 2);
  EXPECT_EQ(RunTool({"--src", "/nonexistent/folder", "--out", Testing::NewTempSubdir("o")}).exitCode, 2);
}

// Sources no author writes, as a hostile or broken editor could: each is
// refused quickly, with its file and line, and no line of the report grows
// with the bad value.
TEST(ContentTool, HostileSourcesAreRefusedWithFileAndLineInBoundedLines) {
  // The brackets are balanced, so the value's only fault is its depth. Its 200,000 characters also
  // put the bound on the report's lines to the test.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string huge(10000, 'x');
  // Rows of the given width, the given number of them.
  auto board = [](int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
      rows += " " + std::to_string(y) + " |";
      for (int x = 0; x < width; ++x) rows += ". ";
      rows += '\n';
    }
    return SmallBoard(". Corridor #808080\nA Aviary #00ff00\n", rows);
  };
  struct Case {
    const char* what;
    const char* file;
    std::string from;  // empty: the whole file is replaced by to
    std::string to;
    std::string lineText;
    const char* fragment;
  };
  // Byte positions count from 1: "Component = Correct" has 19 bytes, so the bad one is byte 20,
  // and in "Bad = " it is byte 7. The literal is split after \xff because a hex escape takes in
  // any hex digits that follow, such as the a of "ary".
  const Case cases[] = {
      {"JSON nested 100,000 deep", "Common/Score.rec", "Value = 10\n", "Value = " + deep + "\n", "Value = [[[",
       "the value of Value nests deeper than 512 levels"},
      {"deep value given as a default", "Common/Score.rec", "@collection Score",
       "@collection Score\n@default Note = {\"a\":" + deep + "}", "@default Note", "nests deeper than 512 levels"},
      {"integer past 64 bits", "Common/Score.rec", "Value = 10\n", "Value = 99999999999999999999999\n",
       "Value = 99999", "the integer does not fit in 64 bits"},
      {"fraction where an integer belongs", "Common/Score.rec", "Value = 10\n", "Value = 1.5\n", "Value = 1.5",
       "expected an integer, found a number"},
      {"10 KB value", "Common/Score.rec", "Value = 10\n", "Value = " + huge + "\n", "Value = xxx",
       "(10000 bytes in all)"},
      {"invalid UTF-8 in a record file", "Common/Score.rec", "Component = CorrectSolution",
       "Component = Correct\xff" "Solution", "Component = Correct", "the line is not valid UTF-8 (byte 20 of the line)"},
      {"invalid UTF-8 in a text table", "Text/en-GB/Common.txt", "", "Ok = fine\nBad = \xc3(\n", "Bad = ",
       "the line is not valid UTF-8 (byte 7 of the line)"},
      {"board map of 2000 by 2000 squares", kBoard, "", board(2000, 2000), " 0 |", "the board is wider than 128 squares"},
      {"board map of 200 rows", kBoard, "", board(10, 200), " 128 |", "the board is taller than 128 squares"},
      {"one area key twice", kBoard, "O      Observatory  #4b3f7a", "B      Observatory  #4b3f7a",
       "B      Observatory", "area key 'B' is already used by Boathouse"},
      {"invalid UTF-8 in an area name", kBoard, "A      Aviary       #4f8a6a", "A      Avi\xff" "ary       #4f8a6a",
       "A      Avi", "the line is not valid UTF-8 (byte 11 of the line)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContentCopy copy;
    if (c.from.empty()) copy.Write(c.file, c.to);
    else copy.Replace(c.file, c.from, c.to);
    const ToolResult r = copy.Build(Testing::NewTempSubdir("content-out") + "/cb");
    EXPECT_TRUE(ReportsAt(r, c.file, LineOf(copy.Path(c.file), c.lineText), c.fragment));
    std::istringstream lines(r.output);
    // Holds for the whole report, not just the matching line. An error that repeated the
    // 10,000-byte or the 200,000-byte value in full would break the bound.
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 1200u);
  }
}

// An editor's byte order mark before the first line changes nothing.
TEST(ContentTool, ARecordFileMayBeginWithAByteOrderMark) {
  ContentCopy copy;
  const std::string text = ReadText(copy.Path("Common/Score.rec"));
  // These three bytes are the UTF-8 form of the byte order mark. Left in place, they would stand
  // directly before the first line's text.
  copy.Write("Common/Score.rec", "\xEF\xBB\xBF" + text);
  const std::string out = Testing::NewTempSubdir("content-out") + "/cb";
  const ToolResult r = copy.Build(out);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string built = ReadText(out + "/pc/datastore/DataStore/Score.json");
  EXPECT_NE(built.find("CorrectSolution"), std::string::npos);
  // Compares with the output of the normal build, made from the file without the mark, so a trace
  // of the mark in the result would show. The check before it makes sure that there is content to
  // compare.
  EXPECT_EQ(built, ReadText(std::string(VESKO_CONTENT_BUILD_DIR) + "/pc/datastore/DataStore/Score.json"));
}

// Clips are packed from the rendered folder only with the art manifest, and an
// audio record whose clip was not rendered names itself at file and line.
TEST(ContentTool, ClipsNeedTheArtManifestAndEveryAudioRecordItsClip) {
  const std::string empty = Testing::NewTempSubdir("no-clips");
  const std::string out = Testing::NewTempSubdir("content-out") + "/content-build";
  // The audio folder is given without an art manifest, so the error must be about the manifest and
  // not about the clips, although the folder is empty.
  const ToolResult unlisted = RunTool({"--src", VESKO_CONTENT_SOURCE_DIR, "--out", out, "--audio", empty});
  EXPECT_EQ(unlisted.exitCode, 1);
  EXPECT_NE(unlisted.output.find("need the art manifest"), std::string::npos) << unlisted.output;
  const ToolResult missing =
      RunTool({"--src", VESKO_CONTENT_SOURCE_DIR, "--out", out, "--audio", empty, "--art-manifest", VESKO_ART_MANIFEST});
  // The line number is written out here and not looked up, so it has to follow when lines are
  // added or removed above that record in the real Common/Audio.rec.
  EXPECT_TRUE(ReportsAt(missing, "Common/Audio.rec", 11, "audio record Music_FrontEnd_Intro has no clip")) << missing.output;
  // Both runs used this output folder and both failed, so no bundle manifest may be found in it.
  EXPECT_FALSE(fs::exists(out + "/pc/pc/AssetBundleManifest.json"));
}

// The intro music plays over the intro cutscene and hands over to its loop as
// the timeline ends: a clip of another length fails the build at its record.
TEST(ContentTool, EachThemesIntroMusicLastsAsLongAsItsIntroTimeline) {
  const std::string audio = Testing::NewTempSubdir("intro-clips");
  // Links the rendered clips instead of copying them, so one clip can be exchanged while the
  // others remain the real ones.
  for (const auto& entry : fs::directory_iterator(VESKO_CONTENT_AUDIO_DIR))
    if (entry.path().extension() == ".wav")
      fs::create_symlink(entry.path(), fs::path(audio) / entry.path().filename());
  Engine::PcmData longer;
  longer.channels = 1;
  longer.frequency = 44100;
  // 44100 samples a second for 5 seconds, one second longer than the 4 seconds of the board
  // scene's timeline.
  longer.samples.resize(44100 * 5);
  for (std::size_t i = 0; i < longer.samples.size(); ++i) longer.samples[i] = 0.3f * std::sin(0.05f * i);
  // The link has to go before the new clip is written. Opening it for writing would follow the
  // link and overwrite the rendered clip in the build's own audio folder.
  fs::remove(fs::path(audio) / "Music_Harrowmere_Intro.wav");
  const Engine::Bytes wav = Engine::WavFile::Encode16(longer);
  std::ofstream(fs::path(audio) / "Music_Harrowmere_Intro.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));

  const std::string out = Testing::NewTempSubdir("content-out") + "/content-build";
  const ToolResult r = RunTool({"--src", VESKO_CONTENT_SOURCE_DIR, "--out", out, "--audio", audio, "--palettes",
                                VESKO_CONTENT_ART_SOURCE_DIR});
  EXPECT_TRUE(ReportsAt(r, "Harrowmere/Audio.rec", 10,
                        "Music_Harrowmere_Intro lasts 5 s (its body and hand-over in content/audio/), the intro "
                        "timeline of Harrowmere's board scene 4 s"));
  // Saltmarsh still has its real intro clip, so an error about it would mean that the check
  // measures against the wrong theme or is too strict.
  EXPECT_EQ(r.output.find("Music_Saltmarsh_Intro lasts"), std::string::npos) << r.output;
}

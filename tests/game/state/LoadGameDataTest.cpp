// The saved-game record: defaults, its JSON and the file save system.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StateTestSupport.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "game/state/LoadGameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/StateJson.h"
#include "game/state/ViriSheetNotes.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Data;

// Checks the saved-game record in memory, as JSON text and as a file behind the save system. Match
// and Local build the same small match and note sheet for the tests that need a filled record.
// Records are compared by the text WriteState gives for them, so a difference in a written member
// shows up without a check of its own. The refusal tests damage a good text in one place at a time
// and expect an error that names the trouble.
class LoadGameDataTest : public ::testing::Test {
protected:
  // Runs before each test. Reading depends on it, because a "$type" name outside the registry is
  // refused.
  void SetUp() override { StateTesting::RegisterTypes(); }

  // Seats 0 to 2 are "me" and two computer seats. The single action in the history is what the
  // round trip later counts.
  static std::shared_ptr<GameData> Match() {
    auto g = std::make_shared<GameData>();
    g->ACTION_SetPlayers({StateTesting::Human("me"), StateTesting::Computer(1), StateTesting::Computer(2)});
    // The numbers are indexes into the seat list set one line above, so with three seats 0, 1 and
    // 2 are the valid ones.
    g->ACTION_SetPlayOrder({1, 2, 0});
    g->ACTION_SetCurrentPhase(EPhase::Board);
    g->GameHistory().RegisterAction(StateTesting::MakeAction(5, 9));
    return g;
  }
  // Two hands: the seat's own with a tick in its middle cell, and one for the envelope whose cells
  // are never sized here. The round trip looks the tick up again at hand 0, cell 1.
  static std::shared_ptr<Vesko::LocalGameData> Local() {
    std::vector<ViriSheetNotes::HandInfo> hands(2);
    hands[0].PlayerId = "me";
    hands[0].ResizeCells(3);
    hands[0].SetCell(1, Vesko::Utils::BitSet32(static_cast<std::uint32_t>(EViriSheetNote::Tick)));
    hands[1].PlayerId = ViriSheetNotes::EnvelopeId;
    return std::make_shared<Vesko::LocalGameData>("me", std::make_shared<ViriSheetNotes>("me", hands));
  }
};

// The default constructor makes an empty target for reading, the others make a record ready to
// save. Both must have options, since GetOptions is used without a null check.
TEST_F(LoadGameDataTest, DefaultsAndConstructors) {
  LoadGameData reader;
  EXPECT_EQ(reader.Version, 0);
  EXPECT_EQ(reader.GameData, nullptr);
  ASSERT_NE(reader.Options, nullptr);

  LoadGameData save(Match(), Local());
  // VERSION is written as 0 and an empty record also starts at 0, so the version does not tell a
  // filled record from an empty one.
  EXPECT_EQ(save.Version, LoadGameData::VERSION);
  const LoadGameOptions& o = save.GetOptions();
  EXPECT_TRUE(o.QuickLoad);
  EXPECT_EQ(o.FeedbackResumeActionId, 0);
  EXPECT_EQ(o.SimulateIncomingActionsCount, 0);
  EXPECT_TRUE(o.FeedbackResumeActionSpecifier.IsUninitialised());
  EXPECT_EQ(o.FeedbackResumeActionSpecifier.Phase, EPhase::None);
  EXPECT_EQ(o.FeedbackResumeActionSpecifier.Action, -1);
  EXPECT_EQ(o.FeedbackResumeActionSpecifier.Consequence, -1);
  EXPECT_FALSE(o.AITakeoverEnable);
  EXPECT_EQ(o.GameMode, EGameMode::Classic);

  auto options = std::make_shared<LoadGameOptions>();
  options->QuickLoad = false;
  // The temporary record lives until the end of the full expression, so its options still exist
  // when QuickLoad is read.
  EXPECT_FALSE(LoadGameData(Match(), Local(), options).GetOptions().QuickLoad);
  // An explicit null for the options gives the defaults, the same as leaving the argument out.
  EXPECT_TRUE(LoadGameData(Match(), Local(), nullptr).GetOptions().QuickLoad);
}

// The option values 3, Board/4/2 and Variant all differ from the defaults, so a member lost on the
// way could not pass as a default.
TEST_F(LoadGameDataTest, JsonRoundTripWithTypeNamesEverywhere) {
  auto options = std::make_shared<LoadGameOptions>();
  options->SimulateIncomingActionsCount = 3;
  options->FeedbackResumeActionSpecifier = {EPhase::Board, 4, 2};
  options->GameMode = EGameMode::Variant;
  const LoadGameData save(Match(), Local(), options);
  const std::string json = WriteState(save);
  const auto j = nlohmann::ordered_json::parse(json);
  EXPECT_EQ(StateTesting::FirstObjectWithoutType(j), "");
  EXPECT_EQ(j["$type"], "Vesko.Data.LoadGameData, Vesko");
  EXPECT_EQ(j["Version"], 0);
  EXPECT_EQ(j["LocalGameData"]["$type"], "Vesko.LocalGameData, Vesko");
  EXPECT_EQ(j["LocalGameData"]["m_LocalPlayerId"], "me");
  // HandInfo is nested in ViriSheetNotes, and the type name joins the two with a plus sign, as
  // .NET does for nested types.
  EXPECT_EQ(j["LocalGameData"]["m_LocalViriSheetNotes"]["m_Hands"][0]["$type"],
            "Vesko.Data.ViriSheetNotes+HandInfo, Vesko");
  // Two enums are stored in two ways. Changing the written name of a phase or the number of a game
  // mode therefore changes the save format.
  EXPECT_EQ(j["Options"]["FeedbackResumeActionSpecifier"]["Phase"], "Board") << "the phase by name";
  EXPECT_EQ(j["Options"]["GameMode"], 1) << "the mode as a number";

  LoadGameData back;
  std::string error;
  ASSERT_TRUE(TryReadState(json, back, &error)) << error;
  // Writing the record again covers members without a check below. A member left out of both
  // writing and reading would not show here, hence the direct checks on the values that follow.
  EXPECT_EQ(WriteState(back), json);
  EXPECT_EQ(back.GetOptions().SimulateIncomingActionsCount, 3);
  EXPECT_EQ(back.GetOptions().FeedbackResumeActionSpecifier, (Vesko::Logic::ActionSpecifier{EPhase::Board, 4, 2}));
  ASSERT_NE(back.LocalGameData, nullptr);
  ASSERT_NE(back.LocalGameData->LocalViriSheetNotes(), nullptr);
  EXPECT_TRUE(back.LocalGameData->LocalViriSheetNotes()->Hands()[0].CellHas(1, EViriSheetNote::Tick));
  ASSERT_NE(back.GameData, nullptr);
  EXPECT_EQ(back.GameData->GameHistory().Count(), 1);
}

// Absent options and null options must come out alike. The second text also lacks the version and
// the match, so missing members alone do not make a read fail.
TEST_F(LoadGameDataTest, ARecordWithoutOptionsLoadsWithDefaultOptions) {
  for (const char* text : {R"({"$type":"Vesko.Data.LoadGameData, Vesko","Version":0,"GameData":null})",
                           R"({"$type":"Vesko.Data.LoadGameData, Vesko","Options":null})"}) {
    LoadGameData back;
    // Moves the target away from the default first. Without this, QuickLoad would be true
    // afterwards even if the read never touched the options.
    back.Options->QuickLoad = false;
    ASSERT_TRUE(TryReadState(text, back)) << text;
    EXPECT_TRUE(back.GetOptions().QuickLoad) << text;
    EXPECT_EQ(back.GetOptions().SimulateIncomingActionsCount, 0);
  }
}

// A refused read must also leave its target as it was, so that a failed load cannot half replace a
// match.
TEST_F(LoadGameDataTest, BadRecordsAreRefused) {
  const std::string good = WriteState(LoadGameData(Match(), Local()));
  // Changes go through an ordered tree, which keeps the members in their written order where the
  // plain nlohmann type would sort them by key.
  auto edit = [&](auto change) {
    auto j = nlohmann::ordered_json::parse(good);
    change(j);
    return j.dump();
  };
  // Works on the text because a parsed tree does not keep the same key twice. The member goes in
  // front of the first match of at and needs its own trailing comma, giving
  // "m_PlayOrder":[0,1,2],"m_PlayOrder":[1,2,0]. The searched text must occur, since inserting at
  // npos throws.
  auto repeat = [&](const std::string& at, const std::string& member) {
    std::string text = good;
    text.insert(text.find(at), member);
    return text;
  };
  // Each entry is the good record with one thing wrong. Three seats make 3 the first index out of
  // range. The null game state is added by cutting off the closing brace, appending the member and
  // closing the object again.
  struct Case {
    const char* name;
    std::string text;
    // Given by the two duplicate-key cases, which fix both the path and the wording of the
    // message.
    const char* reason = "";
  } cases[] = {
      {"an unknown version", edit([](auto& j) { j["Version"] = 7; })},
      {"a game state of another class",
       edit([](auto& j) { j["GameData"]["$type"] = "Vesko.VanityItemAvatarProvider, Vesko"; })},
      {"a game state type outside the registry", edit([](auto& j) { j["GameData"]["$type"] = "Evil.Type, Evil"; })},
      {"a seat index beyond the seats", edit([](auto& j) { j["GameData"]["m_PlayOrder"][0] = 3; })},
      {"options of the wrong kind", edit([](auto& j) { j["Options"] = "quick"; })},
      // A repeated member used to replace the first without a word.
      {"a second game state, null", good.substr(0, good.size() - 1) + R"(,"GameData":null})",
       R"(JSON error at $.GameData: duplicate key "GameData")"},
      {"a play order twice", repeat("\"m_PlayOrder\"", R"("m_PlayOrder":[0,1,2],)"),
       R"(JSON error at $.GameData.m_PlayOrder: duplicate key "m_PlayOrder")"},
  };
  for (const Case& c : cases) {
    // A filled record made anew for each case, so that any change to it is visible and cannot
    // carry over to the next case.
    LoadGameData target(Match(), Local());
    const std::string before = WriteState(target);
    std::string error;
    EXPECT_FALSE(TryReadState(c.text, target, &error)) << c.name;
    EXPECT_NE(error, "") << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(WriteState(target), before) << c.name;
  }
}

// Saves through the file system, reads the bytes directly, then puts two damaged versions in place
// of the file and expects loading to throw.
TEST_F(LoadGameDataTest, TheFileSaveSystemWritesCompactTypedJsonAndRefusesADamagedSave) {
  using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<LoadGameData>;
  const std::string folder = Testing::NewTempSubdir("saves");
  // The save system is static for this record type, so what is installed here stays until the last
  // line replaces it.
  Saves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<LoadGameData>>(
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<LoadGameData>>(StateJsonOptions()), folder,
      ".vz2"));
  const std::string name = std::string(LoadGameData::kAutoSavePrefix) + "SinglePlayer";
  Saves::SaveGame(LoadGameData(Match(), Local()), name);

  // Mirrors how the save system forms the path: folder, name and the extension handed to Init.
  const std::string path = folder + "/" + name + ".vz2";
  std::string text;
  {
    // Binary mode keeps line endings as they are on disk. The enclosing block closes the stream
    // before the same path is written again.
    std::ifstream file(path, std::ios::binary);
    text.assign((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  // rfind with position 0 can match at the very start only, so this is a starts-with test.
  EXPECT_EQ(text.rfind(R"({"$type":"Vesko.Data.LoadGameData, Vesko","Version":0,)", 0), 0u);
  EXPECT_EQ(text.find('\n'), std::string::npos);

  auto loaded = Saves::LoadGame(name);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(WriteState(*loaded), text);

  // A save whose play order names a seat that does not exist never reaches a loader.
  auto damaged = nlohmann::ordered_json::parse(text);
  damaged["GameData"]["m_PlayOrder"][1] = 5;
  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // LoadGame opens the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged.dump();
  Testing::LogCapture log;
  // LoadGame passes the failure on as an exception, where TryReadState reports it by returning
  // false.
  EXPECT_THROW(Saves::LoadGame(name), Engine::Json::Error);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "m_PlayOrder"));
  EXPECT_TRUE(std::filesystem::exists(path)) << "the damaged save is left for inspection";

  // A trailing "GameData":null once loaded as a save without its match, and no error.
  const std::string repeated = text.substr(0, text.size() - 1) + R"(,"GameData":null})";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << repeated;
  // Drops the messages of the first damaged load, so the check below can be met by the second one
  // alone.
  log.Clear();
  EXPECT_THROW(Saves::LoadGame(name), Engine::Json::Error);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, R"(JSON error at $.GameData: duplicate key "GameData")"));
  std::ifstream kept(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), repeated)
      << "the save is left as it was";
  // Removes the static system again, so that later tests in this process do not save into this
  // temporary folder.
  Saves::Init(nullptr);
}

}  // namespace

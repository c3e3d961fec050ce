/*
 * Loads game content through VeskoDataStore and checks what its lookups return, which messages are
 * logged and which damage stops a load. Content reaches the store by two paths: installed bundles
 * read through the resource system by a default-constructed store, or the fixture's folder read
 * through FolderContentSource. Tests that alter files do so before the load, because the store is
 * filled by Load or TryLoad and queried afterwards. Computer strategies are registered in
 * AIStrategyManager, which is shared by every store in the process, so a test that loads more than
 * once resets it in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <regex>
#include <set>

#include "ContentTestSupport.h"
#include "engine/assets/Texture2D.h"
#include "game/board/GameBoard.h"
#include "game/content/AIConfig.h"
#include "game/content/Audio.h"
#include "game/content/Board.h"
#include "game/content/CardDeck.h"
#include "game/content/CaseFileTask.h"
#include "game/content/GameDifficulty.h"
#include "game/content/MatCap.h"
#include "game/content/Room.h"
#include "game/content/StatusCollection.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/UserNames.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/content/ViriSheetNote.h"
#include "game/content/Weapon.h"

using namespace ContentTesting;
using namespace Vesko::DataStore;
using Strings = std::vector<std::string>;
using Engine::LogLevel;

// The log capture starts after InstallBundles, so messages from installing are not counted against
// the load. Each captured line becomes its own failure, which puts the offending text into the
// test output instead of a bare count.
TEST_F(ContentTest, FixtureLoadsThroughTheResourceSystemUnderGlobalWithoutComplaint) {
  InstallBundles();
  Testing::LogCapture log;
  VeskoDataStore store;
  store.Load();
  for (const auto& line : log.Lines()) ADD_FAILURE() << "logged: " << line.text;
  EXPECT_EQ(Qzt::ResourceSystem::ResourceSystem::GetLoadedCollectionContextTag("datastore"), "global");

  EXPECT_EQ(store.DefaultThemeId(), "Harrowmere");  // the first theme without a location purchase
  EXPECT_EQ(store.DefaultCardBackVanityItemId(), "BaseCardBack");
  EXPECT_EQ(store.DefaultViriSheetStyleVanityItemId(), "BaseViriSheet");
  EXPECT_EQ(store.DefaultDiceVanityItemId(), "BaseDice");
  EXPECT_EQ(store.DefaultAvatarVanityItemId(), "BaseAvatar");
  EXPECT_EQ(store.GetBoardIds(), (Strings{"Board_Harrowmere", "Board_Brackwater_Night"}));
  auto gameBoard = store.GetGameBoardById("Board_Brackwater_Night");
  ASSERT_NE(gameBoard, nullptr);
  EXPECT_EQ(gameBoard->GetBoardId(), "Board_Brackwater_Night");
  // Compares pointers: the game board has to refer to the board the store itself hands out, and an
  // equal copy would fail.
  EXPECT_EQ(gameBoard->GetBoard(), store.GetBoardById("Board_Brackwater_Night"));
  ASSERT_NE(store.GetUserNames(), nullptr);
  EXPECT_EQ(store.GetUserNames()->Nouns, (Strings{"Fox", "Lantern"}));
  // The jagged parameter tables came back from their preserved form.
  auto config = Vesko::AI::AIStrategyManager::GetStrategyConfig(EAIStrategy::Default);
  ASSERT_NE(config, nullptr);
  // Two empty rows are not the same as an empty table. A conversion that dropped rows without
  // values would give size 0 here and would also shift the second row of the next table to index
  // 0.
  EXPECT_EQ(config->DeductionStrategiesParameters, (std::vector<Strings>{{}, {}}));
  // Parameters stay text at this stage, so "1.5" is compared as a string; turning it into a number
  // belongs to building the strategy.
  EXPECT_EQ(config->UtilityEvaluatorsParameters, (std::vector<Strings>{{}, {"2", "1.5"}}));
  EXPECT_EQ(config->ResponsePickerParameters, (std::vector<Strings>{{"0.5"}}));
  EXPECT_EQ(config->DeductionStrategies.at(1), EAIDeductionStrategy::CardInLastPossibleHand);
}

// Reads the same fixture without bundles. The load happens inside LoadFromFolder, so the capture
// has to exist before that call to see its messages.
TEST_F(ContentTest, FolderSourceGivesTheSameContent) {
  Testing::LogCapture log;
  auto store = LoadFromFolder();
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(store->DefaultThemeId(), "Harrowmere");
  EXPECT_EQ(store->GetAllCardIds().size(), 11u);
  // regex_match has to cover the whole name: one of the two first words, one of the two nouns and
  // exactly three digits, for example AmberFox042. A separator or a fourth digit would fail.
  EXPECT_TRUE(std::regex_match(store->GenerateUserName(), std::regex("(Quiet|Amber)(Fox|Lantern)[0-9]{3}")));
}

// Expected lists are compared as vectors, so their order is checked along with their content. The
// full list runs suspects, weapons, rooms, and the filtered lists keep the relative order of that
// list.
TEST_F(ContentTest, CardLookups) {
  auto store = LoadFromFolder();
  EXPECT_EQ(store->GetAllCardIds(),
            (Strings{"Harrowmere_Ash", "Harrowmere_Birch", "Harrowmere_Cedar", "Brackwater_Ash", "Brackwater_Dune",
                     "Gildhaven_Elm", "Harrowmere_Rope", "Brackwater_Hook", "Harrowmere_Hall", "Harrowmere_Cellar_Deep",
                     "Brackwater_Dock"}));
  EXPECT_EQ(IdsOf(store->GetCategoryCards(ECardCategory::Weapon)), (Strings{"Harrowmere_Rope", "Brackwater_Hook"}));
  EXPECT_EQ(IdsOf(store->GetCategoryCardsForTheme(ECardCategory::Room, "Harrowmere")),
            (Strings{"Harrowmere_Hall", "Harrowmere_Cellar_Deep"}));
  EXPECT_EQ(IdsOf(store->GetSuspectsForTheme("Brackwater")), (Strings{"Brackwater_Ash", "Brackwater_Dune"}));
  EXPECT_EQ(store->GetSuspectIdsForTheme("Gildhaven"), (Strings{"Gildhaven_Elm"}));
  EXPECT_EQ(IdsOf(store->GetWeaponsForTheme("Brackwater")), (Strings{"Brackwater_Hook"}));
  EXPECT_EQ(IdsOf(store->GetRoomsForTheme("Brackwater")), (Strings{"Brackwater_Dock"}));
  // The second argument is everything after the theme in the id, and it may hold an underscore
  // itself: "Harrowmere" and "Cellar_Deep" lead to Harrowmere_Cellar_Deep. Cutting the id at its
  // last underscore would miss this room. GetRoomByName goes by the display name "Cellar" instead.
  EXPECT_EQ(store->GetRoom("Harrowmere", "Cellar_Deep")->Name, "Cellar");
  EXPECT_EQ(store->GetRoomByName("Harrowmere", "Cellar")->UniqueId, "Harrowmere_Cellar_Deep");
  // A Hall exists under Harrowmere, so a null result shows that the theme limits the search and
  // that there is no fallback to another theme.
  EXPECT_EQ(store->GetRoom("Brackwater", "Hall"), nullptr);
  EXPECT_EQ(store->GetRoomByName("Harrowmere", "Dock"), nullptr);
  EXPECT_EQ(IdsOf(store->GetTokensForSuspectId("Harrowmere_Ash")),
            (Strings{"Harrowmere_Token_Ash", "Harrowmere_Token_Ash_preorder", "Harrowmere_Token_Ash_Gold"}));
  // GetCardById returns the general card type, so a field of Weapon needs the downcast. The cast
  // gives null for a card of another kind.
  EXPECT_EQ(std::dynamic_pointer_cast<Weapon>(store->GetCardById("Brackwater_Hook"))->MotionType,
            EWeaponMotionType::Stab);

  // Started after the load, so the counts below belong to the lookups alone.
  Testing::LogCapture log;
  EXPECT_EQ(store->GetSuspectById("Harrowmere_Rope"), nullptr);  // a card, not a suspect: silent
  EXPECT_EQ(log.Lines().size(), 0u);
  // An unknown id leaves a null entry in its place, so results line up with the ids asked for: two
  // ids give two entries. GetSuspectsById below behaves differently and leaves out both unknown
  // ids and cards that are not suspects, so four ids give two entries and positions no longer
  // match.
  EXPECT_EQ(IdsOf(store->GetCardsById({"Harrowmere_Ash", "Nobody"})), (Strings{"Harrowmere_Ash", "<null>"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[VeskoDataStore] unable to find card with id 'Nobody'"));
  EXPECT_EQ(IdsOf(store->GetSuspectsById({"Brackwater_Dune", "Harrowmere_Hall", "Ghost", "Harrowmere_Ash"})),
            (Strings{"Brackwater_Dune", "Harrowmere_Ash"}));
}

TEST_F(ContentTest, ThemeAndBoardLookups) {
  auto store = LoadFromFolder();
  // Gildhaven comes first here although the default theme is Harrowmere, so code that needs the
  // default must ask for it and not take the first entry.
  EXPECT_EQ(IdsOf(store->GetAllThemes()), (Strings{"Gildhaven", "Harrowmere", "Brackwater"}));
  EXPECT_EQ(store->GetThemeByBoardId("Board_Brackwater_Night")->UniqueId, "Brackwater");  // a suffix extends it
  EXPECT_EQ(store->GetThemeByBoardId("Board_Harrowmere")->UniqueId, "Harrowmere");
  EXPECT_EQ(store->GetThemeByBoardId("Board_Elsewhere"), nullptr);
  EXPECT_EQ(store->GetThemeById("Harrowmere")->Colour, Engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
  EXPECT_EQ(store->GetThemeById("Nowhere"), nullptr);
  EXPECT_EQ(store->GetBoardById("Board_Nowhere"), nullptr);
  EXPECT_EQ(store->GetGameBoardById("Board_Nowhere"), nullptr);

  auto board = store->GetBoardById("Board_Harrowmere");
  // Stops the test on a wrong size, because the reference below indexes the second area without a
  // bounds check.
  ASSERT_EQ(board->Areas.size(), 2u);
  const Board::Area& hall = board->Areas[1];
  EXPECT_EQ(hall.AreaColour, *Engine::Color::ParseHtml("#336699"));
  // One neighbour still gives four entries, with an empty string in each unused slot. The size of
  // the list therefore says nothing about how many neighbours a room has.
  EXPECT_EQ(hall.NeighbouringRooms, (Strings{"Cellar_Deep", "", "", ""}));
  EXPECT_EQ(board->Areas[0].NeighbouringRooms.size(), 4u);  // the default four, all empty
  EXPECT_EQ(hall.ComputedPaths.at(0).Path.at(1), Vesko::Utils::Coord(1, 0));
  EXPECT_EQ(hall.Doors.at(0).PointB, Vesko::Utils::Coord(1, 0));
  EXPECT_TRUE(board->Spaces.at(0).HasType(EBoardSpaceType::PLAYER_START));
  // A true answer for the combination DOOR | ROOM does not imply a true answer for ROOM alone, as
  // the next check on the same space shows. Callers have to ask with the exact combination they
  // mean.
  EXPECT_TRUE(board->Spaces.at(1).HasType(EBoardSpaceType::DOOR | EBoardSpaceType::ROOM));
  EXPECT_FALSE(board->Spaces.at(1).HasType(EBoardSpaceType::ROOM));
  EXPECT_EQ(board->BoundsUpper, Vesko::Utils::Coord(6, 1));
}

// Board ids are matched by their beginning, and an empty BoardId is the beginning of every id. The
// theme listed first wins, so Anywhere is returned even for Board_Harrowmere, which the second
// theme names exactly. Its location purchase keeps Anywhere from also becoming the default theme.
TEST_F(ContentTest, ThemeWithoutBoardIdMatchesEveryBoard) {
  const std::string path = datastoreFolder + "/DataStore/Themes.json";
  WriteFile(path, R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":"Theme","Collection":[
    {"$type":"Vesko.DataStore.Theme, Vesko","UniqueId":"Anywhere","BoardId":"","LocationIAP":"x"},
    {"$type":"Vesko.DataStore.Theme, Vesko","UniqueId":"Harrowmere","BoardId":"Board_Harrowmere"}]})");
  auto store = LoadFromFolder();
  EXPECT_EQ(store->GetThemeByBoardId("Board_Harrowmere")->UniqueId, "Anywhere");
  EXPECT_EQ(store->GetThemeByBoardId("Board_Elsewhere")->UniqueId, "Anywhere");
  EXPECT_EQ(store->DefaultThemeId(), "Harrowmere");
}

TEST_F(ContentTest, RuleLookups) {
  auto store = LoadFromFolder();
  EXPECT_EQ(store->GetCardDeck("HarrowmereDeck")->Cards, (Strings{"Harrowmere_Ash", "Harrowmere_Birch"}));
  EXPECT_EQ(store->GetCardDeck("Nope"), nullptr);
  EXPECT_EQ(store->GetViriSheetAssistantMode(ViriSheetAssistantMode::DEFAULT)->LocKey, "Settings/Assisted");
  EXPECT_EQ(IdsOf(store->GetViriSheetAssistantModes()), (Strings{"Assisted", "Manual"}));
  EXPECT_EQ(store->GetViriSheetNoteConfiguration(Vesko::Data::EViriSheetNote::Cross)->UniqueId, "Cross");
  // A valid enum value without a record in the fixture gives null, so callers have to check the
  // result even when they pass a proper constant.
  EXPECT_EQ(store->GetViriSheetNoteConfiguration(Vesko::Data::EViriSheetNote::Eye), nullptr);
  EXPECT_EQ(store->GetGameDifficulty(GameDifficulty::DEFAULT)->PlayerAIStrategies.size(), 6u);
  // The list holds one strategy for each of six places, so index 5 is the last; at() would throw
  // if the list were shorter.
  EXPECT_EQ(store->GetGameDifficulty("Easy")->PlayerAIStrategies.at(5), EAIStrategy::Example_Easy);
  // Passing true drops Analysis and keeps the others in order; passing false returns it in its
  // listed place between the two.
  EXPECT_EQ(IdsOf(store->GetGameDifficulties(true)), (Strings{"Easy", "Normal"}));
  EXPECT_EQ(IdsOf(store->GetGameDifficulties(false)), (Strings{"Easy", "Analysis", "Normal"}));
  EXPECT_EQ(store->GetScoreComponentValue(Score::EScoreComponent::CorrectAccusation), 20);
  EXPECT_EQ(store->GetScoreComponentValue(Score::EScoreComponent::IncorrectAccusation), -5);
}

TEST_F(ContentTest, SoundsAreFoundWithoutRegardToCase) {
  auto store = LoadFromFolder();
  Testing::LogCapture log;
  auto press = store->GetAudio("sfx_buttonpress");
  ASSERT_NE(press, nullptr);
  // The record keeps its own spelling. The differently cased request serves to find it and is not
  // copied into the result.
  EXPECT_EQ(press->Name, "SFX_ButtonPress");
  EXPECT_EQ(press->MuteChannels, Audio::EMuteChannel::General | Audio::EMuteChannel::Music);
  EXPECT_EQ(store->GetAudio("MUSIC_FRONTEND_INTRO")->FollowUpAudio, "Music_FrontEnd_Loop");
  // Finding a sound under another casing must be silent; the warning is kept for names that match
  // nothing, as the next lookup shows.
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(store->GetAudio("SFX_Nothing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[VeskoDataStore] Failed to get audio file SFX_Nothing"));
}

// The second argument has three meanings. No value turns the filter off and returns every task of
// the page. An event name keeps the tasks without an event plus those of that event, so
// "Halloween" keeps w1h and drops w0x. An empty string keeps just the tasks without an event,
// which drops both. Passing "" where nullopt is meant therefore loses tasks.
TEST_F(ContentTest, CaseFileTasksForAPageAreOrderedByLevelAndFiltered) {
  auto store = LoadFromFolder();
  EXPECT_EQ(IdsOf(store->GetCaseFileTasksForPage(ECaseFilePage::Weapons, std::nullopt)),
            (Strings{"w0x", "w1", "w1h", "w2", "w3b"}));
  EXPECT_EQ(IdsOf(store->GetCaseFileTasksForPage(ECaseFilePage::Weapons, "Halloween")),
            (Strings{"w1", "w1h", "w2", "w3b"}));
  EXPECT_EQ(IdsOf(store->GetCaseFileTasksForPage(ECaseFilePage::Weapons, "")), (Strings{"w1", "w2", "w3b"}));
  EXPECT_TRUE(store->GetCaseFileTasksForPage(ECaseFilePage::PostEvent, std::nullopt).empty());
  // The number is looked up within the page: 1 gives w1 for Weapons and r1 for Rooms.
  EXPECT_EQ(store->GetCaseFileTask(ECaseFilePage::Weapons, 1)->UniqueId, "w1");
  EXPECT_EQ(store->GetCaseFileTask(ECaseFilePage::Rooms, 1)->UniqueId, "r1");
  // Opened just before the failing lookup, so the count of one covers that call and nothing
  // earlier.
  Testing::LogCapture log;
  EXPECT_EQ(store->GetCaseFileTask(ECaseFilePage::Rooms, 9), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ContentTest, CosmeticLookups) {
  auto store = LoadFromFolder();
  EXPECT_EQ(store->GetVanityItem("BaseAvatar")->AIPickWeight, 2.0f);
  EXPECT_EQ(store->GetVanityItem("PumpkinBack")->Type, EVanityItemType::CardBack);
  EXPECT_EQ(store->GetVanityItem("Nope"), nullptr);
  EXPECT_EQ(IdsOf(store->GetVanityItemsByType(EVanityItemType::Avatar)), (Strings{"BaseAvatar", "OrbixAvatar", "HallAvatar"}));
  EXPECT_EQ(IdsOf(store->GetItemsInVanityPack("HalloweenPack")), (Strings{"PumpkinBack"}));
  // A theme's pack wins over a pack whose extra case file has the same id.
  EXPECT_EQ(store->GetVanityPackByCaseFileId("Harrowmere")->UniqueId, "HarrowmerePack");
  EXPECT_EQ(store->GetVanityPackByCaseFileId("NoSuchCaseFile")->UniqueId, "LostPack");
  // HalloweenPack begins with this text, yet nothing is found: the lookup does not go by the
  // pack's own id, and unlike board ids a shared beginning is not enough.
  EXPECT_EQ(store->GetVanityPackByCaseFileId("Halloween"), nullptr);
}

TEST_F(ContentTest, PlatformLookups) {
  auto store = LoadFromFolder();
  EXPECT_EQ(store->GetStatusByType(EStatus::InGame)->SteamKey, "#Status_Game");
  EXPECT_EQ(store->GetStatusByType(EStatus::RollingDice), nullptr);
  EXPECT_NE(store->GetMetadataCollection<StatusCollection>(EVeskoDataType::Status), nullptr);
  EXPECT_EQ(store->GetStatusParameterByType(EStatusParameter::CRIME_SCENE)->DefaultValue, "Harrowmere");
  EXPECT_EQ(store->GetStatusParameterByType(EStatusParameter::ROOM_CODE), nullptr);
  auto achievements = store->GetAchievements();
  // Ends the test unless there is exactly one entry, since indexing an empty vector is undefined
  // behaviour.
  ASSERT_EQ(achievements.size(), 1u);
  EXPECT_EQ(achievements[0].Id(), "ACH_GAMES_WON");
  EXPECT_EQ(achievements[0].DisplayName(), "Winner");
  EXPECT_EQ(achievements[0].Description(), "Win games");
  EXPECT_EQ(achievements[0].StatId(), "STAT_GAMES_WON");
  EXPECT_EQ(achievements[0].MaxValue(), 10);
  EXPECT_EQ(achievements[0].MilestoneStep(), 2);
  EXPECT_EQ(achievements[0].PS4ID(), 7);
  EXPECT_EQ(achievements[0].XboxID(), -1);
  EXPECT_EQ(achievements[0].Platforms(),
            (std::vector<Engine::RuntimePlatform>{Engine::RuntimePlatform::Android, Engine::RuntimePlatform::LinuxPlayer}));
  auto stats = store->GetAchievementStats();
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].DisplayName(), "Games won");
  EXPECT_EQ(store->GetAssetBundleAocIndex("ui_brackwater"), 2);
  EXPECT_EQ(store->GetAssetBundleAocIndex("datastore"), 0);
}

// Each case damages its own copy of the fixture and expects the load to fail as a whole. The same
// folder is loaded twice, once through Load, which throws, and once through TryLoad, which returns
// false and logs the same text behind a fixed prefix.
TEST_F(ContentTest, IndexLevelErrorsStopLoadingWithTheirTexts) {
  struct Case {
    const char* name;
    // Receives the folder of the copy and edits files in place; it runs before a store reads them.
    std::function<void(const std::string&)> damage;
    // A fragment the message has to contain, not the whole message.
    const char* text;
  };
  const std::vector<Case> cases{
      {"unknown collection type",
       [](const std::string& dir) {
         // The file is well-formed and its type is known, so it decodes; just the collection type
         // name has no match. An undecodable file would be skipped and the load would go on.
         WriteFile(dir + "/DataStore/Vegetables.json",
                   R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":"Vegetable","Collection":[]})");
       },
       "Requested value 'Vegetable' was not found"},
      {"duplicate collection",
       [](const std::string& dir) {
         // The key comes from the collection type inside the file, so the same content under a
         // second file name collides.
         std::filesystem::copy_file(dir + "/DataStore/Rooms.json", dir + "/DataStore/Rooms2.json");
       },
       "An item with the same key has already been added. Key: Room"},
      {"duplicate group",
       [](const std::string& dir) {
         // Sounds are spread over several files, each with its own group. The clash is therefore
         // reported for the group Sfx and not for the kind Audio.
         std::filesystem::copy_file(dir + "/DataStore/Audio_Sfx.json", dir + "/DataStore/Audio_Sfx2.json");
       },
       "An item with the same key has already been added. Key: Sfx"},
      {"missing collection", [](const std::string& dir) { std::filesystem::remove(dir + "/DataStore/Boards.json"); },
       "Could not find collection for type Board"},
      {"missing grouped kind",
       [](const std::string& dir) {
         // Both groups have to go so that no file of the kind is left; the error then names Audio,
         // not a group.
         std::filesystem::remove(dir + "/DataStore/Audio_Sfx.json");
         std::filesystem::remove(dir + "/DataStore/Audio_Music.json");
       },
       "Could not find collection for type Audio"},
      {"strategy record that does not build",
       [](const std::string& dir) {
         const std::string path = dir + "/DataStore/AIConfigs.json";
         std::ifstream in(path, std::ios::binary);
         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         // The table is stored as JSON text inside a JSON string, so its inner quotes carry
         // backslashes in the file, and the search text needs them too.
         const std::string from = R"("[[\"0.5\"]]")";
         // Guards the replace below, which would throw on a position of npos. A fatal assertion
         // returns from this lambda, not from the whole test.
         ASSERT_NE(text.find(from), std::string::npos);
         // The replacement is still valid JSON, so the file decodes and the fault shows up later,
         // when the strategy's parameter is read as a float.
         text.replace(text.find(from), from.size(), R"("[[\"often\"]]")");
         WriteFile(path, text);
       },
       "The computer strategies do not load: AIConfig Default: ResponsePicker: DefaultResponseSuggestionPicker: "
       "parameter 1 'often' is not a float; strategy Default is not built"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that fails late has registered the fixture's strategies already.
    Vesko::AI::AIStrategyManager::ResetForTests();
    const std::string dir = Testing::NewTempSubdir("damaged");
    // Works on a copy, so one case's damage does not carry over into the next.
    std::filesystem::copy(datastoreFolder, dir, std::filesystem::copy_options::recursive);
    c.damage(dir);
    VeskoDataStore store(std::make_shared<FolderContentSource>(dir));
    try {
      store.Load();
      // Reached when Load returns normally; without it a load that wrongly succeeds would pass
      // unnoticed.
      ADD_FAILURE() << "expected Load to fail";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
    }
    Testing::LogCapture log;
    VeskoDataStore again(std::make_shared<FolderContentSource>(dir));
    EXPECT_FALSE(again.TryLoad());
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("[VeskoDataStore] Content could not be loaded: ")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.text));
  }
}

// Covers two kinds of unreadable file: JSON that breaks off, and well-formed JSON whose type is
// unknown. Both cost one error each and leave the rest of the content usable. They are written
// before InstallBundles so that the bundles include them.
TEST_F(ContentTest, AnUndecodableFileIsLoggedAndSkipped) {
  WriteFile(datastoreFolder + "/DataStore/Broken.json", R"({"$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore",)");
  WriteFile(datastoreFolder + "/DataStore/Strange.json", R"({"$type":"Some.Unknown.Type, Elsewhere"})");
  InstallBundles();
  Testing::LogCapture log;
  VeskoDataStore store;
  store.Load();
  // The extra text shows the first logged line on failure, guarded because front() on an empty
  // list is undefined.
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << (log.Lines().empty() ? "" : log.Lines().front().text);
  // The file was written as Broken.json; on the bundle path the message carries the name in lower
  // case.
  EXPECT_TRUE(log.Contains("broken.json"));
  EXPECT_TRUE(log.Contains("Some.Unknown.Type, Elsewhere"));
  EXPECT_EQ(store.DefaultThemeId(), "Harrowmere");

  Testing::LogCapture folderLog;
  // Kept in a variable so that its error list can be read after the store has used it.
  auto source = std::make_shared<FolderContentSource>(datastoreFolder);
  // The first load of this test has already registered the strategies, and the second store would
  // register them again.
  Vesko::AI::AIStrategyManager::ResetForTests();
  VeskoDataStore fromFolder(source);
  fromFolder.Load();
  EXPECT_EQ(source->Errors().size(), 2u);
  EXPECT_EQ(fromFolder.GetBoardIds().size(), 2u);
}

// Unlike a missing Boards file, missing word lists do not stop the load. The error is logged while
// loading, so the capture comes first, and the generator then answers with an empty string that
// callers have to expect.
TEST_F(ContentTest, MissingWordListsAreLoggedAndGiveNoName) {
  std::filesystem::remove(datastoreFolder + "/DataStore/UserNames.json");
  Testing::LogCapture log;
  auto store = LoadFromFolder();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DataStore/UserNames"));
  EXPECT_EQ(store->GenerateUserName(), "");
}

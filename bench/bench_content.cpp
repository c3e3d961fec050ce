// Start-up cost of the content database: reading every collection file of a
// content set the size of the shipped game (four themes with their boards,
// cards, tokens, sounds, cosmetics and progression records) and building the
// caches, from a folder and through the resource system's bundles. When the
// built content is present (<streaming assets>/pc/datastore) it is measured
// too.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/datastore/MetadataCollectionFile.h"
#include "core/datastore/MetadataCollectionGrouped.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/AOC.h"
#include "game/content/Audio.h"
#include "game/content/Board.h"
#include "game/content/BotsConfig.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ContentTypes.h"
#include "game/content/FolderContentSource.h"
#include "game/content/Room.h"
#include "game/content/Score.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/UserNames.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetNote.h"
#include "game/content/Weapon.h"

namespace {

using namespace Vesko::DataStore;
using Qzt::DataStore::Metadata;
using Qzt::DataStore::MetadataCollection;
using Vesko::Utils::Coord;

// The load benchmarks construct a new VeskoDataStore in every iteration and read a complete
// content set with it, while the lookup benchmark loads one store and queries it repeatedly. The
// synthetic set is written once per process into a temporary folder, and the folder and bundle
// variants read those same files. Quiet sends preferences and logging out of the way before a
// store is loaded. The AI strategy manager is static state that outlives a store, so it is reset
// before each load. The temporary folder is created at the first request and removed at exit.
std::string BenchDir() {
  static std::string dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vesko-bench-content-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards tmpl holds the real folder name.
    if (!mkdtemp(tmpl.data())) std::abort();
    // Kept alive past static destruction for the clean-up at exit.
    static const std::string* removeAtExit = new std::string(tmpl);
    // atexit takes a plain function pointer, so the lambda captures nothing and reaches the path
    // through the static. The error_code overload keeps a failed removal from throwing during
    // exit.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*removeAtExit, ec);
    });
    return tmpl;
  }();
  return dir;
}

// The type names both the collection and its file: "Theme" becomes Theme.json. The folder must
// already exist. The temporary stream is closed at the end of the statement, so the file is
// complete on return.
void WriteCollection(const std::string& folder, const std::string& type, std::vector<std::shared_ptr<Metadata>> records) {
  MetadataCollection collection;
  collection.CollectionType = type;
  collection.SetCollection(std::move(records));
  std::ofstream(folder + "/" + type + ".json", std::ios::binary) << Qzt::DataStore::MetadataCollectionFile::Write(collection);
}

template <class T>
std::shared_ptr<T> Record(const std::string& id) {
  auto record = std::make_shared<T>();
  record->UniqueId = id;
  return record;
}

// Builds a 25 by 25 board, 625 squares, with one corridor area and nine rooms. The shapes are
// arithmetic filler that gives the loader a realistic amount to read, not a playable layout.
std::shared_ptr<Board> MakeBoard(const std::string& id) {
  auto board = Record<Board>(id);
  constexpr int kSize = 25;
  // Row by row: square (x, y) sits at index y * 25 + x, so (3, 2) is at 53.
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) board->Spaces.push_back({Coord(x, y), EBoardSpaceType::CORRIDOR});
  }
  for (int room = 0; room < 10; ++room) {
    Board::Area area;
    area.AreaName = room == 0 ? "Corridor" : "Room" + std::to_string(room);
    // Forty different squares per area, wrapped so that they stay on the board. In room 2, i = 12
    // gives x = (14 + 12) % 25 = 1 and y = (6 + 2) % 25 = 8.
    for (int i = 0; i < 40; ++i) area.Spaces.push_back(Coord((room * 7 + i) % kSize, (room * 3 + i / 5) % kSize));
    for (int d = 0; d < 3; ++d) area.Doors.push_back({Coord(room, d), Coord(room, d + 1)});
    // One precomputed path per pair of rooms, as the content build writes them.
    for (int other = room + 1; room > 0 && other < 10; ++other) {
      std::vector<Coord> path;
      for (int step = 0; step < 15; ++step) path.emplace_back(step, other);
      area.ComputedPaths.emplace_back("Room" + std::to_string(other), std::move(path));
    }
    board->Areas.push_back(std::move(area));
  }
  // Both bounds are inclusive, hence kSize - 1.
  board->BoundsLower = Coord(0, 0);
  board->BoundsUpper = Coord(kSize - 1, kSize - 1);
  return board;
}

// A content set of the shipped game's size, written once.
const std::string& SyntheticDatastore() {
  // The static initialiser runs at the first call; later calls return the same path without
  // writing again.
  static const std::string folder = [] {
    RegisterContentTypes();
    // The collections lie one level below the folder this function returns. The bundle loader
    // starts from BenchDir() instead and reaches the files through "pc".
    const std::string dir = BenchDir() + "/pc/datastore/DataStore";
    std::filesystem::create_directories(dir);
    std::filesystem::create_directories(BenchDir() + "/pc/pc");
    // The name in the manifest must match the folder written above and the collection that the
    // bundle benchmark unloads.
    std::ofstream(BenchDir() + "/pc/pc/AssetBundleManifest.json") << R"({"bundles":["datastore"]})";

    const std::vector<std::string> themes{"Harrowmere", "Brackwater", "Gildhaven", "Fenwick"};
    const std::vector<std::string> colours{"Ash", "Birch", "Cedar", "Dune", "Elm", "Fern"};
    std::vector<std::shared_ptr<Metadata>> themeRecords, suspects, weapons, rooms, tokens, boards;
    for (const auto& theme : themes) {
      auto t = Record<Theme>(theme);
      // Must equal the id given to MakeBoard below, since it links the theme to its board.
      t->BoardId = "Board_" + theme;
      themeRecords.push_back(t);
      boards.push_back(MakeBoard("Board_" + theme));
      for (const auto& colour : colours) {
        auto s = Record<Suspect>(theme + "_" + colour);
        s->ThemeId = theme;
        s->ColourId = colour;
        s->LocKey = theme + "/Suspects/" + colour;
        suspects.push_back(s);
        // Two tokens per suspect, both linked to it: Harrowmere_Token_Ash and
        // Harrowmere_Token_Ash_Gold. Four themes of six colours make 48.
        for (const char* variant : {"", "_Gold"}) {
          auto token = Record<Token>(theme + "_Token_" + colour + variant);
          token->SuspectId = s->UniqueId;
          tokens.push_back(token);
        }
      }
      for (int i = 0; i < 6; ++i) weapons.push_back(Record<Weapon>(theme + "_Weapon" + std::to_string(i)));
      // Counts from 1 to 9 to match the area names from MakeBoard, where index 0 is the corridor.
      for (int i = 1; i <= 9; ++i) {
        auto room = Record<Room>(theme + "_Room" + std::to_string(i));
        room->Name = "Room" + std::to_string(i);  // the board model names its rooms after their cards
        rooms.push_back(room);
      }
    }
    WriteCollection(dir, "Theme", themeRecords);
    WriteCollection(dir, "Suspect", suspects);
    WriteCollection(dir, "Weapon", weapons);
    WriteCollection(dir, "Room", rooms);
    WriteCollection(dir, "Token", tokens);
    WriteCollection(dir, "Board", boards);

    std::vector<std::shared_ptr<Metadata>> notes, scores, audio, aoc, configs, times, bots, vanity, tasks;
    for (int n : {1, 2, 4, 8, 16, 32, 64, 7}) {
      auto note = Record<ViriSheetNote>("Note" + std::to_string(n));
      note->Note = static_cast<Vesko::Data::EViriSheetNote>(n);
      notes.push_back(note);
    }
    for (int c = 0; c < 4; ++c) {
      auto score = Record<Score>("Score" + std::to_string(c));
      score->Component = static_cast<Score::EScoreComponent>(c);
      scores.push_back(score);
    }
    for (int i = 0; i < 120; ++i) {
      auto a = Record<Audio>("SFX_Sound" + std::to_string(i));
      a->Name = a->UniqueId;
      audio.push_back(a);
    }
    for (const char* name : {"Default", "Example_Easy", "Example_Medium", "Example_Hard", "Analysis"}) {
      auto config = Record<AIConfig>(name);
      config->Name = name;
      // The strategies and their parameter lists have the same length, nine each; the response
      // picker below likewise has one entry and one list.
      config->DeductionStrategies.assign(9, EAIDeductionStrategy::CardInLastPossibleHand);
      config->DeductionStrategiesParameters.assign(9, {"1", "0.5"});
      config->ResponsePicker = {EAIResponsePicker::DefaultResponseSuggestionPicker};
      config->ResponsePickerParameters = {{"0.25"}};
      configs.push_back(config);
    }
    for (const char* key : {"roll_dice", "move", "construct_suggestion", "respond_suggestion", "make_followup",
                            "construct_accusation", "choose_player_viricard", "pick_card_viricard", "lobby_ready",
                            "lobby_customize", "lobby_conflict"}) {
      auto t = Record<AIThinkingTimes>(key);
      t->Name = key;
      t->Time = {0.5f, 1.5f};
      times.push_back(t);
    }
    for (int i = 0; i < 40; ++i) {
      auto bot = Record<BotsConfig>("Bot" + std::to_string(i));
      bot->Name = bot->UniqueId;
      bots.push_back(bot);
    }
    for (int i = 0; i < 80; ++i) {
      auto item = Record<Vesko::Data::VanityItem>("Vanity" + std::to_string(i));
      item->Type = static_cast<EVanityItemType>(i % 4);
      vanity.push_back(item);
    }
    for (int i = 0; i < 150; ++i) {
      auto task = Record<CaseFileTask>("Task" + std::to_string(i));
      // Spreads 150 tasks over six pages with 25 levels each, so no page and level pair repeats:
      // task 20 lands on page 2 at level 3.
      task->Page = static_cast<ECaseFilePage>(i % 6);
      task->Level = i / 6;
      tasks.push_back(task);
    }
    auto pack = Record<AOC>("Pack1");
    pack->AssetBundleNames = {"theme_fenwick", "ui_fenwick"};
    pack->AOCIndex = 1;
    aoc.push_back(pack);
    WriteCollection(dir, "ViriSheetNote", notes);
    WriteCollection(dir, "Score", scores);
    WriteCollection(dir, "Audio", audio);
    WriteCollection(dir, "AOC", aoc);
    WriteCollection(dir, "AIConfig", configs);
    WriteCollection(dir, "AIThinkingTimes", times);
    WriteCollection(dir, "BotsConfig", bots);
    WriteCollection(dir, "VanityItem", vanity);
    WriteCollection(dir, "CaseFileTask", tasks);

    UserNames names;
    for (int i = 0; i < 200; ++i) names.Adjectives.push_back("Adjective" + std::to_string(i));
    for (int i = 0; i < 200; ++i) names.Nouns.push_back("Noun" + std::to_string(i));
    names.BadNumbers = {13, 69, 420, 666};
    // UserNames is a single object rather than a list of records, so it is written directly and
    // not through WriteCollection.
    std::ofstream(dir + "/UserNames.json") << Qzt::DataStore::MetadataCollectionFile::Write(names);
    return BenchDir() + "/pc/datastore";
  }();
  return folder;
}

std::uintmax_t FolderBytes(const std::string& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

// The library may call a benchmark function several times while it settles the iteration count;
// the static makes this setup run once. Preferences go to the temporary folder, so a run does not
// touch the user's own.
void Quiet() {
  static const bool once = [] {
    Engine::Prefs::SetFilePath(BenchDir() + "/prefs.json");
    QztLogger::M::Init();
    // Setting BENCH_LOG to any value, even an empty one, turns the console output on.
    Engine::Log::SetConsoleOutput(getenv("BENCH_LOG") != nullptr);
    return true;
  }();
  (void)once;
}

// The store lives inside the loop, so its destruction is timed along with the load. The folder
// size is added up after the loop, outside the measurement.
void LoadFolder(benchmark::State& state, const std::string& folder) {
  Quiet();
  for (auto _ : state) {
    Vesko::AI::AIStrategyManager::ResetForTests();
    VeskoDataStore store(std::make_shared<FolderContentSource>(folder));
    if (!store.TryLoad()) {
      state.SkipWithError("the content did not load");
      return;
    }
    benchmark::DoNotOptimize(store.GetBoardIds());
  }
  state.counters["bytes"] = static_cast<double>(FolderBytes(folder));
}

void BM_LoadSyntheticContentFromFolder(benchmark::State& state) { LoadFolder(state, SyntheticDatastore()); }
BENCHMARK(BM_LoadSyntheticContentFromFolder)->Unit(benchmark::kMillisecond);

void BM_LoadSyntheticContentThroughBundles(benchmark::State& state) {
  Quiet();
  // Called for its effect: the files and the manifest must exist before the loader is pointed at
  // them.
  SyntheticDatastore();
  using Qzt::ResourceSystem::ResourceSystem;
  ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
      "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(BenchDir())));
  for (auto _ : state) {
    Vesko::AI::AIStrategyManager::ResetForTests();
    VeskoDataStore store;
    if (!store.TryLoad()) {
      state.SkipWithError("the content did not load");
      return;
    }
    benchmark::DoNotOptimize(store.GetBoardIds());
    // Unloading the bundle makes the next iteration read it again, and the pause keeps that cost
    // out of the result. The store is destroyed after timing resumes, so its teardown counts here
    // as well.
    state.PauseTiming();
    ResourceSystem::UnloadCollection("datastore", true);
    state.ResumeTiming();
  }
  ResourceSystem::ResetForTests();
}
BENCHMARK(BM_LoadSyntheticContentThroughBundles)->Unit(benchmark::kMillisecond);

void BM_LoadBuiltContent(benchmark::State& state) {
  const std::string folder = Engine::Application::StreamingAssetsPath() + "/pc/datastore";
  // A missing build skips this benchmark with a message and lets the others run.
  if (!std::filesystem::is_directory(folder)) {
    state.SkipWithError(("no built content at " + folder).c_str());
    return;
  }
  LoadFolder(state, folder);
}
BENCHMARK(BM_LoadBuiltContent)->Unit(benchmark::kMillisecond);

// Loading happens before the loop, and the reported time covers the four lookups together.
void BM_HotLookups(benchmark::State& state) {
  Quiet();
  Vesko::AI::AIStrategyManager::ResetForTests();
  VeskoDataStore store(std::make_shared<FolderContentSource>(SyntheticDatastore()));
  store.Load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetCardById("Fenwick_Elm"));
    // The key is in lower case, while the record was written as SFX_Sound77.
    benchmark::DoNotOptimize(store.GetAudio("sfx_sound77"));
    benchmark::DoNotOptimize(store.GetThemeById("Gildhaven"));
    benchmark::DoNotOptimize(store.GetGameBoardById("Board_Brackwater"));
  }
}
BENCHMARK(BM_HotLookups);

}  // namespace

BENCHMARK_MAIN();

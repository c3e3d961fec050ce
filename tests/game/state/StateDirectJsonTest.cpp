// Whole states written straight from their member tables give the tree
// writer's bytes, and read straight into them give what the tree reader
// gives: the checked-in corpus, finished matches of every mode and the
// failure dump with every seat's knowledge sheet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/json/DirectReader.h"
#include "engine/json/DirectWriter.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"

namespace {

using Vesko::Simulation::Simulation;

template <class T>
std::string ThroughTree(const T& value) {
  return Engine::Json::Dump(Engine::Json::ToValueWith(Vesko::Data::StateJsonOptions(), &Engine::Json::VisitThunk<T>,
                                                      const_cast<T*>(&value)));
}

// Written directly and through the tree: the same text; read back from it
// directly and through the tree: records that write that text again.
template <class T>
void ExpectDirectEqualsTree(const T& value, const std::string& what) {
  const auto options = Vesko::Data::StateJsonOptions();
  const auto direct = Engine::Json::WriteDirect(options, &Engine::Json::VisitThunk<T>, const_cast<T*>(&value));
  ASSERT_TRUE(direct.has_value()) << what << ": the walk fell back to the tree writer";
  EXPECT_EQ(*direct, ThroughTree(value)) << what;

  T readDirectly{};
  ASSERT_TRUE(Engine::Json::ReadDirect(*direct, options, &Engine::Json::VisitThunk<T>, &readDirectly))
      << what << ": left to the tree reader";
  T readThroughTree{};
  Engine::Json::FromValueWith(Engine::Json::Parse(*direct), options, &Engine::Json::VisitThunk<T>, &readThroughTree);
  EXPECT_EQ(ThroughTree(readDirectly), *direct) << what << " read directly";
  EXPECT_EQ(ThroughTree(readThroughTree), *direct) << what << " read through the tree";
}

TEST(StateDirectJson, CorpusSavesAreWrittenBackByteForByte) {
  Simulation::LoadContent();
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VESKO_GOLDEN_CORPUS_DIR)) {
    if (entry.path().extension() != ".vz2") continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Vesko::Data::LoadGameData save;
    ASSERT_TRUE(Vesko::Data::TryReadState(text.str(), save)) << entry.path();
    EXPECT_EQ(Vesko::Data::WriteState(save), text.str()) << entry.path();
    ExpectDirectEqualsTree(save, entry.path().filename().string());
  }
  EXPECT_EQ(files, 7);  // each mode at 3 and 6 seats, and one match with recorded throws
}

TEST(StateDirectJson, FinishedMatchesAndTheirSheetsAreWrittenAndReadAsThroughTheTree) {
  const auto store = Simulation::LoadContent();
  std::mt19937 rng(77);
  for (const auto mode : {Vesko::Data::EGameMode::Classic, Vesko::Data::EGameMode::Variant,
                          Vesko::Data::EGameMode::ViriCards}) {
    for (int round = 0; round < 3; ++round) {
      Simulation::SimulationSettings settings;
      settings.GameMode = mode;
      settings.NumPlayers = 3 + static_cast<int>(rng() % 4);
      settings.GameDifficulty = round == 0 ? "Hard" : Simulation::kHardVsEasyDifficulty;
      Simulation::RunOptions run;
      run.Seed = static_cast<int>(rng() % 100000);
      const auto result = Simulation::Play(settings, store, run);
      const std::string what = "seed " + std::to_string(*run.Seed);
      ExpectDirectEqualsTree(*result.GameData, what);
      ExpectDirectEqualsTree(Vesko::Data::LoadGameData(result.GameData, result.Local), what + " save");
      Simulation::SimulationDataToSerialize dump;
      dump.LoadGameData = std::make_shared<Vesko::Data::LoadGameData>(result.GameData, result.Local);
      for (const auto& seat : result.GameData->Players()) dump.AIViriSheets.push_back(seat->AIViriSheet());
      ExpectDirectEqualsTree(dump, what + " dump");
    }
  }
}

}  // namespace

// vesko-sim: plays computer-only matches headless and reports each one;
// the exit code is non-zero when any match failed or replayed differently.
// With --case-files <folder> seat 0 plays as this device's player: after
// each match its case files advance, kept in that folder's stores as the
// game keeps them, so a second run on the folder goes on from there.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Application.h"
#include "game/simulation/SimulationRunner.h"
#include "game/state/LocalGameData.h"
#include "progression/CaseFiles.h"

namespace {

constexpr const char* kCaseFilesOption = "--case-files";

// Opens the local store and the cloud-save cache in folder.
void OpenStores(const std::string& folder) {
  std::filesystem::create_directories(folder);
  Qzt::FileSystem::Application::SetPersistentDataPath(folder);
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::FilePersistentStorage<Qzt::Storage::SaveData>>(
      folder + "/LocalData.vz2", std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Qzt::Storage::SaveData>>()));
  using Qzt::Storage::CloudSave::CloudSaveStorage;
  CloudSaveStorage::Init(CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::LinuxPlayer), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  Engine::Application::SetCommandLine(argc, argv);
  QztLogger::M::Init();
  // One line for every square a seat stands on would drown the report.
  QztLogger::M::EnableChannel("GameBoard", false);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string caseFilesFolder;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::cout << Vesko::Simulation::RunnerUsage() << "  " << kCaseFilesOption
                << " <folder>  seat 0 is this device's player: its case files advance after every match, kept in the "
                   "folder\n";
      return 0;
    }
    if (args[i] == kCaseFilesOption) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::cerr << "vesko-sim: " << kCaseFilesOption << " needs a folder\n";
        return 2;
      }
      caseFilesFolder = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      --i;
    }
  }
  Vesko::Simulation::RunnerOptions options;
  std::string error;
  if (!Vesko::Simulation::ParseRunnerOptions(args, options, error)) {
    std::cerr << "vesko-sim: " << error << '\n' << Vesko::Simulation::RunnerUsage();
    return 2;
  }
  QztLogger::M::SetLogsEnabled(options.Verbose);
  try {
    auto caseFiles = std::make_shared<Vesko::CaseFiles>();
    if (!caseFilesFolder.empty()) {
      OpenStores(caseFilesFolder);
      options.AfterMatch = [caseFiles](const Vesko::Simulation::Simulation::MatchResult& result,
                                       const std::shared_ptr<const Vesko::DataStore::VeskoDataStore>& store,
                                       std::ostream& out) {
        if (caseFiles->DataStore() != store) caseFiles->Init(store);
        if (!result.Local->LocalPlayerId()) result.Local->SetLocalPlayerId(Vesko::Simulation::Simulation::kHostPlayerId);
        caseFiles->ResolveTasks(*result.GameData, result.Local.get(), false);
        Qzt::Storage::PersistentStorage::Save();
        out << "  case files: " << Qzt::Storage::CloudSave::CloudSaveStorage::GetInt(Vesko::CaseFiles::NUM_GAMES_PLAYED_KEY)
            << " games played, progress estimate " << caseFiles->GetGameProgressionEstimate() << '\n';
      };
    }
    if (!options.RecordGoldenDir.empty())
      return Vesko::Simulation::RecordGolden(options.RecordGoldenDir, options.FirstSeed, std::cout);
    if (!options.CheckGoldenDir.empty()) return Vesko::Simulation::CheckGolden(options.CheckGoldenDir, std::cout);
    return Vesko::Simulation::RunSimulations(options, std::cout);
  } catch (const std::exception& e) {
    std::cerr << "vesko-sim: " << e.what() << '\n';
    return 2;
  }
}
